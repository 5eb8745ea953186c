/*
 * Holds steps for a main window's start, messages, titles and stored settings. The functions keep
 * no state between calls: they work on the window, label or control passed in and on the settings
 * file. The Load functions read a setting with a default for when it is missing, and
 * SaveGridLayout writes back column widths and orientation under the keys they read. A control's
 * options and layout are loaded separately, and the viewer's layout builds on the common one.
 */
#include "programs/editor/mainsteps.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "controls/common/pgncontrol.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "frame/commandline.h"
#include "frame/covfonts.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "kernel/prompt.h"
#include "programs/editor/settings.h"
#include "ui/app.h"
#include "ui/label.h"
#include "ui/picturebox.h"

#include <string>
#include <sys/stat.h>

namespace editor {

int32_t ProgramMessage(const std::string& title, const std::string& text, int32_t buttons,
                       int32_t context) {
    // The help file is looked up only for a nonzero context; with 0 the box gets an empty help
    // name.
    std::string help = context ? frame::HelpObject().AppHelpFile() : std::string();
    return kernel::MsgBox(text, buttons, title, help, context);
}

// Returns the command line's file if it can be loaded or at least tried. Otherwise it tells the
// user why not, ends the program and gives an empty name.
std::string CommandLineFile(const std::string& title) {
    // The name as it was given: blanks may be part of it.
    const std::string& file = Globals::CommandFile;
    if (BGenUtil::FileExists(file)) return file;
    // A file that is there but cannot be read is left to the load, which says why.
    struct stat st {};
    // Only a regular file with some content passes here; an empty file or a folder goes on to the
    // message.
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) return file;
    ProgramMessage(title,
                   "File " + file + (frame::IsEmptyFile(file) ? " is empty." : " does not exist."),
                   kernel::vbOKOnly, 0);
    frame::EndProgram();
    return {};
}

// Asks every time it is called, so the caller must first check that there are unsaved changes.
// Only Yes gives true.
bool AgreeToLoseChanges(const std::string& title) {
    std::string text = std::string("You have made changes and not saved them. If you continue,") +
                       " these changes WILL BE LOST." + "\r\n\r\n" + "Continue anyway?";
    return kernel::MsgBox(text, kernel::vbYesNo + kernel::vbCritical, title) == kernel::vbYes;
}

std::string WindowCaption(const std::string& title, const std::string& program) {
    std::string t = BGenUtil::Trim(title);
    // A title of blanks counts as none and gives the default caption. Character 153 is the
    // trademark sign in Windows-1252.
    return t.empty() ? std::string("Orvanta") + char(153) + " " + program : t;
}

void ShowGameTitle(ui::Label& label, const std::string& title) {
    std::string t = BGenUtil::Trim(title);
    // The caption is set only when the trimmed title differs, which spares the label a needless
    // change when the same title comes again.
    if (t != label.Caption()) label.SetCaption(t);
}

void StartGameTitle(ui::Label& label) {
    label.SetCaption("");
    // Fitted to a sample letter because the caption is still empty and has no extent of its own.
    BGenUtil::FitLabel(label, "X");
}

void DesignTitles(ui::PictureBox& panel, ui::Label& suite, ui::Label& program, ui::Label& copyright,
                  float suiteSize, float programSize) {
    panel.SetBorderStyle(0);
    panel.SetVisible(false);
    // All three labels share the font and the transparent background; sizes and weight are set one
    // by one below.
    for (ui::Label* l : {&suite, &program, &copyright}) {
        l->SetFontName("Arial");
        l->SetBackStyle(ui::vbTransparent);
    }
    suite.SetFontSize(suiteSize);
    suite.SetFontBold(true);
    program.SetFontSize(programSize);
    program.SetFontBold(true);
    copyright.SetFontSize(8.25f);
    copyright.SetAlignment(ui::vbCenter);
}

Placement StartPlacement(const ui::Form& window) {
    Placement p;
    // A placement that can be read from the settings is used as it is; the values below serve only
    // when there is none.
    if (p.Read(window)) return p;
    const float sw = ui::Screen().Width(), sh = ui::Screen().Height();
    p.State = ui::vbNormal;
    // Four fifths of the screen, centred: on a screen of 20000 by 10000 the window is 16000 by
    // 8000, at left 2000 and top 1000.
    p.Width = 0.8f * sw;
    p.Height = 0.8f * sh;
    p.Left = (sw - p.Width) / 2;
    p.Top = (sh - p.Height) / 2;
    return p;
}

void LoadControlOptions(controls::pgncontrol& control) {
    frame::covfonts fonts;
    std::string name = fonts.Get_FontName(), chars = fonts.Get_FontString();
    control.Let_ChessFontName(name);
    control.Let_ChessFontString(chars);
    table::CTblBoard* board = control.Get_Board();
    board->Let_ShowLabels(ReadBool("Board", "Labels", true));
    board->Let_HighlightMoves(ReadBool("Board", "Highlight", true));
    board->Let_ManSize(ReadPointSize("ManSizes", "Board", 18));
    control.Get_Captured()->Let_ManSize(ReadPointSize("ManSizes", "Captured", 18));
    // The control's present colour is the default for each of these, so a colour missing from the
    // settings stays as it is.
    control.Let_BackColor(ReadLong("Colors", "Table", control.Get_BackColor()));
    control.Let_BoardColor(ReadLong("Colors", "Board", control.Get_BoardColor()));
    control.Let_LabelColor(ReadLong("Colors", "Labels", control.Get_LabelColor()));
    control.Let_HighlightColor(ReadLong("Colors", "Highlight", control.Get_HighlightColor()));
    control.Get_Captured()->Let_Visible(ReadBool("Options", "ShowCaptured", true));
    control.Get_Comments()->Let_FontSize(ReadPointSize("Comments", "FontSize", 8));
    control.Get_Comments()->Let_Style(ReadLong("Options", "CommentStyle", 1));
}

void LoadControlLayout(controls::pgncontrol& control) {
    control.Get_Board()->Let_ManSize(ReadPointSize("ManSizes", "Board", 18));
    // Only a stored 2 gives 2; any other number becomes 1, so a damaged setting cannot reach the
    // board.
    control.Get_Board()->Let_Orientation(ReadLong("Board", "Orientation", 1) == 2 ? 2 : 1);
    control.Get_Captured()->Let_ManSize(ReadPointSize("ManSizes", "Captured", 18));
    control.Get_Comments()->Let_FontSize(ReadPointSize("Comments", "FontSize", 8));
    control.Get_Game()->Let_AppName("GAMESCRIBE");
}

void FitControl(controls::pgncontrol& control) {
    int32_t w = control.Get_MinWidth(), h = control.Get_MinHeight();
    // Both sizes must be above 5, otherwise the control keeps its place and size; this stops it
    // from shrinking to nothing when it has no useful minimum yet.
    if (w > 5 && h > 5) control.Move(0, 0, float(w), float(h));
}

void LoadViewerLayout(controls::pgncontrol& control, common::IPGNControlAbend* notify) {
    // Set before the layout is loaded, so that notify is already in place during the steps that
    // follow.
    control.SetAbendNotify(notify);
    LoadControlLayout(control);
    table::CTblGrid* grid = control.Get_MoveList();
    grid->Let_FontSize(ReadPointSize("Grid", "FontSize", 10));
    // Columns 0 to 2 use the keys ColWidth0 to ColWidth2. SaveGridLayout builds the same names, so
    // the two loops must change together.
    for (int32_t c = 0; c < 3; ++c)
        grid->Let_ColWidth(c, ReadTwips("Grid", "ColWidth" + std::to_string(c), 1140));
}

void SaveGridLayout(controls::pgncontrol& control) {
    table::CTblGrid* grid = control.Get_MoveList();
    for (int32_t c = 0; c < 3; ++c)
        BGenUtil::IniWrite("Grid", "ColWidth" + std::to_string(c), grid->Get_ColWidth(c));
    BGenUtil::IniWrite("Grid", "DividerLeft", grid->Get_DividerLeft());
    // Read back by LoadControlLayout at the next load.
    BGenUtil::IniWrite("Board", "Orientation", control.Get_Board()->Get_Orientation());
}

} // namespace editor
