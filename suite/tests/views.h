// Looking at the windows of the suite as a user does: a table of windows, each opened in
// turn and checked once it is up (ui::test::ViewFaults, DialogFaults); on a real display a
// picture of each is saved in "views/" beside the program folder. The editor's and the
// viewer's controls cannot share a process, so their programs' windows fill two tables.
#pragma once

#include "common/globals.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace views {

// How a window of the table is found once open shows it: the newest shown form, the
// message box, or a main window that open looks at itself in each of its modes (Look).
enum class Kind { Form, MessageBox, Itself };

// A window of the table: what opens it, and the name of its form when open shows other
// windows first. A modal window is checked from its own event loop.
struct View {
    const char* name;
    std::function<void()> open;
    Kind kind = Kind::Form;
    const char* form = nullptr;
};

// Checks a shown form now, and keeps its picture.
void Look(const std::string& name, const ui::Form& form);
// Whether a window besides this one is shown.
bool OthersShown(const ui::Form& window);
// Runs the steps from the form's event loop once it is shown.
void WhenShown(ui::Form& form, std::function<void()> steps);

// Opens each window of the table in turn; each fault is a test failure.
void CheckEvery(const std::vector<View>& table);
// A modal window and the frame its design gives it.
struct ModalFrame {
    View view;
    bool maximise, resize;
};
// Opens each window of the table in turn and checks its frame on a real display: it asks
// the window manager for no minimise while it is modal, and the manager offers the
// maximise and the resizing of its design.
void CheckEveryModalFrame(const std::vector<ModalFrame>& table);

// Shows a form of its own (its Load runs first); one shown modeless is kept until it has
// been looked at.
template <class F, class... Args>
std::function<void()> Shown(std::function<void(F&)> show, Args... args) {
    return [show, args...] {
        F form(args...);
        show(form);
        for (int i = 0; i < 300 && form.Visible(); ++i)
            ui::test::Wait(10);
    };
}
template <class F> std::function<void()> Shown() {
    return Shown<F>([](F& f) { f.Show(); });
}

// A window opened from a main window of its own (shown first), as its command opens it; one
// shown modeless is kept until it has been looked at.
template <class M, class... Args>
std::function<void()> From(std::function<void(M&)> command, Args... args) {
    return [=] {
        M window(args...);
        window.Show();
        ui::DoEvents();
        command(window);
        for (int i = 0; i < 300 && OthersShown(window); ++i)
            ui::test::Wait(10);
        window.Unload();
    };
}

// A program's main window, looked at in each of its modes (none: as it opens).
template <class M, class... Args>
std::function<void()> MainWindow(std::string program, std::vector<int32_t> modes, Args&... args) {
    return [=, &args...] {
        M window(args...);
        window.Show();
        ui::DoEvents();
        if constexpr (requires { window.Let_WindowMode(0); })
            for (int32_t mode : modes) {
                window.Let_WindowMode(mode);
                Look(program + " mode " + std::to_string(mode), window);
            }
        if (modes.empty()) Look(program, window);
        window.Unload();
    };
}

// The program's main window on a game opened from its command line, the move it names
// selected in the move list.
template <class M> void LookAtAGame(const std::string& name, const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "game.pgn";
    std::ofstream(file) << "[Event \"Club\"]\r\n[White \"Anna\"]\r\n[Black \"Boris\"]\r\n"
                           "[Result \"*\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 *\r\n";
    M window;
    window.Show();
    ui::DoEvents();
    Globals::CommandFile = file.string();
    Globals::CommandMove = "W3";
    window.DoCommand();
    Globals::CommandFile.clear();
    Globals::CommandMove.clear();
    Look(name, window);
    window.Unload();
}

// Windows with a Help button, opened as the program opens them: the Help button of each
// form open shows is found by name (and index, for an element of an array).
struct HelpView {
    const char* name;
    std::function<void()> open;
    const char* button = "kHelpButton";
    int16_t index = -1;
};
// Runs each open of the table, presses the Help button of every window it shows (each modal
// one, or one with the button) and checks that the help can be read: shown, taking the
// keyboard while a modal window stays modal, and (on a real display) stacked above its
// window; then closes the window as its Apply or OK button does. Each fault is a test
// failure.
void CheckHelpOfEvery(const std::vector<HelpView>& table);

// A message box as the programs ask it, on the screen.
std::function<void()> Message(std::string text, int32_t buttons, std::string title);

// A program folder of its own (settings, help), scripted prompts, the suite's chess font.
class EveryWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the settings file (the first-use hints and warnings switched off).
    void Settings(const std::string& text);

    std::filesystem::path dir;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};

private:
    std::string savedIni_, savedFolder_;
    std::function<void()> savedEnd_;
};

} // namespace views
