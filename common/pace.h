// Work that a person only needs to see now and then (letting window events run, repainting
// a progress display) done at most once per interval, however often it is asked for.
#pragma once

#include <chrono>

namespace common {

class Pace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{50};

    explicit Pace(Clock::duration interval = kInterval) : interval_(interval) {}

    // True on the first call and then once the interval has passed since the last true.
    bool Due() {
        const Clock::time_point now = Clock::now();
        if (started_ && now - last_ < interval_) return false;
        started_ = true;
        last_ = now;
        return true;
    }
    // The next Due is true again.
    void Reset() { started_ = false; }

private:
    Clock::duration interval_;
    Clock::time_point last_{};
    bool started_ = false;
};

} // namespace common
