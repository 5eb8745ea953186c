// The lines of a game by key, for the game's look-ups: a key of four digits (a variation's)
// by its number, any other key (the main line's) by its text. Made on demand; until then it
// holds nothing and answers nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chess {

class LineKeyIndex {
public:
    bool Made() const { return made_; }
    void Clear() {
        made_ = false;
        numbered_.clear();
        named_.clear();
    }
    // Marks the index made: the lines are put in next, from the last to the first.
    void StartMaking() {
        Clear();
        made_ = true;
    }
    // The line of the key from here on (put in from the last line to the first, the first
    // line of a key is the one kept).
    void Put(const std::string& key, int32_t line) {
        if (const int32_t n = number_of(key); n >= 0)
            slot(n) = line;
        else
            named_[key] = line;
    }
    // Adds a line after the others: a key that has a line already keeps it.
    void Add(const std::string& key, int32_t line) {
        if (const int32_t n = number_of(key); n >= 0) {
            int32_t& at = slot(n);
            if (at == 0) at = line;
        } else {
            named_.emplace(key, line);
        }
    }
    // The line of the key, 0 for none.
    int32_t Find(const std::string& key) const {
        if (const int32_t n = number_of(key); n >= 0)
            return static_cast<size_t>(n) < numbered_.size() ? numbered_[static_cast<size_t>(n)]
                                                             : 0;
        const auto at = named_.find(key);
        return at == named_.end() ? 0 : at->second;
    }

private:
    // The number of a key of four digits, -1 for any other key.
    static int32_t number_of(std::string_view key) {
        if (key.size() != 4) return -1;
        int32_t n = 0;
        for (char c : key) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    }
    int32_t& slot(int32_t n) {
        if (static_cast<size_t>(n) >= numbered_.size())
            numbered_.resize(static_cast<size_t>(n) + 1);
        return numbered_[static_cast<size_t>(n)];
    }

    bool made_ = false;
    std::vector<int32_t> numbered_;
    std::unordered_map<std::string, int32_t> named_;
};

} // namespace chess
