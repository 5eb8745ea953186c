// An ASCII text as a UTF-16 file holds it: its byte-order mark, then two bytes a character.
#pragma once

#include <string>
#include <string_view>

namespace testtext {

inline std::string Utf16Text(std::string_view ascii, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii)
        bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

// What the loads say of such a text.
inline std::string Utf16Refusal(bool littleEndian) {
    return std::string("The file is in UTF-16 (") + (littleEndian ? "little" : "big") +
           "-endian), which is not read: save it as UTF-8.";
}

} // namespace testtext
