/*
 * Lets the user try out the board's square size and saves the result. size_ ties the steps
 * together: Form_Load reads it, change_size steps it, fit_board lowers it where room is short, and
 * Form_QueryUnload writes it. A square picked with the mouse or typed by name ends up in
 * highlight, while kANLabel and kANText take turns in the same spot to show or take the name.
 * table_ exists only from Form_Load on, so the handlers that could run before then test it.
 */
#include "drills/squarequiz/fbcs01.h"

#include "common/window/bgenutil_window.h"
#include "drills/framework/drilldescriptor.h"
#include "drills/framework/drillpanels.h"
#include "drills/squarequiz/bstatic.h"
#include "drills/squarequiz/squaresize.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace squarequiz {
namespace {
constexpr const char* kObject = "fbcs01";
}

fbcs01::fbcs01() : CoordinateWindow("fbcs01") {
    design();
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnClick = [this] { Form_Click(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    kSquareLabel[0].OnClick = [this](int16_t index) { kSquareLabel_Click(index); };
    kANLabel.OnClick = [this] { kANLabel_Click(); };
    kANText.OnKeyPress = [this](int16_t& key) { kANText_KeyPress(key); };
    kANText.OnChange = [this] { kANText_Change(); };
    drills::WireSizeButtons({kLargerButton, kSmallerButton, kQuitButton}, kObject, 2,
                            [this](int32_t step) { change_size(step); });
    kQuitButton.OnClick = [this] {
        frame::Traced(kObject, "kQuitButton_Click", [&] {
            if (Drill()) Drill()->ExitDrill();
        });
    };
}

void fbcs01::design() {
    SetDesignSize(8970, 6060);
    SetCaption("Setup");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kANLabel), static_cast<ui::Control*>(&kANText)}) {
        c->SetFontName("Courier New");
        c->SetFontSize(24);
        c->SetFontBold(true);
    }
    kANLabel.Move(3840, 600, 975, 495);
    kANLabel.SetBackStyle(ui::vbTransparent);
    kANLabel.SetCaption("a1");
    kANText.Move(3840, 1080, 975, 495);
    kANText.SetText("a1");
    kANText.SetMaxLength(2);
    kDrillFrame.Move(120, 2040, 2055, 3135);
    drills::DesignSizeButtons({kLargerButton, kSmallerButton, kQuitButton}, 600, 2640);
    kPromptLabel.Move(2280, 4200, 2175, 615);
    kPromptLabel.SetFontName("Arial");
    kPromptLabel.SetFontSize(8.25f);
    kPromptLabel.SetWordWrap(true);
    kPromptLabel.SetBackStyle(ui::vbTransparent);
    kWorkLabel.Move(5160, 720, 855, 495);
    kWorkLabel.SetFontName("Courier New");
    kWorkLabel.SetFontSize(8.25f);
    kWorkLabel.SetVisible(false);
}

void fbcs01::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        SetCaption("Setup Drill Area");
        kANLabel.SetBorderStyle(0);
        table_ = std::make_unique<cmytable>();
        table_->Initialize(*this);
        table_->DrawControl();
        if (Drill()) kDrillFrame.SetCaption(Drill()->FrameCaption());
        // Five pixels expressed in twips: 75 where a pixel is 15 twips.
        margin_ = 5 * BStatic::Get().TwipsPerPixelX;
        size_ = ReadSquareSize();
        table_->Get_TblBoard()->Let_ManSize(size_);
        table_->DrawControl();
        kPromptLabel.SetBorderStyle(0);
        prompt("This is a message area. Don't overlay it with the chess board.");
        table_->DrawControl();
        // Any resize that arrived before table_ existed did nothing, so the layout is run by hand.
        Form_Resize();
        kANLabel.SetCaption(table_->Get_TblBoard()->Get_Square(0).Get_ANSquare());
        kANLabel.SetVisible(true);
        // Handling events here can bring in a Form_Resize in the middle of loading. It finds
        // margin_, size_ and the table already set up, so keep those steps above this line.
        ui::DoEvents();
        table_->Let_Enabled(true);
        table_->Let_Visible(true);
        ui::DoEvents();
        fit_board();
        kANLabel.SetVisible(true);
        kANText.SetVisible(false);
        // Starts with square 0 picked, as if it had been clicked: this marks it, puts its name in
        // both answer controls and leaves the label showing.
        kSquareLabel_Click(0);
    });
}

void fbcs01::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        if (frame_minimised() || !table_) return;
        // Fitting comes first because it changes the table and answer box sizes that the placing
        // below works from.
        if (refit_when_shown()) fit_board();
        position_controls();
        float h = ScaleHeight();
        kDrillFrame.Move(margin_, h - kDrillFrame.Height() - margin_);
        float left = kDrillFrame.Left() + kDrillFrame.Width() + margin_;
        // Lines up the prompt's bottom edge with that of the drill frame, margin_ above the
        // window's lower edge.
        float top = kDrillFrame.Top() + kDrillFrame.Height() - kPromptLabel.Height();
        // A window narrower than the frame and three margins leaves no room for the prompt.
        kPromptLabel.Move(left, top, std::max(0.0f, ScaleWidth() - left - margin_));
    });
}

// The table goes to the right edge and the answer box beside it, centred on the table's height: a
// 495 high label next to a 3735 high table at top 75 lands at 75 + 1620 = 1695. Label and text box
// get the same position, so swapping them moves nothing on screen.
void fbcs01::position_controls() {
    frame::Traced(kObject, "position_controls", [&] {
        kTable.Move(ScaleWidth() - kTable.Width() - margin_, margin_);
        float left = kTable.Left() - kANLabel.Width() - margin_;
        float top = kTable.Top() + (kTable.Height() - kANLabel.Height()) / 2;
        kANLabel.Move(left, top);
        kANText.Move(left, top);
    });
}

void fbcs01::prompt(const std::string& text) {
    kPromptLabel.SetCaption(text);
}

void fbcs01::change_size(int32_t step) {
    // The board cannot take every size: a press at a bound keeps the size.
    size_ = BoundSquareSize(size_ + step);
    fit_board();
    // fit_board sizes the controls but does not place them, so the layout has to follow even when
    // the window itself keeps its size.
    Form_Resize();
}

// The result can be smaller than the size asked for. With the design sizes and a margin of 75 the
// window needs 2055 + 4095 + 225 = 6375 in width and 3735 + 615 + 225 = 4575 in height.
void fbcs01::fit_board() {
    size_ = fit_board_size(
        size_,
        [this](int32_t size) {
            // resize_board and resize_an_controls read the member, so each size tried must be
            // stored before they run.
            size_ = size;
            resize_board();
            resize_an_controls();
        },
        [this] {
            // The board beside the answer box, above the message line.
            return std::pair{std::max(kDrillFrame.Width(), kANLabel.Width()) + kTable.Width() +
                                 3 * margin_,
                             kTable.Height() + kPromptLabel.Height() + 3 * margin_};
        });
}

void fbcs01::resize_board() {
    frame::Traced(kObject, "resize_board", [&] {
        table_->Let_FontSize(size_);
        table_->DrawControl();
    });
}

// The hidden kWorkLabel serves as a measure: fitted to three characters at the new font size, it
// gives a two-character name a little spare room. Left and top stay as they are until
// position_controls sets them.
void fbcs01::resize_an_controls() {
    frame::Traced(kObject, "resize_an_controls", [&] {
        kWorkLabel.SetFontSize(float(size_));
        BGenUtil::FitLabel(kWorkLabel, "xxx");
        for (ui::Control* c :
             {static_cast<ui::Control*>(&kANLabel), static_cast<ui::Control*>(&kANText)}) {
            c->SetFontSize(float(size_));
            c->Move(c->Left(), c->Top(), kWorkLabel.Width(), kWorkLabel.Height());
        }
    });
}

// Neither table_ nor the index is tested here; callers must have done so. Earlier marks stay,
// which is why both callers reset the board first.
void fbcs01::highlight(int32_t index) {
    table_->Get_TblBoard()->Get_Square(index).HighlightSquare(kPickColor);
}

void fbcs01::kSquareLabel_Click(int16_t index) {
    frame::Traced(kObject, "kSquareLabel_Click", [&] {
        if (!table_) return;
        cmyboard& board = *table_->Get_TblBoard();
        board.ResetHighlight();
        highlight(index);
        std::string name = board.Get_Square(index).Get_ANSquare();
        kANLabel.SetCaption(name);
        kANLabel.SetVisible(true);
        kANText.SetText(name);
        kANText.SetVisible(false);
    });
}

void fbcs01::kANLabel_Click() {
    frame::Traced(kObject, "kANLabel_Click", [&] {
        kANLabel.SetVisible(false);
        kANText.SetVisible(true);
        // The whole name is selected, so the first key typed replaces it.
        kANText.SetSelStart(0);
        kANText.SetSelLength(2);
        kANText.SetFocus();
    });
}

// Lets through only a file letter followed by a rank digit; setting key to 0 drops the keystroke.
// In an empty box "E" becomes "e", after which "4" passes and "9" is dropped, as is any further
// letter or digit once two characters stand.
void fbcs01::kANText_KeyPress(int16_t& key) {
    frame::Traced(kObject, "kANText_KeyPress", [&] {
        if (key == 8 || key == 46) return;
        // Selected text is about to be replaced, so the box counts as empty and a file letter is
        // expected again.
        size_t n = kANText.SelLength() > 0 ? 0 : kANText.Text().size();
        int c = std::tolower(key);
        if (n == 0 && c >= 'a' && c <= 'h')
            key = int16_t(c);
        else if (n == 1 && key >= '1' && key <= '8')
            return;
        else
            key = 0;
    });
}

void fbcs01::kANText_Change() {
    frame::Traced(kObject, "kANText_Change", [&] {
        // While the box is hidden its text is set by kSquareLabel_Click, which has already marked
        // the square; going on would wipe that mark.
        if (!kANText.Visible() || !table_) return;
        // The old mark goes before the text is judged, so a half-typed name such as "e" leaves no
        // square marked.
        table_->Get_TblBoard()->ResetHighlight();
        std::string text = kANText.Text();
        if (text.size() != 2) return;
        int32_t index = BStatic::ANSquareIndex(text);
        if (index >= 0) highlight(index);
    });
}

void fbcs01::Form_Click() {
    if (!table_) return;
    table_->Let_Orientation(table_->Get_Orientation() == 1 ? 2 : 1);
}

// Saves size_ as the last fit left it: where the screen had no room for the size asked for, the
// smaller one is stored.
void fbcs01::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        WriteSquareSize(size_);
        Let_Drill(nullptr);
    });
}

} // namespace squarequiz
