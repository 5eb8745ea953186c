// A deadline for every test that opens windows, linked into each of them
// (cmake/OrvantaTargets.cmake). A test still running after a minute, well inside ctest's
// timeout, has the stacks of its threads printed, fails naming the windows it left open,
// and has those closed, so that the modal loops it waits in end and it runs to its end. One
// that still does not end (no event loop runs) is ended with a failing status, and every
// process it started with it.
#include "ui/form.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <execinfo.h>
#include <mutex>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// ORVANTA_TEST_DEADLINE (seconds) stands in for the minute: orvanta_test's DEADLINE for the
// tests whose cases run longer.
std::chrono::seconds deadline() {
    if (const char* s = std::getenv("ORVANTA_TEST_DEADLINE"))
        if (int n = std::atoi(s); n > 0) return std::chrono::seconds(n);
    return std::chrono::seconds(60);
}
// How long a test has after its windows are closed before it is ended.
constexpr std::chrono::seconds kGrace{20};

const int kStackSignal = SIGRTMIN + 7;
std::atomic<bool> stackDone{false};

void printStack(int) {
    void* frames[64];
    const int n = backtrace(frames, 64);
    char head[64];
    const int len = std::snprintf(head, sizeof head, "--- thread %ld\n", long(syscall(SYS_gettid)));
    if (len > 0) (void)!write(STDERR_FILENO, head, size_t(len));
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    stackDone = true;
}

// Each thread of the process prints its stack in turn (but the watchdog's own).
void printStacks() {
    const pid_t self = pid_t(syscall(SYS_gettid));
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return;
    while (dirent* e = readdir(tasks)) {
        const pid_t tid = std::atoi(e->d_name);
        if (tid <= 0 || tid == self) continue;
        stackDone = false;
        if (syscall(SYS_tgkill, getpid(), tid, kStackSignal) != 0) continue;
        for (int i = 0; i < 200 && !stackDone; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    closedir(tasks);
}

// What the screen shows, one window a line, and each closed: a dialog answers Cancel, a form
// hides, which ends the modal loop it was shown in.
std::string closeWindows() {
    std::string shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        shown += std::string("\n  ") + w->metaObject()->className() + " \"" +
                 w->windowTitle().toStdString() + "\"" + (w->isModal() ? " (modal)" : "");
    }
    for (QWidget* w = QApplication::activeModalWidget(); w; w = QApplication::activeModalWidget()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog) break;
        dialog->done(QDialog::Rejected);
        if (dialog->isVisible()) dialog->hide();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    for (ui::Form* f : ui::Forms())
        if (f->Visible()) f->Hide();
    return shown.empty() ? std::string("\n  none") : shown;
}

// Every other process of the test's process group (what it started, and what they started):
// none may outlive the test and keep the output pipe of its runner open.
void endGroup() {
    const pid_t self = getpid();
    if (getpgrp() != self) return; // not a group of its own: the runner's
    for (int round = 0; round < 3; ++round) {
        DIR* procs = opendir("/proc");
        if (!procs) return;
        while (dirent* e = readdir(procs)) {
            const pid_t pid = std::atoi(e->d_name);
            if (pid <= 0 || pid == self) continue;
            if (getpgid(pid) == self) kill(pid, SIGKILL);
        }
        closedir(procs);
    }
}

// The watch over the test that runs: its own thread, waiting for the test's deadline.
// Never destroyed, as the thread waits on it until the process ends.
class Watch {
public:
    Watch() {
        // The test leads a process group of its own, so that what it starts can be ended
        // with it (a test run by a terminal's shell or a runner shares theirs).
        if (getpgrp() != getpid()) setpgid(0, 0);
        struct sigaction sa {};
        sa.sa_handler = printStack;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        sigaction(kStackSignal, &sa, nullptr);
        void* warm[1];
        backtrace(warm, 1); // loads what backtrace needs before any signal handler calls it
        std::thread([this] { watch(); }).detach();
    }

    void start(std::string name) {
        std::lock_guard lock(mutex_);
        name_ = std::move(name);
        due_ = Clock::now() + deadline();
        running_ = true;
        changed_.notify_all();
    }
    void end() {
        delete closer_; // the next test's windows are its own
        std::lock_guard lock(mutex_);
        running_ = false;
        changed_.notify_all();
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return running_; });
            const Clock::time_point due = due_;
            if (changed_.wait_until(lock, due, [this, due] { return !running_ || due_ != due; }))
                continue;
            const std::string name = name_;
            lock.unlock();
            expire(name);
            lock.lock();
            if (changed_.wait_for(lock, kGrace, [this, due] { return !running_ || due_ != due; }))
                continue;
            std::fprintf(stderr, "watchdog: %s did not end after its windows were closed\n",
                         name.c_str());
            std::fflush(nullptr);
            endGroup();
            std::_Exit(1);
        }
    }

    void expire(const std::string& name) {
        std::fprintf(stderr, "watchdog: %s still runs after %lld s; the stacks:\n", name.c_str(),
                     static_cast<long long>(deadline().count()));
        printStacks();
        std::fflush(stderr);
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // Runs in the event loop the test waits in, as often as a modal window comes up anew.
        QMetaObject::invokeMethod(
            app,
            [this] {
                ADD_FAILURE() << "The test did not end within " << deadline().count()
                              << " s; windows shown:" << closeWindows();
                closer_ = new QTimer(QCoreApplication::instance());
                QObject::connect(closer_, &QTimer::timeout, [] { closeWindows(); });
                closer_->start(500);
            },
            Qt::QueuedConnection);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string name_;
    Clock::time_point due_{};
    bool running_ = false;
    QPointer<QTimer> closer_; // on the main thread only
};

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        watch_.start(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { watch_.end(); }

private:
    Watch& watch_ = *new Watch;
};

// Registered before main runs the tests (GoogleTest's main links with every test).
[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    return true;
}();

} // namespace
