/*
 * Turns NUL-ended or blank-filled byte fields into trimmed texts and back.
 */
#include "common/cbastr.h"

#include "common/blanks.h"
#include "kernel/runtime_error.h"

#include <algorithm>

namespace common {
std::string cbastr::BytesToStr(std::span<const uint8_t> bytes) const {
    // Without a NUL, find returns the end and the whole field is text.
    auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    std::string text(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<size_t>(end - bytes.begin()));
    return TrimBlanks(text);
}

void cbastr::StrToBytes(const std::string& text, std::span<uint8_t> bytes) const {
    if (bytes.empty()) kernel::Raise(9, "cbastr", "Subscript out of range");
    // Filling first clears old bytes behind a shorter text: "ab" in four bytes leaves two blanks.
    std::fill(bytes.begin(), bytes.end(), uint8_t{' '});
    std::string t = TrimBlanks(text);
    std::copy_n(reinterpret_cast<const uint8_t*>(t.data()), std::min(t.size(), bytes.size()),
                bytes.begin());
}

} // namespace common
