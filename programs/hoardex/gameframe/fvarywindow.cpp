/*
 * Sets up a window around one viewer control, fills it with a variation's text and stores its
 * layout on closing. The list calls it in a fixed order: slot number, Load, InitializeWindow,
 * CopyPgnProperties, Show, ShowVariation. Each step builds on the one before, as the slot decides
 * the position and the caption set early is extended at the end. A variation chosen inside the
 * window goes back to the list with this window as its source, which is how levels nest.
 */
#include "programs/hoardex/gameframe/fvarywindow.h"

#include "chess/cgame.h"
#include "chess/imovelist.h"
#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "controls/common/reportabend.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "frame/program.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/editor/settings.h"
#include "ui/app.h"

#include <cmath>

namespace gameframe {
namespace {

constexpr const char* kObject = "fVaryWindow";

// Reads a grid measure from the section Form_QueryUnload writes, with the default rounded to a
// whole number.
int32_t read_whole(const char* key, float def) {
    return editor::ReadTwips("VaryGrid", key, int32_t(std::lround(def)));
}

} // namespace

fVaryWindow::fVaryWindow() : ui::Form("fVaryWindow") {
    SetCaption("Form1");
    // The viewer normally has the focus; key preview lets the form see Escape and Delete first.
    SetKeyPreview(true);
    SetDesignSize(7005, 4260);
    kPgn.Move(120, 120, 1935, 1455);
    OnLoad = [this] { frame::Traced(kObject, "Form_Load", [&] { Form_Load(); }); };
    OnActivate = [this] {
        try {
            kPgn.SetFocus();
        } catch (...) {
        }
    };
    OnResize = [this] { frame::Traced(kObject, "Form_Resize", [&] { Form_Resize(); }); };
    OnKeyDown = [this](int16_t& key, int16_t) {
        frame::Traced(kObject, "Form_KeyDown", [&] { Form_KeyDown(key); });
    };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(kObject, "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    // Passing this window as the source makes it part of the key, so the same line index asked for
    // from another window opens a separate one.
    kPgn.OnVariationSelected = [this](int32_t index) {
        frame::Traced(kObject, "kPgn_VariationSelected", [&] {
            VaryWindows().VariationSelected(*this, index, vary_level_, variation_text_);
        });
    };
    kPgn.OnPopupWorkBoard = [](std::string& caption, std::string& image) {
        frame::Traced(kObject, "kPgn_PopupWorkBoard",
                      [&] { diagram::fDiagram::PopupWorkBoard(caption, image); });
    };
}

fVaryWindow::~fVaryWindow() = default;

void fVaryWindow::Form_Load() {
    saved_left_ = 0;
    saved_top_ = 0;
    // Six tenths of the screen is the size for a first use; stored values replace it only when an
    // entry exists.
    saved_width_ = 0.6f * ui::Screen().Width();
    saved_height_ = 0.6f * ui::Screen().Height();
    if (!BGenUtil::IniRead("WindowStates", "fVaryWindow", "").empty()) {
        int16_t state = ui::vbNormal;
        BGenUtil::RestoreWindowState(*this, state, saved_left_, saved_top_, saved_width_,
                                     saved_height_);
    }
    // With a step of 400, slot 1 opens at 0 and slot 3 at 800, both across and down. Slot 0, used
    // by the list's probe, would come out at -400 and is set to 0. Only the size is taken from the
    // stored state, not the position.
    float offset = float(window_index_ - 1) * VaryWindows().Get_TitleHeight();
    if (window_index_ < 1) offset = 0;
    Move(offset, offset, saved_width_, saved_height_);
    // A hidden window gets no Resize: the control takes the window's size now, so that the
    // divider is not held within the control's design width (the list's probe is never shown).
    Form_Resize();
    // Makes the variation read-only for the user; ShowVariation still loads its text afterwards.
    kPgn.Get_Game()->Let_Locked(true);
    kPgn.SetAbendNotify(this);
    kPgn.Let_AllowListRClick(false);
    table::CTblGrid* grid = kPgn.Get_MoveList();
    grid->Let_ColWidth(0, read_whole("ColWidth0", 1140));
    grid->Let_ColWidth(1, read_whole("ColWidth1", 1140));
    grid->Let_ColWidth(2, read_whole("ColWidth2", 1140));
    grid->Let_DividerLeft(read_whole("DividerLeft", 5300));
    kPgn.UserControl_Show();
}

void fVaryWindow::InitializeWindow(ivarysource& source, const std::string& caption, int32_t level) {
    frame::Traced(kObject, "InitializeWindow", [&] {
        // AddVaryWindow has loaded the window by now; the check serves a caller that has not.
        if (!Loaded()) Load();
        source_ = &source;
        SetCaption(caption);
        vary_level_ = level;
    });
}

// Takes over the colours, chess font, board, captured men and text settings of the viewer that
// asked, so the variation looks like its game. The values are read once: a later change in the
// source needs another call.
void fVaryWindow::CopyPgnProperties(quillview::quillview& source) {
    frame::Traced(kObject, "CopyPgnProperties", [&] {
        kPgn.Get_Game()->Let_AppName("GAMELENS");
        kPgn.SetAbendNotify(this);
        kPgn.Let_BackColor(source.Get_BackColor());
        kPgn.Let_BoardColor(source.Get_BoardColor());
        std::string name = source.Get_ChessFontName(), chars = source.Get_ChessFontString();
        kPgn.Let_ChessFontName(name);
        kPgn.Let_ChessFontString(chars);
        kPgn.Let_HighlightColor(source.Get_HighlightColor());
        kPgn.Let_LabelColor(source.Get_LabelColor());
        kPgn.Let_ManualVariations(source.Get_ManualVariations());
        table::CTblBoard* from = source.Get_Board();
        table::CTblBoard* to = kPgn.Get_Board();
        to->Let_HighlightMoves(from->Get_HighlightMoves());
        to->Let_ManSize(from->Get_ManSize());
        to->Let_Orientation(from->Get_Orientation());
        to->Let_ShowLabels(from->Get_ShowLabels());
        kPgn.Get_Captured()->Let_ManSize(source.Get_Captured()->Get_ManSize());
        kPgn.Get_Captured()->Let_Visible(source.Get_Captured()->Get_Visible());
        kPgn.Get_MoveList()->Let_FontSize(source.Get_MoveList()->Get_FontSize());
        kPgn.Get_Comments()->Let_FontSize(source.Get_Comments()->Get_FontSize());
        kPgn.Get_Comments()->Let_Style(source.Get_Comments()->Get_Style());
    });
}

// Loads the text and adds the first move to the caption. If the number cell reads "+12" and
// White's "Nf3", "Level 1 variation" becomes "Level 1 variation 12 Nf3". It builds on the present
// caption, so InitializeWindow must come first and a second call would add a second move.
void fVaryWindow::ShowVariation(const std::string& text) {
    frame::Traced(kObject, "ShowVariation", [&] {
        // The words of the title, one blank between each two.
        std::string caption = BGenUtil::Trim(Caption());
        auto add = [&caption](const std::string& word) {
            const std::string w = BGenUtil::Trim(word);
            if (w.empty()) return;
            if (!caption.empty()) caption += ' ';
            caption += w;
        };
        kPgn.Get_Game()->LoadPGNFromBuffer(text);
        std::shared_ptr<chess::imovelist> moves = kPgn.Get_Game()->Get_MoveList();
        chess::imovecell* number = moves ? moves->MoveCell(1, 0) : nullptr;
        // Without a move list or a first number cell, the caption stays as it was, apart from
        // trimming.
        if (number) {
            std::string n = number->Text();
            // A leading plus sign in the number cell is not part of the move number and is dropped
            // from the title.
            if (!n.empty() && n[0] == '+') n.erase(0, 1);
            add(n);
            // Column 1 counts only if it holds a move or a spawn cell. Otherwise the variation
            // begins with Black and column 2 is used, as in "12 ... Nf6".
            chess::imovecell* white = moves->MoveCell(1, 1);
            if (white &&
                (white->CellType() == chess::ctMove || white->CellType() == chess::ctSpawn))
                add(white->Text());
            else if (chess::imovecell* black = moves->MoveCell(1, 2))
                add("... " + black->Text());
        }
        SetCaption(caption);
    });
}

void fVaryWindow::Form_Resize() {
    float w = ScaleWidth(), h = ScaleHeight();
    // A client area of no size, as when the window is minimized, leaves the control as it was.
    if (w > 0 && h > 0) kPgn.Move(0, 0, w, h);
}

void fVaryWindow::Form_KeyDown(int16_t key) {
    if (key == 27 || key == 46) Unload();
}

void fVaryWindow::Form_QueryUnload() {
    // Only a normal window's bounds are worth keeping. When it is maximized or minimized, the
    // values from Form_Load are stored again, so the ordinary size is not lost.
    if (WindowState() == ui::vbNormal) {
        saved_left_ = Left();
        saved_top_ = Top();
        saved_width_ = Width();
        saved_height_ = Height();
    }
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(saved_left_)),
                              int32_t(std::lround(saved_top_)), int32_t(std::lround(saved_width_)),
                              int32_t(std::lround(saved_height_)));
    // These keys are the ones Form_Load reads, so the next variation window opens with the same
    // columns and divider.
    table::CTblGrid* grid = kPgn.Get_MoveList();
    BGenUtil::IniWrite("VaryGrid", "ColWidth0", grid->Get_ColWidth(0));
    BGenUtil::IniWrite("VaryGrid", "ColWidth1", grid->Get_ColWidth(1));
    BGenUtil::IniWrite("VaryGrid", "ColWidth2", grid->Get_ColWidth(2));
    BGenUtil::IniWrite("VaryGrid", "DividerLeft", grid->Get_DividerLeft());
    // Comes last because the list gives up its ownership here and hands the form over for later
    // destruction. The probe is not in the list, so for it the call finds nothing to free.
    VaryWindows().VaryWindowClosing(*this);
}

// Reports one error at most in the window's life. The flag is set before the report starts, so a
// further error raised while the box is open returns at once instead of opening another.
void fVaryWindow::PGNControlAbend(const std::string& module, const std::string& routine,
                                  int32_t location, int32_t number, const std::string& text) {
    if (abend_reported_) return;
    abend_reported_ = true;
    controls::ReportControlAbend(VaryWindows().Component(), kPgn, module, routine, location, number,
                                 text);
}

} // namespace gameframe
