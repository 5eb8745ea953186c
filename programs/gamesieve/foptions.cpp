/*
 * Carries the scan options from the settings file into v_, from there into the controls, and back
 * the same way when the dialog closes. ShowOptionsWindow fixes the order of these steps, and
 * loading the form triggers the first half. While the window is open, clicks mostly change which
 * controls are enabled; the save format is the exception, as it goes into v_ at the click. The ECO
 * box is tidied and checked on every change. Continue checks the save folder if saving is ticked,
 * then hides the form, which lets the modal call return.
 */
#include "programs/gamesieve/foptions.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/settingnumbers.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/gamesieve/scan/inibool.h"
#include "ui/app.h"

#include <cmath>

namespace gamesieve {
namespace {

constexpr const char* kSection = "Options";
constexpr const char* kTitle = "PGN Save Options";
constexpr const char* kCheckECO = "Check ECO Code";

bool read_bool(const char* key, bool def) {
    return IniBool(kSection, key, def);
}

// Any value other than vbUnchecked counts as ticked.
bool ticked(const ui::CheckBox& box) {
    return box.Value() != ui::vbUnchecked;
}

void tick(ui::CheckBox& box, bool on) {
    box.SetValue(on ? ui::vbChecked : ui::vbUnchecked);
}

} // namespace

// The controls are laid out before the handlers are attached, so nothing design() sets can run a
// handler on a half-built form.
foptions::foptions() : ui::Form("foptions") {
    design();
    OnLoad = [this] { frame::Traced("foptions", "Form_Load", [&] { Form_Load(); }); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced("foptions", "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    OnResize = [this] { kFrame.Move(0, 0, ScaleWidth(), ScaleHeight()); };
    // Both buttons need the handler: picking either one changes whether button 1 is set, and
    // enable_rules reads button 1.
    for (int16_t i : {0, 1})
        kSaveFiles[i].OnClick = [this] { enable_rules(); };
    // The array is indexed by the format value itself, so i is both the button and what is stored.
    // The Value() test lets just the button that is now set write to v_; controls_to_mvars does
    // not read this group.
    for (int16_t i : {0, 100, 200})
        kSaveFormat[i].OnClick = [this, i] {
            if (kSaveFormat[i].Value()) v_.SaveFormat = i;
        };
    kSaveSpecial.OnClick = [this] { enable_rules(); };
    kSearchPosition.OnClick = [this] { enable_rules(); };
    kSearchFilter.OnClick = [this] { enable_rules(); };
    kSearchECO.OnClick = [this] { enable_rules(); };
    kECOString.OnChange = [this] { kECOString_Change(); };
    kBrowseButton.OnClick = [this] {
        frame::Traced("foptions", "kBrowseButton_Click", [&] { kBrowseButton_Click(); });
    };
    kContinueButton.OnClick = [this] {
        frame::Traced("foptions", "kContinueButton_Click", [&] { kContinueButton_Click(); });
    };
    // The owner may leave these callbacks unset, and calling an empty std::function throws, hence
    // the test here and for the filter button.
    kPositionButton.OnClick = [this] {
        if (ShowDiagram) ShowDiagram();
    };
    kFilterButton.OnClick = [this] {
        if (ShowFilter) ShowFilter();
    };
    kHelpButton.OnClick = [] { frame::HelpObject().ShowAppContext(20000); };
}

// Stacks the rows from the top, with y as the running position. Inserting a row means adding its
// height to y, and everything below moves down: the first rows fall at 120, 420 and 720, and "Save
// match/error games to..." at 720 + 300 + 60 = 1080.
void foptions::design() {
    SetCaption("PGN Scan Options");
    SetBorderStyle(ui::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    const float w = 6000, x = 120, rowH = 300;
    SetDesignSize(w + 120, 5700);
    kFrame.SetBorderStyle(0);
    kFrame.Move(0, 0, w, 5300);
    float y = 120;
    kSaveFiles[0].SetCaption("Scan only");
    kSaveFiles[0].Move(x, y, 3600, rowH);
    kHelpButton.SetCaption("Help");
    kHelpButton.Move(w - 1200, y, 1000, 360);
    y += rowH;
    kSaveFiles[1].SetCaption("Scan, reformat and update in-place");
    kSaveFiles[1].Move(x, y, 4200, rowH);
    y += rowH;
    kSaveFormatFrame.SetBorderStyle(0);
    // The format buttons sit in a frame of their own, so they form a group separate from the two
    // kSaveFiles buttons and choosing a format does not clear the scan mode.
    kSaveFormatFrame.Move(x + 240, y, 4200, rowH);
    const char* formats[] = {"As-Is", "Import", "Export"};
    int16_t indices[] = {0, 100, 200};
    for (int k = 0; k < 3; ++k) {
        kSaveFormat[indices[k]].SetCaption(formats[k]);
        kSaveFormat[indices[k]].Move(float(k) * 1300, 0, 1200, rowH);
    }
    y += rowH + 60;
    kSaveSpecial.SetCaption("Save match/error games to...");
    kSaveSpecial.Move(x, y, 4200, rowH);
    y += rowH;
    kSavePath.Move(x + 240, y, w - 1800, rowH);
    kBrowseButton.SetCaption("Browse...");
    kBrowseButton.Move(w - 1400, y - 30, 1200, 360);
    y += rowH + 60;
    kStopOnError.SetCaption("Stop on first error");
    kStopOnError.Move(x, y, 4200, rowH);
    y += rowH + 60;
    // Draws a separator at the current row and moves y on by 90. It captures y by reference, so
    // the calls must stay in sequence with the rows around them.
    auto rule = [&](int16_t i) {
        kRule[i].SetX1(x);
        kRule[i].SetX2(w - x);
        kRule[i].SetY1(y);
        kRule[i].SetY2(y);
        y += 90;
    };
    rule(0);
    kSearchPosition.SetCaption("Search for board position match");
    kSearchPosition.Move(x, y, 3800, rowH);
    kPositionButton.SetCaption("Board Position...");
    kPositionButton.Move(w - 2000, y - 30, 1800, 360);
    y += rowH + 30;
    kBoardVariations.SetCaption("Search variations");
    kBoardVariations.Move(x + 360, y, 3000, rowH);
    y += rowH + 60;
    rule(1);
    kSearchFilter.SetCaption("Search for piece/pawn count match");
    kSearchFilter.Move(x, y, 3800, rowH);
    kFilterButton.SetCaption("Piece/Pawn Count...");
    kFilterButton.Move(w - 2000, y - 30, 1800, 360);
    y += rowH + 30;
    kCountVariations.SetCaption("Search variations");
    kCountVariations.Move(x + 360, y, 3000, rowH);
    y += rowH + 60;
    rule(2);
    kSearchECO.SetCaption("Search for ECO match");
    kSearchECO.Move(x, y, 2600, rowH);
    kECOString.SetMaxLength(3);
    kECOString.SetFontName("Courier New");
    kECOString.SetFontSize(9.75f);
    kECOString.Move(x + 2700, y, 700, rowH);
    kCheckECOLabel.SetCaption(kCheckECO);
    kCheckECOLabel.SetForeColor(0x0000C0); // RGB(192, 0, 0)
    kCheckECOLabel.SetFontBold(true);
    kCheckECOLabel.SetBackStyle(0);
    kCheckECOLabel.Move(x + 3500, y + 30, 2000, rowH);
    y += rowH + 60;
    rule(3);
    kContinueButton.SetCaption("Continue");
    kContinueButton.Move((w - 1400) / 2, y + 30, 1400, 400);
    // A working list for output_path_empty, not something the user sees.
    kFiles.SetVisible(false);
}

// Accepts a letter A to Z followed by digits, where a single star may stand as the last character.
// Case and outer blanks do not matter. "b20", "B9*" and "*" pass; "B*2" fails because its star is
// not last, "**" because its first star is not last, "BB0" at its second letter. Empty text fails.
// The length is not checked here; the text box limits it to 3.
bool foptions::is_eco_valid(const std::string& text) {
    std::string s = kernel::vb::UCase(kernel::vb::Trim(text));
    if (s.empty()) return false;
    size_t star = s.find('*');
    if (star != std::string::npos && star != s.size() - 1) return false;
    if (!((s[0] >= 'A' && s[0] <= 'Z') || s[0] == '*')) return false;
    for (size_t i = 1; i < s.size(); ++i)
        if (!((s[i] >= '0' && s[i] <= '9') || s[i] == '*')) return false;
    return true;
}

// A board the owner reports as default gives nothing to search for, so the answer is false even
// with the box ticked. The tick itself stays in v_ and is what mvars_to_ini writes.
bool foptions::Get_SearchPosition() const {
    if (IsDefaultBoard && IsDefaultBoard()) return false;
    return v_.SearchPosition;
}

void foptions::ini_to_mvars() {
    v_.StopOnError = read_bool("StopOnError", false);
    v_.SaveFiles = read_bool("SaveFiles", false);
    v_.SaveSpecial = read_bool("SaveSpecial", false);
    v_.SavePath = BGenUtil::IniReadPath(kSection, "SavePath", Globals::AppFolder);
    // The stored folder may have been deleted or renamed since the last run; the program's folder
    // then takes its place.
    if (!BGenUtil::FolderExists(v_.SavePath)) v_.SavePath = Globals::AppFolder;
    v_.SaveFormat = BGenUtil::IniReadLong(kSection, "SaveFormat", 0);
    v_.SearchPosition = read_bool("SearchPosition", false);
    v_.BoardIncVary = read_bool("BoardIncVary", false);
    v_.SearchFilter = read_bool("SearchFilter", false);
    v_.CountIncVary = read_bool("CountIncVary", false);
    v_.SearchECO = read_bool("SearchECO", false);
    v_.ECOString = BGenUtil::IniRead(kSection, "ECOString", "");
}

// Fills the controls from v_ and ends with enable_rules, which reads the ticks just set and so has
// to come last.
void foptions::mvars_to_controls() {
    // Setting a format button can run its click handler, which writes v_.SaveFormat. The value is
    // held here and put back below.
    const int32_t format = v_.SaveFormat;
    tick(kStopOnError, v_.StopOnError);
    kSaveFiles[v_.SaveFiles ? 1 : 0].SetValue(true);
    tick(kSaveSpecial, v_.SaveSpecial);
    kSavePath.SetText(v_.SavePath);
    // The test on the full 32-bit value matters because the index is cut to 16 bits: 65636 would
    // become 100 and select a button it does not name. An unlisted value sets no button and stays
    // in v_ until a format is clicked.
    if (kSaveFormat.Exists(int16_t(format)) && (format == 0 || format == 100 || format == 200))
        kSaveFormat[int16_t(format)].SetValue(true);
    v_.SaveFormat = format;
    tick(kSearchPosition, v_.SearchPosition);
    tick(kBoardVariations, v_.BoardIncVary);
    tick(kSearchFilter, v_.SearchFilter);
    tick(kCountVariations, v_.CountIncVary);
    tick(kSearchECO, v_.SearchECO);
    kECOString.SetText(v_.ECOString);
    kCheckECOLabel.SetCaption(is_eco_valid(v_.ECOString) ? "" : kCheckECO);
    enable_rules();
}

// Derives every enabled state from the master boxes and can be called at any time. Disabling a
// control leaves its value alone, so a sub-option survives its master being unticked and ticked
// again, and controls_to_mvars stores it either way.
void foptions::enable_rules() {
    const bool reformat = kSaveFiles[1].Value();
    for (int16_t i : {0, 100, 200})
        kSaveFormat[i].SetEnabled(reformat);
    kSavePath.SetEnabled(ticked(kSaveSpecial));
    kBrowseButton.SetEnabled(ticked(kSaveSpecial));
    kBoardVariations.SetEnabled(ticked(kSearchPosition));
    kPositionButton.SetEnabled(ticked(kSearchPosition));
    kCountVariations.SetEnabled(ticked(kSearchFilter));
    kFilterButton.SetEnabled(ticked(kSearchFilter));
    kECOString.SetEnabled(ticked(kSearchECO));
    kCheckECOLabel.SetVisible(ticked(kSearchECO));
}

// Must run while the controls still hold the user's choices, that is before Unload. SaveFormat is
// absent because its click handler has stored it already.
void foptions::controls_to_mvars() {
    v_.StopOnError = ticked(kStopOnError);
    v_.SaveSpecial = ticked(kSaveSpecial);
    v_.SearchPosition = ticked(kSearchPosition);
    v_.BoardIncVary = ticked(kBoardVariations);
    v_.SearchFilter = ticked(kSearchFilter);
    v_.CountIncVary = ticked(kCountVariations);
    v_.SearchECO = ticked(kSearchECO);
    v_.SaveFiles = kSaveFiles[1].Value();
    v_.SavePath = kSavePath.Text();
    v_.ECOString = kernel::vb::UCase(kernel::vb::Trim(kECOString.Text()));
}

void foptions::mvars_to_ini() const {
    BGenUtil::IniWrite(kSection, "StopOnError", v_.StopOnError);
    BGenUtil::IniWrite(kSection, "SaveFiles", v_.SaveFiles);
    BGenUtil::IniWrite(kSection, "SaveSpecial", v_.SaveSpecial);
    BGenUtil::IniWrite(kSection, "SavePath", v_.SavePath);
    BGenUtil::IniWrite(kSection, "SaveFormat", v_.SaveFormat);
    BGenUtil::IniWrite(kSection, "SearchPosition", v_.SearchPosition);
    BGenUtil::IniWrite(kSection, "BoardIncVary", v_.BoardIncVary);
    BGenUtil::IniWrite(kSection, "SearchFilter", v_.SearchFilter);
    BGenUtil::IniWrite(kSection, "CountIncVary", v_.CountIncVary);
    BGenUtil::IniWrite(kSection, "SearchECO", v_.SearchECO);
    BGenUtil::IniWrite(kSection, "ECOString", v_.ECOString);
}

void foptions::kECOString_Change() {
    // SetText below can raise the change event again from inside this handler; the flag turns that
    // nested call away.
    if (changing_eco_) return;
    changing_eco_ = true;
    std::string text = kernel::vb::UCase(kernel::vb::Trim(kECOString.Text()));
    if (text != kECOString.Text()) {
        kECOString.SetText(text);
        // Replacing the text can move the caret, so it is put behind the last character and typing
        // goes on from there: "b2" becomes "B2" with the caret at 2.
        kECOString.SetSelStart(int32_t(text.size()));
    }
    kCheckECOLabel.SetCaption(is_eco_valid(text) ? "" : kCheckECO);
    changing_eco_ = false;
}

void foptions::Form_Load() {
    int16_t state = ui::vbNormal;
    // The centred position stands for a first run, when the settings file has no window state
    // under this form's name.
    float left = (ui::Screen().Width() - Width()) / 2, top = (ui::Screen().Height() - Height()) / 2;
    float width = Width(), height = Height();
    if (!BGenUtil::IniRead("WindowStates", Name(), "").empty())
        BGenUtil::RestoreWindowState(*this, state, left, top, width, height);
    kCheckECOLabel.SetBorderStyle(0);
    kSaveFormatFrame.SetBorderStyle(0);
    ini_to_mvars();
    mvars_to_controls();
    // Just the position is applied; the restored width and height are not used, as the dialog has
    // a fixed size.
    Move(left, top);
    SetWindowState(state);
}

void foptions::Form_QueryUnload() {
    // The bounds are taken in the normal state alone, because those of a minimized or maximized
    // window do not describe where it belongs when restored.
    if (WindowState() == ui::vbNormal)
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(left_)),
                              int32_t(std::lround(top_)), int32_t(std::lround(width_)),
                              int32_t(std::lround(height_)));
}

// The save folder is checked whenever saving is ticked: a scan that saves into a folder
// that does not exist would fail at its first save.
bool foptions::output_path_ok() {
    return BGenUtil::FolderExists(kSavePath.Text());
}

// Lets the hidden file list read the folder and counts what it lists. The caller has run
// output_path_ok first, so the path is known to exist.
bool foptions::output_path_empty() {
    kFiles.SetPath(kSavePath.Text());
    return kFiles.ListCount() == 0;
}

void foptions::kBrowseButton_Click() {
    std::string start = kSavePath.Text();
    // The path box can hold anything typed by hand, so the chooser starts in the program's folder
    // when that text names no folder.
    if (!BGenUtil::FolderExists(start)) start = Globals::AppFolder;
    editor::fGetPath chooser;
    chooser.Let_InitDir(start);
    chooser.GetPath();
    std::string chosen = BGenUtil::Trim(chooser.Get_Path());
    // A cancelled or blank choice leaves the path box as it was.
    if (!chooser.Get_Cancel() && !chosen.empty()) kSavePath.SetText(chosen);
}

void foptions::kContinueButton_Click() {
    // The folder matters just when saving is ticked. Each early return leaves the dialog open with
    // its values intact, so the user can correct the path. An empty folder passes without a
    // question.
    if (ticked(kSaveSpecial)) {
        if (!output_path_ok()) {
            kernel::MsgBox("Your specified save-to path is invalid",
                           kernel::vbOKOnly + kernel::vbCritical, kTitle);
            return;
        }
        if (!output_path_empty() &&
            kernel::MsgBox("Your specified save-to path is not empty. Continue anyway?",
                           kernel::vbYesNo + kernel::vbQuestion, kTitle) != kernel::vbYes)
            return;
    }
    v_.SavePath = kSavePath.Text();
    // Hiding ends the modal Show but keeps the form loaded, so ShowOptionsWindow can still read
    // the controls.
    Hide();
}

// Blocks until the dialog is hidden. Load fills the controls through Form_Load; after Show
// returns, the controls are read before Unload, which also stores the window position through
// Form_QueryUnload. The settings are written last, from v_, and no longer need the window.
void foptions::ShowOptionsWindow() {
    if (!Loaded()) Load();
    ui::DoEvents();
    Show(ui::vbModal);
    controls_to_mvars();
    Unload();
    ui::DoEvents();
    mvars_to_ini();
}

} // namespace gamesieve
