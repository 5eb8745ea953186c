/*
 * Runs one real program in a throwaway folder and watches it from outside, through its windows,
 * its settings and trace files and its wait status. A folder is prepared first, then a run spawns
 * the program in it with its output going to a log, and the tests wait for a window or a state
 * before they send anything. Waiting is polling against a deadline, and failures are recorded with
 * what is shown or logged. The process id is the shared state: it is positive only while there is
 * a child still to be reaped, and signals and waits depend on that.
 */
#include "suite/ending/programrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace endingtest {

namespace fs = std::filesystem;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// failure messages then name the program.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.program;
}

const std::vector<Case>& Programs() {
    // The entries are positional. The settings keep a program's introduction away, and the tests
    // clear them to bring it up. An empty introduction or trace text makes the tests leave that
    // moment out.
    static const std::vector<Case> cases = {
        {"gamescribe", "Game and Book Editor", {}, true, "", "", "fMain.Form_Load exits"},
        {"hoardex",
         "Personal Game Library",
         {{"hoardex.ini", "[ShowTutorial]\nLibraryWindow=False\nGameWindow=False\n"}},
         true,
         "Welcome to the Personal Game Library",
         "",
         "fMain.Form_Load exits"},
        {"gamelens", "PGN Viewer", {}, false, "", "", "fMain.Form_Load exits"},
        {"gamesieve", "PGN Scan Utility", {}, true, "", "", "fPgn.Form_Load exits"},
        {"diagram", "Diagram Utility", {}, true, "", "", "fMain.Form_Load exits"},
        {"validate",
         "Validation Program",
         {{"validate.ini", "[Intro]\nShowIntro=False\n"}},
         true,
         "Introduction",
         "fintro.Form_Load exits",
         "fMain.Form_Load exits"},
        {"squarequiz",
         "Zivir Avizividir Edarur",
         {{"squarequiz.ini", "[bcapp]\nShowIntro=False\n"}},
         true,
         "Welcome",
         "fintro.Form_Load exits",
         "fMDI.MDIForm_Load exits"},
        {"patternquiz",
         "Pattern Recognition Drills",
         {{"patternquiz.ini", "[prapp]\nShowIntro=False\n"}},
         true,
         "Welcome",
         "fintro.Form_Load exits",
         "fMDI.MDIForm_Load exits"},
        {"notequiz",
         "Game Notation Drills",
         {{"notequiz.ini", "[gnapp]\nShowIntro=False\n"}},
         true,
         "Welcome",
         "fintro.Form_Load exits",
         "fMDI.MDIForm_Load exits"},
        // It never traces.
        {"annotrim", "CM10 Post-Analysis Program", {}},
    };
    return cases;
}

std::string SettingsFile(const Case& c) {
    return (c.program == "gamescribe" ? std::string("editor") : c.program) + ".ini";
}

// An unknown name yields an empty Case instead of a failure. Both it and the table are static, so
// the reference stays valid.
const Case& Program(const std::string& name) {
    for (const Case& c : Programs())
        if (c.program == name) return c;
    static const Case none;
    return none;
}

const char* HowItEnds(Ending ending) {
    return ending == Ending::CloseBox ? "close box" : "SIGTERM";
}

ProgramFolder::ProgramFolder(const Case& c, const std::string& run, bool noticeSeen) {
    fs::path bin = std::getenv("ORVANTA_BIN") ? std::getenv("ORVANTA_BIN") : "";
    // For example "ending-hoardex-close-4711", beside the built folder. The process id keeps test
    // processes running at the same time apart; within one process the run name has to do that.
    dir_ =
        bin.parent_path() / ("ending-" + c.program + "-" + run + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const fs::directory_entry& e : fs::directory_iterator(bin)) {
        std::string name = e.path().filename().string(), ext = e.path().extension().string();
        // Settings, traces and other such files stay behind: through a link, a run would read and
        // change the built folder's own.
        if (ext == ".ini" || ext == ".trc" || ext == ".rpt" || ext == ".png" ||
            name == "crashlog.txt")
            continue;
        // The program itself must be a real file here, since following a symlink would lead back
        // to the built folder. A hard link can fail, across file systems for instance, and then a
        // copy serves.
        if (name == c.program) {
            std::error_code ec;
            fs::create_hard_link(e.path(), dir_ / name, ec);
            if (ec) fs::copy_file(e.path(), dir_ / name);
        } else {
            fs::create_symlink(e.path(), dir_ / name);
        }
    }
    Write("global.ini", std::string(noticeSeen ? "[License]\nNoShowVersionWarning=True\n" : "") +
                            "[ChessFont]\nSeeTheQueen=1\n");
    for (const auto& [file, text] : c.settings)
        Write(file, text);
    exe_ = dir_ / c.program;
}

// The error code overload keeps a failed removal from throwing out of the destructor. Tests
// declare the run after its folder, so the program is killed before its files go.
ProgramFolder::~ProgramFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// Sections are ignored and the first line starting with the key and "=" wins:
// "NoShowVersionWarning=True" gives "True". A missing file, a missing key and an empty value all
// give an empty string.
std::string ProgramFolder::Setting(const std::string& file, const std::string& key) const {
    std::ifstream in(dir_ / file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// Appends, creating the file if needed, so a test can add a section to settings the constructor
// wrote. The temporary stream closes at the end of the statement, which flushes the text before a
// program starts.
void ProgramFolder::Write(const std::string& file, const std::string& text) const {
    std::ofstream(dir_ / file, std::ios::app) << text;
}

std::string ProgramFolder::Output() const {
    std::stringstream s;
    s << std::ifstream(Log()).rdbuf();
    if (fs::exists(dir_ / "crashlog.txt"))
        s << "\ncrashlog.txt:\n" << std::ifstream(dir_ / "crashlog.txt").rdbuf();
    return s.str();
}

// Takes the raw status from waitpid, not an exit code: on Linux an exit with 3 arrives as 768 and
// reads "status 3", a SIGKILL reads "signal 9".
std::string Describe(int status) {
    if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

ProgramRun::ProgramRun(XDisplay& x, const ProgramFolder& folder,
                       const std::vector<std::string>& args)
    : x_(&x), folder_(folder) {
    start({"DISPLAY=" + x.Name(), "QT_QPA_PLATFORM=xcb"}, args);
}

// Without a display x_ stays null, so the methods that look for windows or send input must not be
// called on such a run.
ProgramRun::ProgramRun(const ProgramFolder& folder) : x_(nullptr), folder_(folder) {
    start({"QT_QPA_PLATFORM=offscreen"}, {});
}

void ProgramRun::start(const std::vector<std::string>& platform,
                       const std::vector<std::string>& args) {
    std::vector<std::string> env = platform;
    // The inherited values of these two variables are dropped, so the program sees no duplicates,
    // and an offscreen run gets no DISPLAY at all.
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(v);
    }
    // The pointers lead into the strings of env, so they are taken only once env has stopped
    // growing.
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{folder_.Exe().string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string log = folder_.Log().string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: stderr then joins stdout in the log, where the other order would leave
    // it on the test's own output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, words[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ProgramRun::~ProgramRun() {
    // The guard matters, as kill with -1 would signal every process the user may signal. The wait
    // after SIGKILL reaps the child, so no zombie is left.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

// Polls at least once, even with a zero limit. The status is handed out once: reaping frees the
// process id for reuse, so pid_ becomes -1 and later calls return nothing.
std::optional<int> ProgramRun::WaitForEnd(std::chrono::steady_clock::duration limit) {
    if (pid_ <= 0) return std::nullopt;
    auto until = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return status;
        }
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

// A zero limit still looks once, and a window found late still gets kStepLimit to take the
// keyboard. Finding none returns 0 without recording a failure; that is left to Await.
xcb_window_t ProgramRun::Find(const std::string& prefix, const std::string& text,
                              std::chrono::steady_clock::duration limit, xcb_window_t other) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0) {
        if (xcb_window_t w = x_->FindWindow(prefix, text, other)) {
            // Shown is not yet ready for keys: the program gives the window the keyboard
            // once it is up, as the last step of showing it.
            if (!Focus(w, std::max<std::chrono::steady_clock::duration>(
                              until - std::chrono::steady_clock::now(), kStepLimit)))
                return 0;
            return w;
        }
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

bool ProgramRun::Focus(xcb_window_t window, std::chrono::steady_clock::duration limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // As a click on its title bar gives it: the layer activates a window it shows within
    // the program, which does not always reach the X server.
    x_->Focus(window);
    while (x_->FocusedWindow() != window) {
        if (std::chrono::steady_clock::now() >= until || !x_->Shown(window)) {
            ADD_FAILURE() << "the window did not get the keyboard; shown: " << x_->Titles();
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    // Settling gets only what remains of the limit after the wait for the keyboard.
    if (!x_->Settle(window, until - std::chrono::steady_clock::now())) {
        ADD_FAILURE() << "the program did not answer in time";
        return false;
    }
    return true;
}

bool ProgramRun::AwaitGone(xcb_window_t window, std::chrono::steady_clock::duration limit) {
    return AwaitState(
        "the window gone", [&] { return !x_->Shown(window); }, limit);
}

bool ProgramRun::AwaitState(const std::string& what, const std::function<bool()>& done,
                            std::chrono::steady_clock::duration limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The state is tested before the deadline, so one already reached passes with any limit. The
    // callback runs every 20 ms and should change nothing.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until || pid_ <= 0) {
            ADD_FAILURE() << "not within the limit: " << what
                          << "; shown: " << (x_ ? x_->Titles() : std::string("(offscreen)")) << "\n"
                          << folder_.Output();
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Counts matching lines, not occurrences, over all trace files. Empty text matches every line, so
// 0 then means nothing has been traced yet.
int ProgramRun::TraceCount(const std::string& text) const {
    int n = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_.Dir())) {
        if (e.path().extension() != ".trc") continue;
        std::ifstream in(e.path());
        std::string line;
        while (std::getline(in, line))
            if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

xcb_window_t ProgramRun::Await(const std::string& prefix, const std::string& text,
                               std::chrono::steady_clock::duration limit, xcb_window_t other) {
    xcb_window_t w = 0;
    auto until = std::chrono::steady_clock::now() + limit;
    std::optional<int> early;
    // Single looks alternate with short waits for the end, so a program that dies early is
    // reported at once with its status instead of using up the limit.
    while (!w && !early && std::chrono::steady_clock::now() < until) {
        w = Find(prefix, text, 0s, other);
        if (!w) early = WaitForEnd(100ms);
    }
    if (early)
        ADD_FAILURE() << "ended before '" << text << "' showed, " << Describe(*early) << "\n"
                      << folder_.Output();
    else if (!w)
        ADD_FAILURE() << "no window '" << text << "' among " << x_->Titles() << "\n"
                      << folder_.Output();
    return w;
}

void ProgramRun::settle(xcb_window_t window, const std::string& after) {
    if (x_->Settle(window, kStepLimit)) return;
    // What was sent may have ended the window, or the program.
    siginfo_t info{};
    const bool ended =
        pid_ <= 0 ||
        (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_);
    if (!ended && x_->Shown(window))
        ADD_FAILURE() << "no answer after " << after << "\n" << folder_.Output();
}

void ProgramRun::Keys(xcb_window_t window, const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
        x_->Key(window, k);
        settle(window, "the key " + k);
    }
}

void ProgramRun::KeyOpeningMenu(xcb_window_t window, const std::string& key) {
    // Counted before the key is sent; a menu that opened quickly would otherwise be in the count
    // already, and the wait for one more would fail.
    const int before = x_->ShownCount();
    x_->Key(window, key);
    AwaitState("a menu opened by " + key, [&] { return x_->ShownCount() > before; });
    settle(window, "the key " + key);
}

void ProgramRun::Type(xcb_window_t window, const std::string& text) {
    x_->Type(window, text);
    settle(window, "typing " + text);
}

void ProgramRun::Click(xcb_window_t window, int16_t x, int16_t y, uint8_t button) {
    x_->Click(window, x, y, button);
    settle(window, "a click");
}

void ProgramRun::Close(xcb_window_t window) {
    x_->Close(window);
    settle(window, "the close box");
}

void ProgramRun::Terminate() {
    if (pid_ > 0) kill(pid_, SIGTERM);
}

void ProgramRun::ExpectEnd(const std::string& how) {
    std::optional<int> status = WaitForEnd(kEndLimit);
    // Death by the SIGTERM itself fails below as "signal 15": the program has to catch it and exit
    // with 0. If it is still running, this returns to the caller and the destructor kills it.
    ASSERT_TRUE(status) << "still running after its " << how << "\n" << folder_.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Describe(*status) << "\n"
                                                                 << folder_.Output();
}

} // namespace endingtest
