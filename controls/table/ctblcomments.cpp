/*
 * Keeps a comment in two places: the text box the user edits and saved_, the text last stored,
 * against which edits are measured. Line breaks are CR LF in the box; when formatted_ is set,
 * callers exchange them as a three-character mark, converted on the way in and out. While PGN
 * loads or the display is off, a new comment goes to saved_ alone, and ShowComment brings the box
 * up to date later.
 */
#include "controls/table/ctblcomments.h"

#include "common/cdebug.h"
#include "controls/table/ctbl.h"
#include "controls/table/itblgame.h"
#include "controls/table/tblcommon.h"
#include "ui/textbox.h"

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "CTblComments";

// s without the blanks (code 32 only) of both ends, into to, in the room it has.
void assign_trimmed(std::string& to, const std::string& s) {
    // For two blanks, "ab" and one blank, first is 2, the last non-blank is at 3, and two
    // characters are copied. Text that is empty or all blanks gives an empty result. Tabs and line
    // breaks are kept.
    auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        to.clear();
    else
        to.assign(s, first, s.find_last_not_of(' ') - first + 1);
}

std::string trim_blanks(const std::string& s) {
    std::string t;
    assign_trimmed(t, s);
    return t;
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never itself replaced. from
    // must not be empty, or the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The mark is a backslash, an n and an l, not a newline character. add_nl does the reverse.
std::string CTblComments::add_crlf(std::string text) {
    return replace_all(std::move(text), "\\nl", "\r\n");
}

std::string CTblComments::add_nl(std::string text) {
    return replace_all(std::move(text), "\r\n", "\\nl");
}

bool CTblComments::pgn_loading() {
    itblgame* game = need(table_, kModule).Get_Game();
    // Having no game counts as not loading.
    return game && game->Get_PGNLoading();
}

void CTblComments::Let_FontSize(int32_t size) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_FontSize",
        [&] {
            font_size_ = size;
            need(kComment_, kModule).SetFontSize(static_cast<float>(size));
            need(table_, kModule).DrawControl();
        },
        size);
}

int32_t CTblComments::Get_Style() {
    return common::Guarded(TracerOf(table_), kModule, "Get_Style", int32_t{0},
                           [&] { return need(table_, kModule).Get_CommentFormat(); });
}

void CTblComments::Let_Style(int32_t style) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_Style",
        [&] { need(table_, kModule).Let_CommentFormat(style); }, style);
}

std::string CTblComments::Get_Comment() {
    return common::Guarded(TracerOf(table_), kModule, "Get_Comment", std::string(), [&] {
        // With the display off the box may lag behind, so saved_ is the source. Trimming comes
        // before the conversion, so a line break at the end survives as a mark.
        std::string t = trim_blanks(display_off() ? saved_ : need(kComment_, kModule).Text());
        return formatted_ ? add_nl(std::move(t)) : t;
    });
}

void CTblComments::Let_Comment(const std::string& comment) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_Comment",
        [&] {
            assign_trimmed(saved_, comment);
            if (formatted_) saved_ = add_crlf(std::move(saved_));
            // The box's change handlers may store a new text while it is set.
            if (!pgn_loading() && !display_off())
                need(kComment_, kModule).SetText(std::string(saved_));
            // Cleared after the box is set, so that a change reported by its handlers meanwhile
            // does not remain.
            changed_ = false;
        },
        comment);
}

void CTblComments::ShowComment() {
    common::Guarded(TracerOf(table_), kModule, "ShowComment", [&] {
        // An equal text is not set again, which spares the box a needless change.
        if (kComment_ && kComment_->Text() != saved_) kComment_->SetText(saved_);
    });
}

bool CTblComments::display_off() {
    return table_ && table_->Get_DisplayOff();
}

void CTblComments::Let_CommentLocked(bool locked) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_CommentLocked",
        [&] { need(kComment_, kModule).SetLocked(locked); }, locked);
}

void CTblComments::UndoComment() {
    common::Guarded(TracerOf(table_), kModule, "UndoComment",
                    [&] { need(kComment_, kModule).SetText(saved_); });
}

void CTblComments::Let_CommentChanged(bool changed) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_CommentChanged",
        [&] {
            if (pgn_loading()) {
                changed_ = false;
            } else if (changed) {
                // A report of change is checked, not taken as given: with "abc" stored, "abcd" in
                // the box counts as changed, and editing back to "abc" clears the flag.
                changed_ = need(kComment_, kModule).Text() != saved_;
            } else {
                changed_ = false;
                // The edit is stored: later edits are measured against it, so an edit back to
                // the text first shown counts as a change again.
                if (kComment_) saved_ = kComment_->Text();
            }
            // The game is only ever marked as changed here; clearing the comment's own flag leaves
            // the game's mark alone.
            if (changed_) need(table_->Get_Game(), kModule).Let_Changed(true);
        },
        changed);
}

void CTblComments::Let_kCommentText(ui::TextBox* box) {
    common::Guarded(TracerOf(table_), kModule, "Let_kCommentText", [&] {
        kComment_ = box;
        font_ = need(box, kModule).Font();
        box->SetText("");
        // Cleared after the box is emptied, so anything its change handlers stored during that
        // call is dropped too.
        saved_.clear();
        changed_ = false;
    });
}

} // namespace table
