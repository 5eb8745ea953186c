// A game whose tag section holds many pairs, and how long a load of it may take.
#pragma once

#include <string>

namespace testtext {

// n pairs "[Tag0 "v0"]" to "[Tag<n-1> "v<n-1>"]", one a line, then a short game.
inline std::string ManyTagPairs(int n) {
    std::string text;
    text.reserve(size_t(n) * 24 + 64);
    for (int i = 0; i < n; ++i)
        text += "[Tag" + std::to_string(i) + " \"v" + std::to_string(i) + "\"]\r\n";
    return text + "\r\n1. e4 e5 *\r\n";
}

// A whole load of 50,000 pairs: one second (the sanitizers' build runs many times slower).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr long long kManyTagsMilliseconds = 15000;
#else
inline constexpr long long kManyTagsMilliseconds = 1000;
#endif

} // namespace testtext
