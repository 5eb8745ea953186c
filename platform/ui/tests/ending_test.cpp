// The system's request to end (SIGTERM) under every box and modal window of the layer, over
// a dialog that the main window frees as it unloads: the program ends with status 0 and
// writes what it keeps once; where it holds unsaved work it asks, and a second request under
// that question ends it without writing anything. Each run is a program of its own
// (endunder.cpp), on the display of the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A start takes a fraction of a second; the bounds leave room for a machine busy with many
// tests at once.
constexpr auto kUpLimit = 30s;
constexpr auto kEndLimit = 10s;

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string describe(int status) {
    if (WIFEXITED(status)) return "status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

class HelperRun {
public:
    HelperRun(const fs::path& dir, const std::vector<std::string>& args)
        : log_(dir / "stderr.log") {
        std::vector<std::string> words{ENDUNDER_PROGRAM};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, words[0].c_str(), &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~HelperRun() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }
    HelperRun(const HelperRun&) = delete;
    HelperRun& operator=(const HelperRun&) = delete;

    bool Started() const { return pid_ > 0; }
    // Waits, within the bound, until the program says the window of that title is up.
    bool AwaitUp(const std::string& title) {
        const std::string line = "up " + title + "\n";
        const auto until = Clock::now() + kUpLimit;
        while (said_.find(line) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, int(left.count())) <= 0) return false;
            char buffer[256];
            const ssize_t n = read(out_, buffer, sizeof buffer);
            if (n <= 0) return false; // it ended
            said_.append(buffer, size_t(n));
        }
        return true;
    }
    void Terminate() { kill(pid_, SIGTERM); }
    std::optional<int> WaitForEnd() {
        const auto until = Clock::now() + kEndLimit;
        do {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
            std::this_thread::sleep_for(10ms);
        } while (Clock::now() < until);
        return std::nullopt;
    }
    std::string Said() const { return said_ + text_of(log_); }

private:
    fs::path log_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string said_;
};

struct Box {
    const char* name;
    const char* title; // the window the box comes up as
};

const Box kBoxes[] = {
    {"ok", "Box"},          {"okcancel", "Box"},  {"abortretryignore", "Box"},
    {"yesnocancel", "Box"}, {"yesno", "Box"},     {"retrycancel", "Box"},
    {"input", "Input"},     {"open", "Choose"},   {"save", "Choose"},
    {"color", "Colour"},    {"font", "Typeface"}, {"modal", "Modal"},
    {"dialog", "Dialog"},   {"start", "Start"},
};

class EndUnderABox : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("endunder-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(EndUnderABox, SigtermEndsTheProgramWithStatusZeroAndItsUnloadWritesOnce) {
    for (const Box& box : kBoxes)
        for (bool endInUnload : {false, true}) {
            SCOPED_TRACE(std::string(box.name) + (endInUnload ? ", ended by its Unload" : ""));
            const fs::path record = dir_ / "record.txt";
            fs::remove(record);
            std::vector<std::string> args{box.name, record.string()};
            if (endInUnload) args.push_back("--end-in-unload");
            HelperRun run(dir_, args);
            ASSERT_TRUE(run.Started());
            ASSERT_TRUE(run.AwaitUp(box.title)) << run.Said();
            run.Terminate();
            std::optional<int> status = run.WaitForEnd();
            ASSERT_TRUE(status) << "still running\n" << run.Said();
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
                << describe(*status) << "\n"
                << run.Said();
            EXPECT_EQ(text_of(record), "unloaded\n");
        }
}

// Unsaved work: the request asks as the close box does; a second request under that
// question ends the program at once, and the work file and the record stay as they were.
TEST_F(EndUnderABox, UnsavedWorkIsAskedForAndASecondSigtermUnderTheQuestionWritesNothing) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.name);
        const fs::path record = dir_ / "record.txt", work = dir_ / "work.txt";
        fs::remove(record);
        std::ofstream(work) << "the user's own\n";
        HelperRun run(dir_,
                      {box.name, record.string(), "--end-in-unload", "--unsaved", work.string()});
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(run.AwaitUp(box.title)) << run.Said();
        run.Terminate();
        ASSERT_TRUE(run.AwaitUp("Save")) << "not asked\n" << run.Said();
        run.Terminate();
        std::optional<int> status = run.WaitForEnd();
        ASSERT_TRUE(status) << "still running\n" << run.Said();
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << describe(*status) << "\n"
                                                                     << run.Said();
        EXPECT_EQ(text_of(work), "the user's own\n");
        EXPECT_FALSE(fs::exists(record));
    }
}

} // namespace
