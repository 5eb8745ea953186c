// The real programs as processes on a private X display: each in a program folder of its
// own (links to the built one, settings files of the test's choosing), its windows
// awaited, keys pressed in them and its end awaited.
#pragma once

#include "suite/ending/xdisplay.h"

#include <chrono>
#include <filesystem>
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
};

void PrintTo(const Case& c, std::ostream* os);

// The ten programs.
const std::vector<Case>& Programs();
const Case& Program(const std::string& name);

// A program ends within a tenth of a second on a quiet machine and within a third under the
// sanitizers; the limit leaves room for a machine busy with many tests at once and still
// fails a lingering end.
constexpr auto kEndLimit = 10s;
constexpr auto kStartLimit = 120s;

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
    // Presses the keys in the window, one after the other, with the time a user takes.
    void Keys(xcb_window_t window, const std::vector<std::string>& keys);
    void Type(xcb_window_t window, const std::string& text);
    void Terminate();
    // The program ends with status 0 within the limit (else it is killed and the test fails).
    void ExpectEnd(const std::string& how);
    // The status once the process has ended within the limit; nullopt while it still runs.
    std::optional<int> WaitForEnd(std::chrono::steady_clock::duration limit);

private:
    XDisplay& x_;
    const ProgramFolder& folder_;
    pid_t pid_ = -1;
};

std::string Describe(int status);

} // namespace endingtest
