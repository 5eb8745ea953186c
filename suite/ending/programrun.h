// The real programs as processes on a private X display: each in a program folder of its
// own (links to the built one, settings files of the test's choosing), its windows
// awaited, keys pressed in them and its end awaited.
#pragma once

#include "suite/ending/xdisplay.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace endingtest {

using namespace std::chrono_literals;

struct Case {
    std::string program;
    std::string caption; // what the main window's title holds after "Orvanta"
    // Settings files that keep the first start's notices and introductions away.
    std::vector<std::pair<std::string, std::string>> settings;
    bool versionNotice = true; // the viewer gives none
    // The title of the window that the first start shows before the main window is used
    // (an introduction), when there is one.
    std::string introduction = {};
    // What the program's trace holds once its introduction and its main window have loaded
    // (the moments of a start on a platform without windows to see); empty where it does
    // not trace that.
    std::string introductionTraced = {}, mainTraced = {};
};

// The program's own settings file.
std::string SettingsFile(const Case& c);

void PrintTo(const Case& c, std::ostream* os);

// The ten programs.
const std::vector<Case>& Programs();
const Case& Program(const std::string& name);

// A program ends within a tenth of a second on a quiet machine and within a third under the
// sanitizers; the limit leaves room for a machine busy with many tests at once and still
// fails a lingering end.
constexpr auto kEndLimit = 10s;
constexpr auto kStartLimit = 120s;
// A step of a user's work (a box shown, a file saved) takes well under a second.
constexpr auto kStepLimit = 30s;

enum class Ending { CloseBox, Terminate };
const char* HowItEnds(Ending ending);

// The program folder of one run: the built program hard-linked (the program folder is the
// executable's), everything else but settings, traces and reports linked to.
class ProgramFolder {
public:
    // Without `noticeSeen` the first start's version notice is due.
    ProgramFolder(const Case& c, const std::string& run, bool noticeSeen = true);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    const std::filesystem::path& Exe() const { return exe_; }
    // The value of the first `key=` line of a settings file in the folder.
    std::string Setting(const std::string& file, const std::string& key) const;
    // Adds to (or makes) a file in the folder.
    void Write(const std::string& file, const std::string& text) const;
    std::filesystem::path Log() const { return dir_ / "output.log"; }
    std::string Output() const;

private:
    std::filesystem::path dir_, exe_;
};

// One run of the program of a folder on the display.
class ProgramRun {
public:
    ProgramRun(XDisplay& x, const ProgramFolder& folder, const std::vector<std::string>& args = {});
    // A run on the offscreen platform: no window to see, nor keys to press.
    explicit ProgramRun(const ProgramFolder& folder);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // A shown window whose title begins with `prefix` and holds `text` (other than `other`),
    // given the keyboard; 0 (and a failure) when none came within the limit or the program
    // ended first.
    xcb_window_t Await(const std::string& prefix, const std::string& text,
                       std::chrono::steady_clock::duration limit = kStartLimit,
                       xcb_window_t other = 0);
    // The same without failing when none came.
    xcb_window_t Find(const std::string& prefix, const std::string& text,
                      std::chrono::steady_clock::duration limit, xcb_window_t other = 0);
    // Presses the keys in the window, one after the other, each once the program has
    // handled the one before.
    void Keys(xcb_window_t window, const std::vector<std::string>& keys);
    void Type(xcb_window_t window, const std::string& text);
    // Presses a key that opens a menu (or a submenu), and waits until it shows.
    void KeyOpeningMenu(xcb_window_t window, const std::string& key);
    // A mouse click (see XDisplay::Click) and the close box, once handled.
    void Click(xcb_window_t window, int16_t x, int16_t y, uint8_t button);
    void Close(xcb_window_t window);
    // The window given the keyboard, once the program has handled what came before (the
    // focus among them).
    bool Focus(xcb_window_t window, std::chrono::steady_clock::duration limit = kStepLimit);
    // Waits until the window is no longer shown; fails when it stays.
    bool AwaitGone(xcb_window_t window, std::chrono::steady_clock::duration limit = kStepLimit);
    // Waits until `done` holds (a file the program writes, say); fails naming `what` when
    // it does not within the limit.
    bool AwaitState(const std::string& what, const std::function<bool()>& done,
                    std::chrono::steady_clock::duration limit = kStepLimit);
    // The lines of the program's trace files that hold `text` (the program traces with
    // "[Debug] Trace=1" in its settings).
    int TraceCount(const std::string& text) const;
    void Terminate();
    // The program ends with status 0 within the limit (else it is killed and the test fails).
    void ExpectEnd(const std::string& how);
    // The status once the process has ended within the limit; nullopt while it still runs.
    std::optional<int> WaitForEnd(std::chrono::steady_clock::duration limit);

private:
    // Once the program has handled what was sent to the window (unless that ended it).
    void settle(xcb_window_t window, const std::string& after);
    void start(const std::vector<std::string>& env, const std::vector<std::string>& args);

    XDisplay* x_;
    const ProgramFolder& folder_;
    pid_t pid_ = -1;
};

std::string Describe(int status);

} // namespace endingtest
