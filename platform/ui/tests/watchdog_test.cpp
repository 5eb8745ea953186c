// The watchdog of the window tests ends a test that hangs where no event loop runs, and
// every process the test started with it (watchdog_probe.cpp): none is left to keep the
// output pipe of the test's runner open.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool running(pid_t pid) {
    // A zombie is no longer running: its parent ended without waiting for it.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    return stat >> pidText >> name >> state && state != "Z";
}

TEST(Watchdog, EndsAHangingTestAndEveryProcessItStarted) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("probe-" + std::to_string(getpid()));
    std::filesystem::remove(file);
    std::vector<std::string> env{"ORVANTA_TEST_DEADLINE=1",
                                 "ORVANTA_WATCHDOG_PROBE=" + file.string()};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVANTA_TEST_DEADLINE=", 0) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    char program[] = WATCHDOG_PROBE_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t probe = -1;
    ASSERT_EQ(posix_spawn(&probe, program, nullptr, nullptr, argv, envp.data()), 0);
    // The deadline, the grace after it, and room for a busy machine.
    const auto until = std::chrono::steady_clock::now() + 50s;
    int status = 0;
    bool ended = false;
    while (!(ended = waitpid(probe, &status, WNOHANG) == probe) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    if (!ended) {
        kill(probe, SIGKILL);
        waitpid(probe, nullptr, 0);
    }
    pid_t child = 0;
    std::ifstream(file) >> child;
    std::filesystem::remove(file);
    ASSERT_TRUE(ended) << "the watchdog did not end the test";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    ASSERT_GT(child, 0);
    const auto gone = std::chrono::steady_clock::now() + 10s;
    while (running(child) && std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(running(child)) << "the process the test started lives on";
    if (running(child)) kill(child, SIGKILL);
}

} // namespace
