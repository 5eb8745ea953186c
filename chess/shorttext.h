// A text a move record keeps that is mostly one of a few short values (a square name, castling
// rights, "-", a promotion letter, a line's key, nothing): those are held as a link to one
// shared copy, any other text in a string of its own. One pointer wide.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace chess {

class ShortText {
public:
    ShortText() = default;
    // A shared copy's link is taken as it stands; an own string is copied.
    ShortText(const ShortText& other) {
        if (other.owned())
            assign(other.str());
        else
            text_ = other.text_;
    }
    ShortText& operator=(const ShortText& other) {
        if (this == &other) return *this;
        if (other.owned()) {
            assign(other.str());
        } else {
            release();
            text_ = other.text_;
        }
        return *this;
    }
    ShortText(ShortText&& other) noexcept : text_(other.text_) { other.text_ = 0; }
    ShortText& operator=(ShortText&& other) noexcept {
        if (this != &other) {
            release();
            text_ = other.text_;
            other.text_ = 0;
        }
        return *this;
    }
    ~ShortText() {
        if (owned()) [[unlikely]]
            free_own();
    }

    // The same as operator=, in fewer steps where neither text is one of its own.
    [[gnu::always_inline]] void take(const ShortText& other) {
        if (((text_ | other.text_) & kOwned) == 0) {
            text_ = other.text_;
            return;
        }
        take_owned(other);
    }
    // No text.
    void clear() { release(); }
    [[gnu::noinline]] void take_owned(const ShortText& other) { *this = other; }
    // assign(text), a text of its own taking text's characters rather than a copy of them.
    void take_string(std::string&& text);
    // assign(text) for a line's key: four digits ("0002", as a load numbers its lines) link
    // to the shared copy of that key; any other text is held as its own without looking for
    // another shared value.
    void assign_key(std::string_view text);

    const std::string& str() const { return text_ ? *pointer() : nothing(); }
    bool empty() const { return !text_ || pointer()->empty(); }
    void assign(const std::string& text) {
        if (text.empty()) {
            release();
            return;
        }
        if (!owned())
            if (const std::string* k = quick(text)) {
                text_ = reinterpret_cast<uintptr_t>(k);
                return;
            }
        assign_text(text);
    }
    // The text, or "-" for an empty one.
    void assign_or_dash(const std::string& text) {
        if (!owned())
            if (const std::string* k = text.empty() ? dash() : quick(text)) {
                text_ = reinterpret_cast<uintptr_t>(k);
                return;
            }
        assign_or_dash_slow(text);
    }

    // The same for castling rights, found without a call.
    void assign_rights(const std::string& text) {
        if (!owned())
            if (const std::string* k = rights(text)) {
                text_ = reinterpret_cast<uintptr_t>(k);
                return;
            }
        assign(text);
    }

    // The name of square 1 to 64 (a1 is 1, h1 8, h8 64).
    void assign_square(uint32_t index) {
        const std::string* t = table_.load(std::memory_order_acquire);
        if (t && !owned()) {
            text_ = reinterpret_cast<uintptr_t>(t + kSquares + index - 1);
            return;
        }
        assign_square_slow(index);
    }

private:
    static constexpr uintptr_t kOwned = 1; // the link is to a string of the text's own
    // Where the shared copies stand in their table: nothing, "-", the castling rights
    // (1 + mask of "KQkq"), the squares a1..h8, the promotions "RBNrbn", the marks of a
    // move's opinion ("!", "?", "!!", "!?", "?!", "??").
    static constexpr size_t kDash = 1;
    static constexpr size_t kRights = 2;
    static constexpr size_t kSquares = 17;
    static constexpr size_t kPromotions = 81;
    static constexpr size_t kOpinions = 87;
    static constexpr size_t kCount = 93;
    // The table of shared copies once made (nullptr before).
    static std::atomic<const std::string*> table_;
    static const std::string* dash() {
        const std::string* t = table_.load(std::memory_order_acquire);
        return t ? t + kDash : nullptr;
    }
    // The shared copy of the values given most (a square name, "-", all four rights), without
    // a call; nullptr for another text or before the table is made.
    static const std::string* quick(const std::string& text) {
        const std::string* t = table_.load(std::memory_order_acquire);
        if (!t) return nullptr;
        const char* p = text.data();
        switch (text.size()) {
        case 1:
            if (p[0] == '-') return t + kDash;
            break;
        case 2: {
            const unsigned file = static_cast<unsigned char>(p[0]) - unsigned{'a'};
            const unsigned rank = static_cast<unsigned char>(p[1]) - unsigned{'1'};
            if (file < 8 && rank < 8) return t + kSquares + rank * 8 + file;
            break;
        }
        case 4:
            if (p[0] == 'K' && p[1] == 'Q' && p[2] == 'k' && p[3] == 'q') return t + kRights + 14;
            break;
        default:
            break;
        }
        return nullptr;
    }
    // The shared copy of castling rights: letters of "KQkq" in that order, none twice; nullptr
    // for another text or before the table is made.
    static const std::string* rights(const std::string& text) {
        const std::string* t = table_.load(std::memory_order_acquire);
        const size_t n = text.size();
        if (!t || n == 0 || n > 4) return nullptr;
        unsigned mask = 0;
        for (size_t i = 0; i < n; ++i) {
            const unsigned bit = kRightBits[static_cast<unsigned char>(text[i])];
            if (bit <= mask) return nullptr; // another letter, or out of order
            mask |= bit;
        }
        return t + kRights + mask - 1;
    }
    // The bit of each letter of "KQkq" in a rights mask, 0 for another character.
    static constexpr std::array<unsigned char, 256> kRightBits = [] {
        std::array<unsigned char, 256> bits{};
        bits['K'] = 1;
        bits['Q'] = 2;
        bits['k'] = 4;
        bits['q'] = 8;
        return bits;
    }();
    void assign_or_dash_slow(const std::string& text);
    [[gnu::noinline]] void assign_square_slow(uint32_t index);
    static std::array<std::string, kCount> make_table();
    static const std::string* first_table();
    static const std::string* table();
    // assign for a text that is not empty.
    void assign_text(const std::string& text);
    // assign_text's steps when the old text is its own or the new one is not a known value
    // (k: the known value's copy, nullptr for none).
    [[gnu::noinline]] void assign_slow(const std::string& text, const std::string* k);
    // The shared copy of a known value, nullptr for another text.
    static const std::string* known(const std::string& text);
    // Made before the program starts (at compile time where the library's string allows it):
    // read without a test of whether it is made yet.
    static inline const std::string kNothing{};
    static const std::string& nothing() { return kNothing; }
    const std::string* pointer() const {
        return reinterpret_cast<const std::string*>(text_ & ~kOwned);
    }
    bool owned() const { return (text_ & kOwned) != 0; }
    void release() {
        if (owned()) free_own();
        text_ = 0;
    }
    // The shared copy of a line's key of four digits; nullptr for another text.
    static const std::string* line_key(std::string_view text);
    // Deletes the string of the text's own.
    [[gnu::noinline, gnu::cold]] void free_own();
    // A string of the text's own holding text (a record holds many, made and dropped with
    // its game).
    static uintptr_t own_string(std::string&& text);

    // 0 for nothing, else the link (with kOwned when the string is the text's own).
    uintptr_t text_ = 0;
};

} // namespace chess
