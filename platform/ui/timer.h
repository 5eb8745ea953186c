// Timer: raises Timer every Interval milliseconds while Enabled (Interval 0 never fires).
#pragma once

#include "ui/control.h"

#include <memory>

namespace ui {

namespace detail {
// Only declared here, which keeps QTimer out of this header.
struct TimerData;
}
class Timer;
namespace test {
bool FireTimer(Timer& timer);
}

class Timer : public Control {
public:
    Timer(Container& parent, std::string name);
    // Defined in the .cpp, where TimerData is complete, as unique_ptr needs to delete it.
    ~Timer() override;
    const char* TypeName() const override { return "Timer"; }
    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t ms);
    void SetEnabled(bool v) override;
    Event<> OnTimer;
    void CopyFrom(const Control& source) override;

private:
    friend bool test::FireTimer(Timer& timer);
    void restart();
    std::unique_ptr<detail::TimerData> data_;
    // Milliseconds, kept at 0 or above; at 0 the QTimer stays stopped.
    int32_t interval_ = 0;
};

} // namespace ui
