/*
 * Shows a row of four clickable labels and returns the letter of the one chosen. Both public
 * questions go through ask, which loads the form, writes captions and tags for the colour, blocks
 * in the modal Show and returns chosen_. A click stores the label's tag in chosen_ and hides the
 * window, which ends the wait. SetChessFont has to come before the question, because the font is
 * applied while the form loads.
 */
#include "controls/quillpad/dialogs/fpromote.h"

#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/table/bgenutil.h"
#include "ui/app.h"

namespace quillpad {
namespace {

constexpr const char* kObject = "fPromote";

// The caption is what the label draws in the chess font, the tag is what the caller gets. The two
// differ for Black: the queen is drawn with "w" but answered as "q".
struct Man {
    const char* whiteCaption;
    const char* whiteTag;
    const char* blackCaption;
    const char* blackTag;
};
// Queen, rook, bishop, knight: the characters of the "Chess Cases" font and the man codes.
constexpr Man kMen[4] = {
    {"q", "Q", "w", "q"}, {"r", "R", "t", "r"}, {"b", "B", "v", "b"}, {"n", "N", "m", "n"}};

} // namespace

fpromote::fpromote(common::cdebug* tracer) : ui::Form("fpromote"), tracer_(tracer) {
    SetBackColor(ui::vbWindowBackground);
    dialog::Window(*this, "", false, 5010, 750);
    kBox.SetBackColor(ui::vbWindowBackground);
    kBox.SetForeColor(ui::vbWindowText);
    kBox.Move(0, 0, 4815, 615);
    // The box is the row of men, each with its own border: a border of its own would cut them.
    kBox.SetBorderStyle(0);
    ui::Label& first = kBoxSquare[0];
    first.SetCaption("q");
    first.SetTag("WQ");
    first.SetFontName("Arial");
    first.SetFontSize(24);
    first.SetBorderStyle(ui::vbFixedSingle);
    // The label's size follows its glyph, which is why Form_Load adds up real widths instead of
    // using the 510 set below.
    first.SetAutoSize(true);
    first.SetBackColor(ui::vbWindowBackground);
    first.SetForeColor(ui::vbWindowText);
    first.Move(120, 120, 510, 510);
    first.OnClick = [this](int16_t index) { kBoxSquare_Click(index); };
    for (int16_t i = 1; i <= 3; ++i) {
        // The copies take over the settings made above, so a change to the look of label 0 belongs
        // before this loop. They stay hidden until Form_Load has placed them side by side.
        kBoxSquare[i].CopyFrom(first);
        kBoxSquare[i].SetVisible(false);
    }

    OnLoad = [this] { Form_Load(); };
    // Only a man chosen ends the picker; a request from the window to close it is refused.
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) {
        // Only the window's own close request is held back; other ways of unloading, such as the
        // Unload call in ask, pass.
        if (mode == ui::vbFormControlMenu && chosen_.empty()) cancel = 1;
    };
}

void fpromote::SetChessFont(const std::string& fontName) {
    common::Guarded(
        tracer_, kObject, "SetChessFont", [&] { font_name_ = fontName; }, fontName);
}

void fpromote::SetLeftAndTop(int32_t left, int32_t top) {
    common::Guarded(
        tracer_, kObject, "SetLeftAndTop",
        [&] {
            left_ = left;
            top_ = top;
            position_given_ = true;
        },
        left, top);
}

std::string fpromote::AskWhitePiece(bool alwaysOnTop) {
    return ask(true, alwaysOnTop);
}

std::string fpromote::AskBlackPiece(bool alwaysOnTop) {
    return ask(false, alwaysOnTop);
}

std::string fpromote::ask(bool white, bool alwaysOnTop) {
    return common::Guarded(
        tracer_, kObject, white ? "AskWhitePiece" : "AskBlackPiece", std::string(),
        [&](std::string& result) {
            // Load comes first so that the row is laid out and centred before the window is shown.
            Load();
            table::BGenUtil::SetAlwaysOnTop(this, alwaysOnTop ? 1 : 0);
            if (white)
                show_white_pieces();
            else
                show_black_pieces();
            Show(ui::vbModal);
            result = chosen_;
            Unload();
        },
        alwaysOnTop);
}

void fpromote::show_white_pieces() {
    common::Guarded(tracer_, kObject, "show_white_pieces", [&] {
        for (int16_t i = 0; i < 4; ++i) {
            // Caption and tag are rewritten for each question, so the same labels serve either
            // colour.
            kBoxSquare[i].SetCaption(kMen[i].whiteCaption);
            kBoxSquare[i].SetTag(kMen[i].whiteTag);
        }
    });
}

void fpromote::show_black_pieces() {
    common::Guarded(tracer_, kObject, "show_black_pieces", [&] {
        for (int16_t i = 0; i < 4; ++i) {
            kBoxSquare[i].SetCaption(kMen[i].blackCaption);
            kBoxSquare[i].SetTag(kMen[i].blackTag);
        }
    });
}

void fpromote::Form_Load() {
    common::Guarded(tracer_, kObject, "Form_Load", [&] {
        // Positions are in twips, while the margin below is meant in pixels: at 15 twips per
        // pixel, 10 pixels are 150 twips.
        const float tppX = ui::Screen().TwipsPerPixelX(), tppY = ui::Screen().TwipsPerPixelY();
        float x = 0;
        for (int16_t i = 0; i <= 3; ++i) {
            ui::Label& label = kBoxSquare[i];
            // The font is set before the width is read, since it changes the size of the label.
            // With no font name given, the constructor's Arial stays.
            if (!font_name_.empty()) label.SetFontName(font_name_);
            label.Move(x, 0);
            // Each label starts where the one before ends: with widths of 510 they stand at 0,
            // 510, 1020 and 1530, and the row is 2040 wide.
            x += label.Width();
            label.SetVisible(true);
        }
        const ui::Label& last = kBoxSquare[3];
        const float rowWidth = last.Left() + last.Width(), rowHeight = last.Height();
        kBox.Move(0, 0, rowWidth, rowHeight);
        // The window gets 10 pixels more than the row in each direction. Centring follows, because
        // it depends on the final size.
        Move(Left(), Top(), rowWidth + 10 * tppX, rowHeight + 10 * tppY);
        Refresh();
        table::BGenUtil::CenterForm(*this);
    });
}

void fpromote::kBoxSquare_Click(int16_t index) {
    common::Guarded(
        tracer_, kObject, "kBoxSquare_Click",
        [&] {
            // The tag is stored before Hide, since hiding ends the modal Show and ask then reads
            // chosen_.
            chosen_ = kBoxSquare[index].Tag();
            Hide();
        },
        index);
}

} // namespace quillpad
