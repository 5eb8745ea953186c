/*
 * Drives a control's periodic event from a QTimer. The setters and CopyFrom end in restart(),
 * which begins a full interval or stops the QTimer. A timeout fires OnTimer inside a
 * DispatchScope, so controls discarded by the handler are destroyed only after it returns.
 */
#include "ui/timer.h"

#include "ui/ui_private.h"

#include <QTimer>

namespace ui {

namespace detail {
struct TimerData {
    QTimer timer;
};
} // namespace detail

Timer::Timer(Container& parent, std::string name)
    : Control(&parent, std::move(name)), data_(std::make_unique<detail::TimerData>()) {
    QObject::connect(&data_->timer, &QTimer::timeout, [this] {
        // A timeout that arrives after End must not run a handler.
        if (detail::Ending()) return;
        detail::DispatchScope scope(this);
        OnTimer.Fire(Index());
    });
}

Timer::~Timer() = default;

void Timer::restart() {
    if (Enabled() && interval_ > 0)
        data_->timer.start(interval_);
    else
        data_->timer.stop();
}

void Timer::SetInterval(int32_t ms) {
    // A negative interval becomes 0, which restart() treats as stopped.
    if (ms < 0) ms = 0;
    interval_ = ms;
    restart();
}

void Timer::SetEnabled(bool v) {
    Control::SetEnabled(v);
    restart();
}

namespace test {

bool FireTimer(Timer& timer) {
    if (!timer.Enabled() || timer.interval_ <= 0 || detail::Ending()) return false;
    // Restarted before the handler, which may itself change the interval or stop the timer.
    timer.data_->timer.start(timer.interval_); // a tick starts the next interval
    detail::DispatchScope scope(&timer);
    timer.OnTimer.Fire(timer.Index());
    return true;
}

} // namespace test

void Timer::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const Timer*>(&source)) {
        interval_ = s->interval_;
        OnTimer = s->OnTimer;
        restart();
    }
}

} // namespace ui
