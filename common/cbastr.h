// Fixed-length byte fields (record header texts) to texts and back. Texts hold
// Windows-1252 bytes, one byte a character, so every byte value passes unchanged.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace common {

class cbastr {
public:
    std::string Get_Module() const { return "cbastr"; }

    // The bytes up to the first NUL, trimmed of blanks on both sides.
    std::string BytesToStr(std::span<const uint8_t> bytes) const;
    // Fills the array with blanks, then copies the trimmed text into it from the start, cut
    // to the array's length; no NUL is written. An array without elements raises the
    // subscript error 9.
    void StrToBytes(const std::string& text, std::span<uint8_t> bytes) const;
};

} // namespace common
