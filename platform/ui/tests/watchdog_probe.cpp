// A window test that hangs where no event loop runs, waiting for a process it started
// that never ends, as a test whose forked child hangs does: ui_tests runs it with a short
// deadline and checks that its watchdog ends it and that process with it. The pid of the
// process goes to the file ORVANTA_WATCHDOG_PROBE names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

TEST(WatchdogProbe, WaitsForAProcessThatNeverEnds) {
    const char* file = std::getenv("ORVANTA_WATCHDOG_PROBE");
    if (!file) GTEST_SKIP() << "run by ui_tests";
    char sleep[] = "sleep", forever[] = "600";
    char* argv[] = {sleep, forever, nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawnp(&pid, "sleep", nullptr, nullptr, argv, environ), 0);
    std::ofstream(file) << pid << "\n";
    waitpid(pid, nullptr, 0);
}
