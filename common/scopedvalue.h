// A variable set for the length of a scope and put back as it was on every way out, errors
// included: a busy flag, the pointer to a running operation, a depth counter.
#pragma once

#include <utility>

namespace common {

template <class T> class ScopedValue {
public:
    ScopedValue(T& target, T value) : target_(target), saved_(std::move(target)) {
        target_ = std::move(value);
    }
    ~ScopedValue() { target_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& target_;
    T saved_;
};

} // namespace common
