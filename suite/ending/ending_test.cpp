// The real programs, each in a program folder of its own (links to the built one) on a
// private X display: every one ends with status 0 soon after its main window is closed by
// its close box and when the system asks it to end (SIGTERM), and shows its message boxes on
// the screen.
#include "suite/ending/xdisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace endingtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Case {
    std::string program;
    std::string caption; // what the main window's title holds after "Orvanta"
    // Settings files that keep the first start's notices and introductions away.
    std::vector<std::pair<std::string, std::string>> settings;
    bool versionNotice = true; // the viewer gives none
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.program;
}

const Case kCases[] = {
    {"gamescribe", "Game and Book Editor", {}},
    {"hoardex",
     "Personal Game Library",
     {{"hoardex.ini", "[ShowTutorial]\nLibraryWindow=False\n"}}},
    {"gamelens", "PGN Viewer", {}, false},
    {"gamesieve", "PGN Scan Utility", {}},
    {"diagram", "Diagram Utility", {}},
    {"validate", "Validation Program", {{"validate.ini", "[Intro]\nShowIntro=False\n"}}},
    {"squarequiz", "Zivir Avizividir Edarur", {{"squarequiz.ini", "[bcapp]\nShowIntro=False\n"}}},
    {"patternquiz",
     "Pattern Recognition Drills",
     {{"patternquiz.ini", "[prapp]\nShowIntro=False\n"}}},
    {"notequiz", "Game Notation Drills", {{"notequiz.ini", "[gnapp]\nShowIntro=False\n"}}},
    {"annotrim", "CM10 Post-Analysis Program", {}},
};

// A program ends within a tenth of a second on a quiet machine and within a third under the
// sanitizers; the limit leaves room for a busy machine and still fails a lingering end.
constexpr auto kEndLimit = 3s;
constexpr auto kStartLimit = 120s;

enum class Ending { CloseBox, Terminate };

// The program folder of one run: the built program hard-linked (the program folder is the
// executable's), everything else but settings, traces and reports linked to.
class ProgramFolder {
public:
    // Without `noticeSeen` the first start's version notice is due.
    ProgramFolder(const Case& c, const std::string& run, bool noticeSeen = true) {
        fs::path bin = std::getenv("ORVANTA_BIN") ? std::getenv("ORVANTA_BIN") : "";
        dir_ = bin.parent_path() /
               ("ending-" + c.program + "-" + run + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const fs::directory_entry& e : fs::directory_iterator(bin)) {
            std::string name = e.path().filename().string(), ext = e.path().extension().string();
            if (ext == ".ini" || ext == ".trc" || ext == ".rpt" || ext == ".png" ||
                name == "crashlog.txt")
                continue;
            if (name == c.program) {
                std::error_code ec;
                fs::create_hard_link(e.path(), dir_ / name, ec);
                if (ec) fs::copy_file(e.path(), dir_ / name);
            } else {
                fs::create_symlink(e.path(), dir_ / name);
            }
        }
        write("global.ini",
              std::string(noticeSeen ? "[License]\nNoShowVersionWarning=True\n" : "") +
                  "[ChessFont]\nSeeTheQueen=1\n");
        for (const auto& [file, text] : c.settings)
            write(file, text);
        exe_ = dir_ / c.program;
    }
    ~ProgramFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& Exe() const { return exe_; }
    std::string Setting(const std::string& file, const std::string& key) const {
        std::ifstream in(dir_ / file);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
        }
        return {};
    }
    fs::path Log() const { return dir_ / "output.log"; }

private:
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / file) << text;
    }
    fs::path dir_, exe_;
};

pid_t launch(const ProgramFolder& folder, const std::string& display) {
    std::vector<std::string> env{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string exe = folder.Exe().string(), log = folder.Log().string();
    char* argv[] = {exe.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The status once the process has ended within the limit; nullopt while it still runs.
std::optional<int> wait_for_end(pid_t pid, std::chrono::steady_clock::duration limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

std::string describe(int status) {
    if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

std::string output(const ProgramFolder& folder) {
    std::ifstream in(folder.Log());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Waits for a shown window of the program; 0 (and the program ended) when none came.
xcb_window_t wait_for_window(XDisplay& x, pid_t pid, const ProgramFolder& folder,
                             const std::string& prefix, const std::string& caption) {
    xcb_window_t window = 0;
    std::optional<int> early;
    auto until = std::chrono::steady_clock::now() + kStartLimit;
    while (!window && !early && std::chrono::steady_clock::now() < until) {
        window = x.FindWindow(prefix, caption);
        if (!window) early = wait_for_end(pid, 100ms);
    }
    if (early)
        ADD_FAILURE() << "ended before '" << caption << "' showed, " << describe(*early) << "\n"
                      << output(folder);
    if (!window && !early) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ADD_FAILURE() << "no window '" << caption << "'\n" << output(folder);
    }
    return window;
}

// The program ends with status 0 within the limit (else it is killed).
void expect_end(pid_t pid, const ProgramFolder& folder, const std::string& how) {
    std::optional<int> status = wait_for_end(pid, kEndLimit);
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(status) << "still running after its " << how << "\n" << output(folder);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << describe(*status) << "\n"
                                                                 << output(folder);
}

class ProgramEnds : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramEnds, WithStatusZeroByItsCloseBoxAndOnSigterm) {
    const Case& c = GetParam();
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (Ending ending : {Ending::CloseBox, Ending::Terminate}) {
        const char* how = ending == Ending::CloseBox ? "close box" : "SIGTERM";
        SCOPED_TRACE(how);
        ProgramFolder folder(c, ending == Ending::CloseBox ? "close" : "term");
        pid_t pid = launch(folder, x.Name());
        ASSERT_GT(pid, 0);
        xcb_window_t window = wait_for_window(x, pid, folder, "Orvanta", c.caption);
        ASSERT_NE(window, 0u);
        // What the start-up does after showing the window runs to its end first.
        std::this_thread::sleep_for(1500ms);
        if (ending == Ending::CloseBox)
            x.Close(window);
        else
            kill(pid, SIGTERM);
        expect_end(pid, folder, how);
    }
}

// The first start's notice is a box on the screen, recorded as shown once it was closed; a
// SIGTERM while it is up ends the program all the same.
TEST_P(ProgramEnds, TheVersionNoticeIsABoxAndSigtermEndsTheProgramUnderIt) {
    const Case& c = GetParam();
    if (!c.versionNotice) GTEST_SKIP() << c.program << " gives no version notice";
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (Ending ending : {Ending::CloseBox, Ending::Terminate}) {
        const char* how = ending == Ending::CloseBox ? "close box" : "SIGTERM";
        SCOPED_TRACE(how);
        ProgramFolder folder(c, ending == Ending::CloseBox ? "notice" : "noticeterm", false);
        pid_t pid = launch(folder, x.Name());
        ASSERT_GT(pid, 0);
        xcb_window_t box = wait_for_window(x, pid, folder, "", "Check Your Version!");
        ASSERT_NE(box, 0u);
        EXPECT_EQ(folder.Setting("global.ini", "NoShowVersionWarning"), "");
        if (ending == Ending::Terminate) {
            kill(pid, SIGTERM);
            expect_end(pid, folder, how);
            continue;
        }
        x.Close(box);
        auto until = std::chrono::steady_clock::now() + 10s;
        while (folder.Setting("global.ini", "NoShowVersionWarning").empty() &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(50ms);
        EXPECT_EQ(folder.Setting("global.ini", "NoShowVersionWarning"), "True");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramEnds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest
