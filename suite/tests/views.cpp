#include "suite/tests/views.h"

#include "common/globals.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "help/help.h"
#include "ui/app.h"
#include "ui/font.h"
#include "ui/screenprompts.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <unistd.h>

namespace views {

namespace fs = std::filesystem;

namespace {

// Where a picture of a window goes (on a real display only).
void SavePicture(const ui::Picture& picture, const std::string& name) {
    if (!ui::test::OnRealDisplay()) return;
    fs::path dir = ::testing::TempDir();
    if (const char* bin = std::getenv("ORVANTA_BIN")) dir = fs::path(bin).parent_path();
    fs::create_directories(dir / "views");
    ui::test::SavePng(picture, (dir / "views" / (name + ".png")).string());
}

// The faults of a window as the window system settles it: on a real display a window just
// shown may still be placed and sized by the window manager (a box first shows at a small
// default size), so faults count only once they hold for a while.
std::vector<std::string> Settled(const std::function<std::vector<std::string>()>& faultsNow) {
    std::vector<std::string> faults = faultsNow();
    for (int i = 0; !faults.empty() && ui::test::OnRealDisplay() && i < 40; ++i) {
        ui::test::Wait(50);
        faults = faultsNow();
    }
    return faults;
}

std::vector<std::string> SettledFaults(const ui::Form& form) {
    return Settled([&form] { return ui::test::ViewFaults(form); });
}

using FormCheck = std::function<std::vector<std::string>(const ui::Form&)>;

class Looker {
public:
    explicit Looker(const View& view, FormCheck check = SettledFaults)
        : view_(view), check_(std::move(check)) {
        for (ui::Form* f : ui::Forms())
            if (f->Visible()) before_.insert(f);
    }

    std::vector<std::string> Run() {
        if (view_.kind == Kind::Itself) {
            view_.open();
            return {};
        }
        // A busy machine may take seconds to show a window.
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        arm();
        view_.open();
        while (!done_ && std::chrono::steady_clock::now() < deadline_)
            ui::test::Wait(10);
        if (!done_) {
            std::string shown;
            for (ui::Form* f : ui::Forms())
                if (f->Visible()) shown += " " + f->Name();
            faults_.push_back("no window was shown (shown:" + shown + ")");
        }
        // What the view opened goes.
        for (ui::Form* f : std::vector<ui::Form*>(ui::Forms()))
            if (!before_.count(f) && f->Loaded()) f->Unload();
        return faults_;
    }

private:
    void arm() {
        ui::test::Post([this] { look(); });
    }

    void look() {
        if (done_) return;
        if (view_.kind == Kind::MessageBox) {
            if (!ui::test::DialogShown()) return retry();
            faults_ = Settled(ui::test::DialogFaults);
            SavePicture(ui::test::DialogPicture(), view_.name);
            ui::test::CloseDialog();
            done_ = true;
            return;
        }
        // The newest window shown, a modal one before one it was opened from.
        ui::Form* shown = nullptr;
        for (ui::Form* f : ui::Forms())
            if (f->Visible() && !before_.count(f) && (!view_.form || f->Name() == view_.form) &&
                (!shown || f->IsModal() || !shown->IsModal()))
                shown = f;
        if (!shown) return retry();
        faults_ = check_(*shown);
        SavePicture(ui::test::WindowPicture(*shown), view_.name);
        done_ = true;
        shown->Hide();
    }

    void retry() {
        if (std::chrono::steady_clock::now() < deadline_) {
            ui::test::Wait(10);
            arm();
        }
    }

    const View& view_;
    FormCheck check_;
    std::set<ui::Form*> before_;
    std::vector<std::string> faults_;
    bool done_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

bool Holds(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// What a modal window asks of the window manager and what the manager offers: never a
// minimise, and the maximise and sizable border its design gives.
FormCheck ModalFrameFaults(const ModalFrame& frame) {
    return [frame](const ui::Form& form) {
        std::vector<std::string> offered, asked;
        // The manager sets what it allows once it has framed the window.
        for (int i = 0; i < 100 && offered.empty() && ui::test::OnRealDisplay(); ++i) {
            ui::test::Wait(20);
            offered = ui::test::WindowActions(form);
        }
        std::vector<std::string> faults;
        if (offered.empty()) return faults;
        asked = ui::test::AskedActions(form);
        if (asked.empty() || Holds(asked, "MINIMIZE"))
            faults.push_back("the window asks for its minimise");
        if (Holds(offered, "MAXIMIZE_HORZ") != frame.maximise)
            faults.push_back(frame.maximise ? "the window manager offers no maximise"
                                            : "the window manager offers a maximise");
        if (Holds(offered, "RESIZE") != frame.resize)
            faults.push_back(frame.resize ? "the window manager offers no resizing"
                                          : "the window manager offers resizing");
        return faults;
    };
}

// Presses the Help button of each window that a view opens (a modal one, or one with the
// button) and looks at the help; then closes the window as its Apply or OK button does (a window
// without them is hidden), so that what opened it goes on.
class HelpLooker {
public:
    explicit HelpLooker(const HelpView& view) : view_(view) {
        for (ui::Form* f : ui::Forms())
            if (f->Visible()) before_.insert(f);
    }

    std::vector<std::string> Run() {
        auto stopped = std::make_shared<bool>(false);
        arm(stopped);
        view_.open();
        *stopped = true;
        if (!looked_) faults_.push_back("no modal window with its Help button was shown");
        help::WinHelp("", help::HELP_QUIT);
        return faults_;
    }

private:
    void arm(const std::shared_ptr<bool>& stopped) {
        ui::test::Post([this, stopped] {
            if (*stopped) return;
            look();
            ui::test::Wait(10);
            arm(stopped);
        });
    }

    ui::Control* named(ui::Form& form, const std::string& name, int16_t index) const {
        for (ui::Control* c : form.Controls())
            if (c->Name() == name && (index < 0 || c->Index() == index)) return c;
        return nullptr;
    }

    // The window to look at: the newest modal one, else the newest with the Help button.
    ui::Form* newest() const {
        ui::Form* modal = nullptr;
        ui::Form* withHelp = nullptr;
        for (ui::Form* f : ui::Forms()) {
            if (!f->Visible() || before_.count(f)) continue;
            if (f->IsModal()) modal = f;
            if (named(*f, view_.button, view_.index)) withHelp = f;
        }
        return modal ? modal : withHelp;
    }

    void look() {
        ui::Form* shown = newest();
        if (!shown) return; // one looked at is hidden, so a window shown again is new
        if (ui::Control* help = named(*shown, view_.button, view_.index);
            help && help->Visible() && help->Enabled()) {
            looked_ = true;
            const bool modal = shown->IsModal();
            ui::test::Click(*help);
            // A busy machine may take seconds to show and activate a window.
            for (int i = 0; i < 1000 && (!help::HelpWindowVisible() ||
                                         ui::test::ActiveTitle() != help::HelpWindowTitle());
                 ++i)
                ui::test::Wait(10);
            for (const std::string& fault : check(*shown, modal))
                faults_.push_back(shown->Caption() + ": " + fault);
            help::WinHelp("", help::HELP_QUIT);
        }
        if (ui::Control* apply = named(*shown, "kApplyButton", -1))
            ui::test::Click(*apply);
        else if (ui::Control* ok = named(*shown, "kOKButton", -1))
            ui::test::Click(*ok);
        if (shown->Visible()) shown->Hide();
    }

    static std::vector<std::string> check(const ui::Form& window, bool modal) {
        const std::string title = help::HelpWindowTitle();
        if (!help::HelpWindowVisible()) return {"Help shows no help window"};
        std::vector<std::string> faults;
        if (ui::test::ActiveTitle() != title)
            faults.push_back("the help window does not take the keyboard (\"" +
                             ui::test::ActiveTitle() + "\" does)");
        if (modal && !window.IsModal()) faults.push_back("the window is no longer modal");
        // The keys go where the keyboard goes: a real key on a real display.
        ui::test::TypedKey(ui::vbKeyA, ui::vbCtrlMask);
        if (help::HelpWindowSelection().empty())
            faults.push_back("a key typed does not reach the help window");
        if (!ui::test::OnRealDisplay()) return faults;
        std::vector<std::string> stacked;
        for (int i = 0; i < 100; ++i) {
            stacked = ui::test::StackedTitles();
            auto help = std::find(stacked.begin(), stacked.end(), title);
            auto asker = std::find(stacked.begin(), stacked.end(), window.Caption());
            if (help != stacked.end() && asker != stacked.end() && help > asker) return faults;
            ui::test::Wait(20);
        }
        std::string order;
        for (const std::string& t : stacked)
            order += " \"" + t + "\"";
        faults.push_back("the help window is not above its window (bottom to top:" + order + ")");
        return faults;
    }

    const HelpView& view_;
    std::set<ui::Form*> before_;
    std::vector<std::string> faults_;
    bool looked_ = false;
};

} // namespace

void CheckHelpOfEvery(const std::vector<HelpView>& table) {
    for (const HelpView& view : table) {
        HelpLooker looker(view);
        for (const std::string& fault : looker.Run())
            ADD_FAILURE() << view.name << " Help: " << fault;
    }
}

void Look(const std::string& name, const ui::Form& form) {
    ui::DoEvents();
    for (const std::string& fault : SettledFaults(form))
        ADD_FAILURE() << name << ": " << fault;
    SavePicture(ui::test::WindowPicture(form), name);
}

bool OthersShown(const ui::Form& window) {
    for (ui::Form* f : ui::Forms())
        if (f != &window && f->Visible()) return true;
    return false;
}

void WhenShown(ui::Form& form, std::function<void()> steps) {
    ui::test::Post([&form, steps] {
        if (form.Visible())
            steps();
        else
            WhenShown(form, steps);
    });
}

void CheckEvery(const std::vector<View>& table) {
    for (const View& view : table) {
        Looker looker(view);
        for (const std::string& fault : looker.Run())
            ADD_FAILURE() << view.name << ": " << fault;
    }
}

void CheckEveryModalFrame(const std::vector<ModalFrame>& table) {
    for (const ModalFrame& frame : table) {
        Looker looker(frame.view, ModalFrameFaults(frame));
        for (const std::string& fault : looker.Run())
            ADD_FAILURE() << frame.view.name << ": " << fault;
    }
}

std::function<void()> Message(std::string text, int32_t buttons, std::string title) {
    return [=] {
        kernel::ScopedPrompts screen(ui::ScreenPrompts());
        kernel::MsgBox(text, buttons, title);
    };
}

void EveryWindow::SetUp() {
    ui::StartApp();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        ui::AddFontFile((fs::path(bin) / "casefont.ttf").string());
    dir = fs::path(::testing::TempDir()) / ("views_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The libraries of the program folder, which a window may create its components from
    // (validate's take them from the folder it checks, the program folder).
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        for (const fs::directory_entry& e : fs::directory_iterator(bin))
            if (e.path().extension() == ".so") {
                std::error_code ec;
                fs::create_symlink(e.path(), dir / e.path().filename(), ec);
            }
    // The help files of the program folder, which Help opens from the folder.
    if (const char* bin = std::getenv("ORVANTA_BIN")) {
        std::error_code ec;
        fs::create_directory_symlink(fs::path(bin) / "help", dir / "help", ec);
    }
    savedIni_ = Globals::IniFile;
    savedFolder_ = Globals::AppFolder;
    Globals::IniFile = (dir / "settings.ini").string();
    Globals::AppFolder = dir.string();
    Globals::AlwaysOnTop = false;
    frame::SetHelpObject(frame::cwinhelp("editor"));
    savedEnd_ = frame::EndProgram;
    frame::EndProgram = [] {};
}

void EveryWindow::TearDown() {
    frame::EndProgram = savedEnd_;
    Globals::IniFile = savedIni_;
    Globals::AppFolder = savedFolder_;
    fs::remove_all(dir);
}

void EveryWindow::Settings(const std::string& text) {
    std::ofstream(Globals::IniFile) << text;
}

} // namespace views
