/*
 * Lets the user set piece count limits for two sides in a modal dialog and keeps them in model_.
 * The constructor reads the model from the settings, Form_Load copies it into the controls, and
 * the click handlers write each change straight back. Done only hides the form; ShowDialog then
 * unloads it, and Form_QueryUnload saves the model and the window position. While filling_ is set,
 * the minimum and maximum handlers ignore clicks, so refilling a list can't alter the model.
 */
#include "programs/gamesieve/ffilter.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

#include <cmath>

namespace gamesieve {
namespace {

// Control indices: 0 to 4 are the first side, 10 to 14 the second. The remainder by 10 picks the
// piece, so 13 is the second side's Knights.
constexpr int16_t kIndices[] = {0, 1, 2, 3, 4, 10, 11, 12, 13, 14};
constexpr const char* kNames[] = {"Queens", "Rooks", "Bishops", "Knights", "Pawns"};

} // namespace

ffilter::ffilter() : ui::Form("ffilter") {
    design();
    model_.ini_to_mvars();
    OnLoad = [this] { frame::Traced("ffilter", "Form_Load", [&] { Form_Load(); }); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced("ffilter", "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    OnResize = [this] {
        // Only the normal state is noted, so a minimized or maximized size never replaces the one
        // to be saved.
        if (WindowState() == ui::vbNormal)
            left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    };
    for (int16_t i : kIndices) {
        kPiece[i].OnClick = [this, i] { kPiece_Click(i); };
        kMin[i].OnClick = [this, i] { kMin_Click(i); };
        kMax[i].OnClick = [this, i] { kMax_Click(i); };
    }
    for (int16_t i : {0, 1, 2})
        kSide1Color[i].OnClick = [this] { kSide1Color_Click(); };
    kDoneButton.OnClick = [this] { Hide(); };
    kHelpButton.OnClick = [] { frame::HelpObject().ShowAppContext(20020); };
}

void ffilter::design() {
    SetCaption("Piece/Pawn Filter");
    SetBorderStyle(ui::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(6495, 3570);
    kTitleLabel1.SetCaption("Identify games where any board position matches this criteria:");
    kTitleLabel1.Move(120, 90, 5200, 255);
    kSideFrame.SetBorderStyle(0);
    kSideFrame.Move(120, 390, 4800, 300);
    const char* sides[] = {"White has...", "Black has...", "One side has..."};
    for (int16_t i = 0; i < 3; ++i) {
        kSide1Color[i].SetCaption(sides[i]);
        kSide1Color[i].Move(float(i) * 1600, 0, 1550, 285);
    }
    for (int16_t s = 0; s < 2; ++s) {
        // Matches the left edges of the two side frames, so the labels at +1300 and +2200 stand
        // above the list columns placed at 1300 and 2200 inside them.
        const float x = s == 0 ? 120 : 3300;
        kAtLeastLabel[s].SetCaption("At least...");
        kAtLeastLabel[s].Move(x + 1300, 960, 900, 255);
        kNoMoreLabel[s].SetCaption("At most...");
        kNoMoreLabel[s].Move(x + 2200, 960, 900, 255);
    }
    kSide2Label.Move(3300, 720, 3000, 255);
    kSide1Frame.SetBorderStyle(0);
    kSide1Frame.Move(120, 1230, 3100, 1700);
    kSide2Frame.SetBorderStyle(0);
    kSide2Frame.Move(3300, 1230, 3100, 1700);
    Line1.SetX1(3240);
    Line1.SetX2(3240);
    Line1.SetY1(720);
    Line1.SetY2(2940);
    for (int16_t i : kIndices) {
        const float y = float(i % 10) * 330;
        if (i >= 10) {
            kPiece[i].SetContainer(kSide2Frame);
            kMin[i].SetContainer(kSide2Frame);
            kMax[i].SetContainer(kSide2Frame);
        }
        kPiece[i].SetCaption(kNames[i % 10]);
        kPiece[i].Move(0, y, 1250, 285);
        kMin[i].Move(1300, y, 800, 315);
        kMax[i].Move(2200, y, 800, 315);
    }
    kHelpButton.SetCaption("Help");
    kHelpButton.Move(5300, 60, 1000, 330);
    kDoneButton.SetCaption("Done");
    kDoneButton.Move(120, 2990, 1000, 360);
}

void ffilter::ShowDialog() {
    Load();
    Show(ui::vbModal);
    // Hiding ends the modal show but leaves the form loaded; this unload is what triggers the
    // saving.
    if (Loaded()) Unload();
}

void ffilter::Form_Load() {
    filling_ = true;
    int16_t state = ui::vbNormal;
    float left = (ui::Screen().Width() - Width()) / 2, top = (ui::Screen().Height() - Height()) / 2;
    float width = Width(), height = Height();
    // Without a saved entry the centred position computed above stays in use.
    if (!BGenUtil::IniRead("WindowStates", Name(), "").empty())
        BGenUtil::RestoreWindowState(*this, state, left, top, width, height);
    Move(left, top);
    SetWindowState(state);
    for (int16_t i : kIndices) {
        kMin[i].Clear();
        kMax[i].Clear();
        for (int32_t n = 0; n <= last_of(i); ++n) {
            kMin[i].AddItem(std::to_string(n));
            kMax[i].AddItem(std::to_string(n));
        }
    }
    // Cleared before the model is shown, because the handlers must react to the selections made
    // there.
    filling_ = false;
    mvars_to_controls();
}

void ffilter::mvars_to_controls() {
    int32_t side = model_.Side1Color;
    if (side >= 0 && side <= 2) kSide1Color[int16_t(side)].SetValue(true);
    kSide1Color_Click();
    for (int16_t i : kIndices) {
        FilterEntry& e = model_.Entries[size_t(entry_of(i))];
        const int32_t max = e.Max;
        kPiece[i].SetValue(e.Sel ? ui::vbChecked : ui::vbUnchecked);
        kPiece_Click(i);
        // The maximum is selected before the minimum, since kMin_Click notes the selected maximum
        // before it refills that list.
        value_to_list_index(max, kMax[i]);
        value_to_list_index(e.Min, kMin[i]);
    }
}

// Searches by text because a maximum list may start above 0: in a list starting at 2, the value 4
// sits at index 2. A value not found selects the first entry.
void ffilter::value_to_list_index(int32_t value, ui::ComboBox& list) {
    const std::string text = std::to_string(value);
    for (int32_t k = 0; k < list.ListCount(); ++k)
        if (list.List(k) == text) {
            list.SetListIndex(k);
            return;
        }
    list.SetListIndex(0);
}

// Unticking hides the two lists but leaves Min and Max in the model, so ticking again brings back
// the same limits.
void ffilter::kPiece_Click(int16_t index) {
    FilterEntry& e = model_.Entries[size_t(entry_of(index))];
    e.Sel = kPiece[index].Value() != ui::vbUnchecked;
    kMin[index].SetVisible(e.Sel);
    kMax[index].SetVisible(e.Sel);
    right_side_visible();
}

void ffilter::right_side_visible() {
    bool show = false;
    // Only the first side's boxes count. Hiding the second side doesn't clear its entries in the
    // model.
    for (int16_t i = 0; i < 5 && !show; ++i)
        show = kPiece[i].Value() != ui::vbUnchecked;
    kSide2Label.SetVisible(show);
    kAtLeastLabel[1].SetVisible(show);
    kNoMoreLabel[1].SetVisible(show);
    kSide2Frame.SetVisible(show);
}

// Finds the chosen button by scanning, as the handler gets no index. With none chosen, the model
// keeps its colour.
void ffilter::kSide1Color_Click() {
    for (int16_t i = 0; i < 3; ++i)
        if (kSide1Color[i].Value()) {
            model_.Side1Color = i;
            break;
        }
    const char* captions[] = {"AND Black has...", "AND White has...", "AND the other side has..."};
    if (model_.Side1Color >= 0 && model_.Side1Color <= 2)
        kSide2Label.SetCaption(captions[model_.Side1Color]);
}

void ffilter::kMin_Click(int16_t index) {
    if (filling_) return;
    FilterEntry& e = model_.Entries[size_t(entry_of(index))];
    ui::ComboBox& min = kMin[index];
    ui::ComboBox& max = kMax[index];
    if (min.ListIndex() < 0) return;
    e.Min = int32_t(kernel::vb::Val(min.List(min.ListIndex())));
    // Read before the list is cleared; -1 means nothing was selected and matches no entry.
    int32_t noted = max.ListIndex() >= 0 ? int32_t(kernel::vb::Val(max.List(max.ListIndex()))) : -1;
    filling_ = true;
    max.Clear();
    for (int32_t n = e.Min; n <= last_of(index); ++n)
        max.AddItem(std::to_string(n));
    filling_ = false;
    // Keeps the old maximum if it is still listed, otherwise takes the new minimum. With a minimum
    // of 2, an old maximum of 4 stays 4, while 1 becomes 2.
    value_to_list_index(noted, max);
}

void ffilter::kMax_Click(int16_t index) {
    if (filling_) return;
    ui::ComboBox& max = kMax[index];
    if (max.ListIndex() < 0) return;
    // Takes the number from the text, not the index: with a minimum of 2, index 1 means 3.
    model_.Entries[size_t(entry_of(index))].Max =
        int32_t(kernel::vb::Val(max.List(max.ListIndex())));
}

void ffilter::Form_QueryUnload() {
    model_.mvars_to_ini();
    // Read again here because OnResize doesn't note a move that leaves the size unchanged.
    if (WindowState() == ui::vbNormal)
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(left_)),
                              int32_t(std::lround(top_)), int32_t(std::lround(width_)),
                              int32_t(std::lround(height_)));
}

} // namespace gamesieve
