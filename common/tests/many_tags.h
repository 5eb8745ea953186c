// A game whose tag section holds many pairs, and how long a load of it may take.
#pragma once

#include <ctime>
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

// A whole load of 50,000 pairs: one second of processor time (the sanitizers' build runs many
// times slower, an unoptimised one a few times).
#if defined(__SANITIZE_ADDRESS__)
inline constexpr long long kManyTagsMilliseconds = 15000;
#elif !defined(__OPTIMIZE__)
inline constexpr long long kManyTagsMilliseconds = 5000;
#else
inline constexpr long long kManyTagsMilliseconds = 1000;
#endif

// The processor time the process has taken so far (ms): the cost of a load, however busy
// the machine is with other work.
inline long long CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace testtext
