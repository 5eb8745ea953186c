// The comment box of the control face: shows and edits the comment of the selected move.
// With FormattedComments each line break of the box (CR LF) is stored as the three
// characters "\nl"; blanks at both ends are trimmed both ways. Keeps the edited flag
// against the text last shown or stored. Hosts reach it as Comments.
#pragma once

#include "chess/igametables.h"
#include "ui/font.h"

#include <cstdint>
#include <string>

namespace ui {
class TextBox;
}

namespace table {

class ctbl;

class CTblComments : public chess::itblcomments {
public:
    bool Get_FormattedComments() const { return formatted_; }
    void Let_FormattedComments(bool formatted) { formatted_ = formatted; }
    int32_t Get_FontSize() const { return font_size_; }
    // Sets the box's font size and lays the face out.
    void Let_FontSize(int32_t size);
    // The box's own font object.
    ui::FontRef Get_Font() const { return font_; }
    // The root's comment style; the let stores it unchecked and lays the face out.
    int32_t Get_Style();
    void Let_Style(int32_t style);

    // The box's text in stored form.
    std::string Get_Comment();
    // The box gets the comment kept while display updates were off.
    void ShowComment();
    // Shows a comment given in stored form (the box keeps its text during a PGN load).
    void Let_Comment(const std::string& comment) override;
    // Locked of the comment box.
    void Let_CommentLocked(bool locked) override;
    void UndoComment();
    bool Get_CommentChanged() const { return changed_; }
    // True: the flag is set when the box's text differs from the saved copy, and the game
    // is marked changed. False: the edit has been stored; the flag clears and the saved copy
    // becomes the box's text.
    void Let_CommentChanged(bool changed);
    ui::TextBox* Get_kComment() const { return kComment_; }
    void Let_kCommentText(ui::TextBox* box);
    void Resize() {}
    void Setup(ctbl* table) { table_ = table; }
    std::string Get_Module() const { return "CTblComments"; }

    // The conversions of the stored form: "\nl" to CR LF and back.
    static std::string add_crlf(std::string text);
    static std::string add_nl(std::string text);

private:
    bool pgn_loading();
    bool display_off();

    ui::TextBox* kComment_ = nullptr;
    bool changed_ = false;
    bool formatted_ = false;
    ui::FontRef font_;
    int32_t font_size_ = 0;
    ctbl* table_ = nullptr;
    std::string saved_;
};

} // namespace table
