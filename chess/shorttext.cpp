#include "chess/shorttext.h"

#include "chess/spareblocks.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

namespace chess {
namespace {

constexpr const char* kRightLetters = "KQkq";
constexpr const char* kPromotionLetters = "RBNrbn";
// In the order opinion_place finds them.
constexpr const char* kOpinionMarks[] = {"!", "?", "!!", "!?", "?!", "??"};

// The place of an opinion's marks among kOpinionMarks (one or two of "!" and "?"); -1 for
// another text.
int opinion_place(const std::string& text) {
    const auto mark = [](char c) { return c == '!' ? 0 : c == '?' ? 1 : -1; };
    const int first = mark(text[0]);
    if (first < 0) return -1;
    if (text.size() == 1) return first;
    const int second = mark(text[1]);
    return text.size() == 2 && second >= 0 ? 2 + 2 * first + second : -1;
}

} // namespace

// The shared copies, made once, apart from the look-up each assignment makes.
[[gnu::noinline]] std::array<std::string, ShortText::kCount> ShortText::make_table() {
    std::array<std::string, kCount> t;
    t[kDash].push_back('-');
    for (int mask = 1; mask < 16; ++mask)
        for (int b = 0; b < 4; ++b)
            if (mask & (1 << b)) t[kRights + size_t(mask) - 1] += kRightLetters[b];
    for (int i = 0; i < 64; ++i) {
        t[kSquares + size_t(i)] += char('a' + i % 8);
        t[kSquares + size_t(i)] += char('1' + i / 8);
    }
    for (int p = 0; p < 6; ++p)
        t[kPromotions + size_t(p)] = std::string(1, kPromotionLetters[p]);
    for (size_t m = 0; m < std::size(kOpinionMarks); ++m)
        t[kOpinions + m] = kOpinionMarks[m];
    return t;
}

std::atomic<const std::string*> ShortText::table_{nullptr};

// The table once made: each look-up reads it without the guard of a static.
[[gnu::noinline, gnu::cold]] const std::string* ShortText::first_table() {
    static const std::array<std::string, kCount> texts = make_table();
    table_.store(texts.data(), std::memory_order_release);
    return texts.data();
}

namespace {

// The castling rights of the text as a mask of "KQkq", in that order without repeats; 0 for
// another text.
int rights_mask(const std::string& text) {
    int mask = 0, last = -1;
    for (char c : text) {
        const int b = c == 'K' ? 0 : c == 'Q' ? 1 : c == 'k' ? 2 : c == 'q' ? 3 : -1;
        if (b <= last) return 0;
        mask |= 1 << b;
        last = b;
    }
    return mask;
}

} // namespace

[[gnu::always_inline]] inline const std::string* ShortText::table() {
    const std::string* made = table_.load(std::memory_order_acquire);
    return made ? made : first_table();
}

[[gnu::always_inline]] inline const std::string* ShortText::known(const std::string& text) {
    const std::string* t = table();
    const size_t n = text.size();
    if (n == 0) return &t[0];
    if (n > 4) return nullptr;
    if (n == 1 && text[0] == '-') return &t[kDash];
    if (n == 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= '1' && text[1] <= '8')
        return &t[kSquares + size_t(text[1] - '1') * 8 + size_t(text[0] - 'a')];
    if (n <= 2)
        if (const int place = opinion_place(text); place >= 0) return &t[kOpinions + size_t(place)];
    if (n == 1)
        for (size_t p = 0; p < 6; ++p)
            if (text[0] == kPromotionLetters[p]) return &t[kPromotions + p];
    if (const int mask = rights_mask(text)) return &t[kRights + size_t(mask) - 1];
    return nullptr;
}

void ShortText::assign_text(const std::string& text) {
    const std::string* k = known(text);
    if (k && !owned())
        text_ = reinterpret_cast<uintptr_t>(k);
    else
        assign_slow(text, k);
}

void ShortText::assign_slow(const std::string& text, const std::string* k) {
    if (k) {
        release();
        text_ = reinterpret_cast<uintptr_t>(k);
    } else if (owned()) {
        *const_cast<std::string*>(pointer()) = text;
    } else {
        text_ = own_string(std::string(text));
    }
}

namespace {
// The strings of texts' own are made in the thread's spare blocks of their size.
using StringBlocks = SpareBlocks<sizeof(std::string), 4096>;
} // namespace

uintptr_t ShortText::own_string(std::string&& text) {
    void* room = StringBlocks::Take();
    return reinterpret_cast<uintptr_t>(::new (room) std::string(std::move(text))) | kOwned;
}

void ShortText::free_own() {
    std::string* own = const_cast<std::string*>(pointer());
    own->~basic_string();
    StringBlocks::Give(own);
}

void ShortText::take_string(std::string&& text) {
    if (text.empty()) {
        release();
    } else if (const std::string* k = known(text)) {
        release();
        text_ = reinterpret_cast<uintptr_t>(k);
    } else if (owned()) {
        *const_cast<std::string*>(pointer()) = std::move(text);
    } else {
        text_ = own_string(std::move(text));
    }
}

namespace {

// The shared copies of the line keys "0000" to "9999", made a block at a time on first use
// and kept for the life of the program.
constexpr unsigned kKeysABlock = 100;
std::atomic<const std::string*> key_blocks[10000 / kKeysABlock];

[[gnu::noinline, gnu::cold]] const std::string* make_key_block(unsigned block) {
    auto* keys = new std::string[kKeysABlock];
    for (unsigned i = 0; i < kKeysABlock; ++i) {
        const unsigned n = block * kKeysABlock + i;
        keys[i] = {char('0' + n / 1000), char('0' + n / 100 % 10), char('0' + n / 10 % 10),
                   char('0' + n % 10)};
    }
    const std::string* made = nullptr;
    if (key_blocks[block].compare_exchange_strong(made, keys, std::memory_order_acq_rel))
        return keys;
    // Another thread made it first.
    delete[] keys;
    return made;
}

} // namespace

const std::string* ShortText::line_key(std::string_view text) {
    if (text.size() != 4) return nullptr;
    // The four characters at once: each a digit when its high half is 3 and its low half
    // below 10.
    uint32_t w;
    std::memcpy(&w, text.data(), 4);
    if ((w & 0xF0F0F0F0u) != 0x30303030u || ((w + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return nullptr;
    const unsigned d0 = text[0] - '0', d1 = text[1] - '0', d2 = text[2] - '0', d3 = text[3] - '0';
    const unsigned n = d0 * 1000 + d1 * 100 + d2 * 10 + d3;
    const std::string* block = key_blocks[n / kKeysABlock].load(std::memory_order_acquire);
    if (!block) block = make_key_block(n / kKeysABlock);
    return block + n % kKeysABlock;
}

void ShortText::assign_key(std::string_view text) {
    if (const std::string* k = line_key(text)) {
        release();
        text_ = reinterpret_cast<uintptr_t>(k);
    } else if (text.empty())
        release();
    else if (owned())
        const_cast<std::string*>(pointer())->assign(text);
    else
        text_ = own_string(std::string(text));
}

void ShortText::assign_or_dash_slow(const std::string& text) {
    if (text.empty()) {
        release();
        text_ = reinterpret_cast<uintptr_t>(&table()[kDash]);
    } else {
        assign_text(text);
    }
}

void ShortText::assign_square_slow(uint32_t index) {
    const std::string* t = table();
    release();
    text_ = reinterpret_cast<uintptr_t>(&t[kSquares + index - 1]);
}

} // namespace chess
