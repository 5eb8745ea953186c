// A text given to a string by appending it to the emptied string: std::string::assign from
// characters takes the library's general replace path, which costs several times the copy of
// a short text; append copies it at once. The text must not view the string itself.
#pragma once

#include <cassert>
#include <functional>
#include <string>
#include <string_view>

namespace common {

inline void AssignText(std::string& to, std::string_view text) {
    assert(std::less<const char*>()(text.data(), to.data()) ||
           std::less<const char*>()(to.data() + to.capacity(), text.data()));
    to.clear();
    to.append(text);
}

} // namespace common
