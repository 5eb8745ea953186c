#include "suite/tests/views.h"

#include "common/globals.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "ui/app.h"
#include "ui/font.h"
#include "ui/screenprompts.h"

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

class Looker {
public:
    explicit Looker(const View& view) : view_(view) {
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
        faults_ = SettledFaults(*shown);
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
    std::set<ui::Form*> before_;
    std::vector<std::string> faults_;
    bool done_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace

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
