// The promotion picker: four men (queen, rook, bishop, knight) in the chess font; a click
// on one answers its man letter. The picker has no way out but a click: a request to close
// it from the window is refused while no man is chosen, and should it close anyway (the
// session ends) the ask answers the empty text, "no choice".
#pragma once

#include "chess/ipromotedialog.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <cstdint>
#include <string>

namespace common {
class cdebug;
}

namespace quillpad {

class fpromote : public ui::Form, public chess::ipromotedialog {
public:
    explicit fpromote(common::cdebug* tracer = nullptr);

    void SetChessFont(const std::string& fontName) override;
    // Stored only: the picker always stands in the middle of the screen.
    void SetLeftAndTop(int32_t left, int32_t top) override;
    // "Q", "R", "B" or "N"; empty when the window closed without a choice.
    std::string AskWhitePiece(bool alwaysOnTop) override;
    // "q", "r", "b" or "n"; empty when the window closed without a choice.
    std::string AskBlackPiece(bool alwaysOnTop) override;
    std::string Get_Module() const { return "fPromote"; }

    ui::PictureBox kBox{*this, "kBox"};
    // Labels 1 to 3 are copies of label 0, kept for the life of the picker: the window
    // layer deletes run-time elements only after the handler running, which may outlive a
    // picker released right after its question.
    ui::ControlArray<ui::Label> kBoxSquare{kBox, "kBoxSquare", {0, 1, 2, 3}};

private:
    std::string ask(bool white, bool alwaysOnTop);
    void show_white_pieces();
    void show_black_pieces();
    void Form_Load();
    void kBoxSquare_Click(int16_t index);

    common::cdebug* tracer_;
    std::string font_name_;
    std::string chosen_;
    int32_t left_ = 0;
    int32_t top_ = 0;
    bool position_given_ = false;
};

} // namespace quillpad
