/*
 * Runs three checks from the menu and writes the first two as lines into one list box: whether
 * each component can be created, and the versions of programs, controls and libraries; the third
 * tests the chess font. Each check sets a flag that is read from the settings on load and written
 * back on unload, so checks done in separate runs add up. The component and version checks share
 * the same host windows, so a control created by one is reused by the other.
 */
#include "programs/validate/fmain.h"

#include "programs/validate/versions.h"

#include "com/component.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/settingnumbers.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/fabout.h"
#include "frame/ffont.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/font.h"

#include <algorithm>

namespace validate {
namespace {

constexpr const char* kObject = "fMain";

// "True" or "False" in any case, or a number (non-zero is true).
bool read_flag(const char* key) {
    // "TRUE" and "2" give true; an empty value, "false", "0" and text that yields no number give
    // false.
    const std::string v = BGenUtil::Trim(BGenUtil::IniRead("Check", key, false));
    if (kernel::vb::StrCompText(v, "True") == 0) return true;
    if (v.empty() || kernel::vb::StrCompText(v, "False") == 0) return false;
    return BGenUtil::SettingNumber(v).value_or(0) != 0;
}

// The host windows of the Components check, in its order, with their two lines' names.
struct ComponentTest {
    const char* Form;
    const char* ProgId;
    const char* Control;
    const char* Line;
    bool Suite;
};
// The position matters: hosts_ is built in this order, and do_ocxs pairs entry i with
// ControlFiles()[i]. A row added, removed or moved here needs the same change in that list, or a
// file is listed with another control's version.
const ComponentTest kTests[] = {
    {"fcomdlg32", com::kCommonDialogProgId, "CommonDialog1", "comdlg32", false},
    {"fximage", com::kImageBoxProgId, "ImageBox1", "csximage", false},
    {"fmsflexgrid", com::kFlexGridProgId, "MSFlexGrid1", "msflexgrid", false},
    {"ftreeview", com::kTreeViewProgId, "TreeView1", "treeview", false},
    {"fquillpad", com::kQuillPadProgId, "kPgn", "quillpad", true},
    {"fquillview", com::kQuillViewProgId, "kPgn", "quillview", true},
};

} // namespace

// Wires the menu and form events and makes one host per row of kTests. The hosts only store their
// names here; no component is created until a check asks for it.
fMain::fMain() : Form("fMain") {
    kList.SetFont(ui::NewFont("Courier New", 9.75f));
    const std::pair<ui::Menu*, const char*> captions[] = {
        {&mnuC, "&Check ..."},   {&mnuCC, "&Components"}, {&mnuCV, "&Versions"},
        {&mnuCF, "Chess &Font"}, {&mnuCL1, "-"},          {&mnuCX, "E&xit"},
        {&mnuH, "&Help"},        {&mnuHC, "&Contents"},   {&mnuHL1, "-"},
        {&mnuHA, "&About ..."}};
    for (auto& [item, caption] : captions)
        item->SetCaption(caption);
    mnuCC.OnClick = [this] { mnuCC_Click(); };
    mnuCV.OnClick = [this] { mnuCV_Click(); };
    mnuCF.OnClick = [this] { mnuCF_Click(); };
    mnuCX.OnClick = [this] { frame::Guarded(kObject, "mnuCX_Click", [&] { Unload(); }); };
    mnuHC.OnClick = [] {
        frame::Guarded(kObject, "mnuHC_Click", [] { frame::HelpObject().ShowAppContents(); });
    };
    mnuHA.OnClick = [this] { mnuHA_Click(); };
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    for (const ComponentTest& t : kTests)
        hosts_.push_back(std::make_unique<fcomponenthost>(t.Form, t.ProgId, t.Control, t.Suite));
}

fMain::~fMain() = default;

void fMain::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        SetCaption(std::string("Orvanta") + char(153) + " Validation Program");
        // The components come from the folder under check: the program folder.
        com::SetLibraryFolder(Globals::AppFolder);
        // A gap of five pixels in twips, 75 at 15 twips to the pixel; Form_Resize leaves it on all
        // four sides of the list.
        margin_ = 5 * Globals::TwipsPerPixelX;
        int16_t state = ui::vbNormal;
        const float sw = ui::Screen().Width(), sh = ui::Screen().Height();
        float l = 0, t = 0, w = 0, h = 0;
        // With no stored entry the restore is not even tried. The fallback is 60% of the screen,
        // centred: on a width of 20000 the window is 12000 wide with its left edge at 4000.
        if (!BGenUtil::IniRead("WindowStates", "fMain", "").empty() &&
            BGenUtil::RestoreWindowStateOf("fMain", sw, sh, state, l, t, w, h)) {
        } else {
            state = ui::vbNormal;
            w = 0.6f * sw;
            h = 0.6f * sh;
            l = (sw - w) / 2;
            t = (sh - h) / 2;
        }
        // Remembered before the window state is applied, so that a window that opens maximized and
        // is closed that way still saves its normal bounds.
        left_ = l, top_ = t, width_ = w, height_ = h;
        Move(l, t, w, h);
        SetWindowState(state);
        versions_ = read_flag("Versions");
        components_ = read_flag("Components");
        chess_font_ = read_flag("ChessFont");
    });
}

void fMain::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        const float w = ScaleWidth() - 2 * margin_, h = ScaleHeight() - 2 * margin_;
        // A minimized or very small window leaves no room inside the margins; the list then keeps
        // its last size instead of getting a negative one.
        if (w > 0 && h > 0) kList.Move(margin_, margin_, w, h);
    });
}

// Saves the flags and the window's place, then ends the program. Closing the window and the Exit
// command both come through here.
void fMain::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        frame::HelpObject().HelpExit();
        BGenUtil::IniWrite("Check", "Versions", versions_);
        BGenUtil::IniWrite("Check", "Components", components_);
        BGenUtil::IniWrite("Check", "ChessFont", chess_font_);
        // Written only once all three flags are set, whether in this run or an earlier one;
        // nothing here sets it back to false.
        if (versions_ && components_ && chess_font_) BGenUtil::IniWrite("Check", "All", true);
        const int16_t state = WindowState();
        // Bounds are taken from the window only in its normal state; otherwise the last known
        // normal ones are saved along with the current state.
        if (state == ui::vbNormal)
            left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
        BGenUtil::SaveWindowState(*this, state, int32_t(left_), int32_t(top_), int32_t(width_),
                                  int32_t(height_));
    });
    frame::EndProgram();
}

// The immediate repaint shows each line while the check is still running, since the menu handler
// does not return until the whole list is done.
void fMain::add_line(const std::string& line, bool repaint) {
    kList.AddItem(line);
    if (repaint) kList.Refresh();
}

void fMain::mnuCC_Click() {
    frame::Traced(kObject, "mnuCC_Click", [&] {
        check_components();
        // Records that the check was run, not that it passed: a component that fails gives a " -
        // failed" line and the flag is set all the same.
        components_ = true;
    });
}

void fMain::mnuCV_Click() {
    frame::Traced(kObject, "mnuCV_Click", [&] {
        check_versions();
        versions_ = true;
    });
}

void fMain::mnuCF_Click() {
    frame::Traced(kObject, "mnuCF_Click", [&] {
        frame::ffont test;
        // Zero is a pass. The outcome goes to global.ini either way, but a failed test leaves
        // chess_font_ as it was, so an earlier pass still counts.
        if (test.TestFont() == 0) {
            chess_font_ = true;
            BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
        } else {
            BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "0", "global.ini");
        }
    });
}

void fMain::mnuHA_Click() {
    frame::Traced(kObject, "mnuHA_Click", [&] {
        frame::fabout about;
        about.Show(ui::vbModal);
        // The modal Show returns when the dialog is dismissed, which may leave it loaded; it is
        // unloaded before the local object goes.
        if (about.Loaded()) about.Unload();
    });
}

void fMain::check_components() {
    frame::Traced(kObject, "check_components", [&] {
        ui::Screen().SetMousePointer(ui::vbHourglass);
        kList.Clear();
        for (size_t i = 0; i < hosts_.size(); ++i)
            do_component(*hosts_[i], kTests[i].Line);
        add_line("[end of list]");
        ui::Screen().SetMousePointer(ui::vbDefault);
    });
}

// A host that already holds its control reports ok at once, so a repeated check creates only those
// that failed before.
void fMain::do_component(fcomponenthost& host, const std::string& name) {
    add_line(name + (host.LoadHost() ? " - ok" : " - failed"));
}

void fMain::check_versions() {
    frame::Traced(kObject, "check_versions", [&] {
        kList.Clear();
        add_line("----- PROGRAMS -------------------");
        do_exes();
        add_line("----- ACTIVEX CONTROLS -----------");
        do_ocxs();
        add_line("----- DYNAMIC LINK LIBRARIES -----");
        do_dlls();
        add_line("----- END OF LIST ----------------");
    });
}

namespace {

// The error as a line of the listing names it ("Error 53 File not found: libsysaid.so").
std::string error_text(const kernel::RuntimeError& e) {
    return "Error " + std::to_string(e.Number) + " " + e.Description;
}

// A file's version as sysaid reads it, or the error that kept sysaid from reading it (the
// library missing or damaged), so that the listing goes on with the rest.
std::string listed_version(const std::string& file, bool formatted) {
    // Caught file by file, so the error takes the place of the version on that one line.
    try {
        const std::string version = file_version(BGenUtil::PathJoin(Globals::AppFolder, file));
        return formatted ? format_version(version) : version;
    } catch (const kernel::RuntimeError& e) {
        return error_text(e);
    }
}

} // namespace

void fMain::do_exes() {
    // A missing program is told apart from an unreadable one: the first is "not installed", the
    // second shows its error. Only program versions go through format_version.
    for (const ProgramRow& row : ProgramTable()) {
        const std::string path = BGenUtil::PathJoin(Globals::AppFolder, row.File);
        add_line(std::string(row.Title) + " - " +
                 (BGenUtil::FileExists(path) ? listed_version(row.File, true) : "not installed"));
    }
}

// The suite's two controls report their own version; the other files give theirs.
void fMain::do_ocxs() {
    for (size_t i = 0; i < ControlFiles().size(); ++i) {
        const ControlFile& file = ControlFiles()[i];
        std::string line = std::string(file.File) + " ";
        try {
            // If reading the version raises an error, line still holds just the file name and a
            // space, and the error text completes it.
            line +=
                kTests[i].Suite ? hosts_[i]->ControlVersion() : listed_version(file.File, false);
        } catch (const kernel::RuntimeError& e) {
            line += error_text(e);
        }
        add_line(line);
    }
}

void fMain::do_dlls() {
    for (const std::string& file : LibraryFiles())
        add_line(file + " " + listed_version(file, false), false);
    // The library lines are added without repainting, so the list is refreshed once for all of
    // them.
    kList.Refresh();
}

} // namespace validate
