// An event of a control: a callback with the event's arguments. A handler may also take the
// control's index first, as the handlers of control arrays do:
//   button.OnClick = [] { ... };
//   squares[0].OnClick = [](int16_t index) { ... };   // copied to every loaded element
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

template <class... Args> class Event {
public:
    Event() = default;
    template <class F> Event(F f) { *this = std::move(f); }

    template <class F> Event& operator=(F f) {
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            plain_ = nullptr;
            indexed_ = nullptr;
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            plain_ = std::move(f);
            indexed_ = nullptr;
        } else {
            static_assert(std::is_invocable_v<F&, int16_t, Args...>,
                          "a handler takes the event's arguments, or the index and them");
            indexed_ = std::move(f);
            plain_ = nullptr;
        }
        return *this;
    }

    explicit operator bool() const { return plain_ || indexed_; }

    // Runs the handler, if any, for the element with this index.
    void Fire(int16_t index, Args... args) const {
        // A copy, so a handler may replace itself while it runs.
        if (plain_) {
            auto f = plain_;
            f(std::forward<Args>(args)...);
        } else if (indexed_) {
            auto f = indexed_;
            f(index, std::forward<Args>(args)...);
        }
    }

private:
    std::function<void(Args...)> plain_;
    std::function<void(int16_t, Args...)> indexed_;
};

} // namespace ui
