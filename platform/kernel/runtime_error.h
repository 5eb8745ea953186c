// The runtime error of the suite: number, source and description, as raised and caught
// by the procedures of the programs and controls.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kernel {

// Base of the numbers that objects raise for their own errors.
inline constexpr int32_t vbObjectError = -2147221504;

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int32_t number, std::string source, std::string description)
        : std::runtime_error(description), Number(number), Source(std::move(source)),
          Description(std::move(description)) {}

    int32_t Number;
    std::string Source;
    std::string Description;
};

// Raises a RuntimeError.
[[noreturn]] void Raise(int32_t number, const std::string& source, const std::string& description);

} // namespace kernel
