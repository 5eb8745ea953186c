/*
 * Converts squares between index, name and file with rank, and boards between arrays of codes and
 * 64-character images. The plain conversions raise an error to the caller on bad input, while the
 * traced ones run inside common::Guarded, most of them with a fallback value such as -1 or false.
 * Name lookups read the shared SquareNames table, which InitStatic rebuilds together with the
 * other constants.
 */
#include "chess/bstatic.h"

#include "common/blanks.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chess::BStatic {
namespace {

// Element 0 stays empty so that a square index can be used directly. Index 29 gives 28 % 8 = 4,
// letter e, and 28 / 8 = 3, digit 4: "e4".
std::array<std::string, 65> make_square_names() {
    std::array<std::string, 65> names;
    for (int32_t i = 1; i <= 64; ++i) {
        names[i] = std::string(1, static_cast<char>('a' + (i - 1) % 8)) +
                   static_cast<char>('1' + (i - 1) / 8);
    }
    return names;
}

[[noreturn]] void invalid_argument(const char* procedure) {
    kernel::Raise(5, procedure, "Invalid procedure call or argument");
}

// A character read as a number: its digit, 0 for anything else.
int32_t digit_value(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char may hold.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Hands the name back so the test can stand inside an expression, ahead of front() or back(),
// which are undefined on an empty string.
const std::string& require_name(const std::string& name, const char* procedure) {
    if (name.empty()) invalid_argument(procedure);
    return name;
}

} // namespace

std::array<std::string, 65> SquareNames = make_square_names();
int32_t EmptySquareCode = 32;
float TwipsPerPixelX = 15.0f;
float TwipsPerPixelY = 15.0f;
std::string QuoteChar = "\"";
std::string CrLf = "\r\n";
common::cdebug* Tracer = nullptr;

// Leaves Tracer as it is; everything else is set again, whatever was written to it before.
void InitStatic(float twipsPerPixelX, float twipsPerPixelY) {
    TwipsPerPixelX = twipsPerPixelX;
    TwipsPerPixelY = twipsPerPixelY;
    QuoteChar = std::string(1, static_cast<char>(34));
    CrLf = "\r\n";
    EmptySquareCode = 32;
    SquareNames = make_square_names();
}

int32_t RunTest() {
    return 0;
}

std::string BoardArrayToImage(std::span<const int32_t> manArray) {
    // Square by square: a code out of range before the end of a short array is the error.
    const size_t squares = std::min<size_t>(64, manArray.empty() ? 0 : manArray.size() - 1);
    std::string image(squares, ' ');
    for (size_t i = 1; i <= squares; ++i) {
        const int32_t code = manArray[i];
        if (code < 0 || code > 255) invalid_argument("BoardArrayToImage");
        // A code above 127 may become a negative char, but widen_image reads bytes as unsigned, so
        // 200 comes back as 200.
        image[i - 1] = static_cast<char>(code);
    }
    if (squares < 64) kernel::Raise(9, "BoardArrayToImage", "Subscript out of range");
    return image;
}

namespace {
// The codes of the 64 characters of in, into out[0..63].
void widen_image(const char* in, int32_t* out) {
#if defined(__SSE2__)
    // Sixteen characters at a time, widened to codes.
    const __m128i zero = _mm_setzero_si128();
    for (size_t i = 0; i < 64; i += 16) {
        // The unaligned load and stores matter: out points one element into the array, and neither
        // pointer is promised to lie on a 16-byte boundary.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Interleaving with zero widens bytes to 16 bits, and the next unpacking to 32, without
        // sign extension. The four stores keep the characters in order, four codes each.
        const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
        auto* at = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(at, _mm_unpacklo_epi16(low, zero));
        _mm_storeu_si128(at + 1, _mm_unpackhi_epi16(low, zero));
        _mm_storeu_si128(at + 2, _mm_unpacklo_epi16(high, zero));
        _mm_storeu_si128(at + 3, _mm_unpackhi_epi16(high, zero));
    }
#else
    for (size_t i = 0; i < 64; ++i)
        out[i] = static_cast<unsigned char>(in[i]);
#endif
}
} // namespace

BoardArray ImageToBoardArray(const std::string& image) {
    if (image.size() < 64) invalid_argument("ImageToBoardArray");
    // The extra element is the unused 0, hence the write from data() + 1. Characters after the
    // 64th are ignored.
    BoardArray men(kBoardArraySize, 0);
    widen_image(image.data(), men.data() + 1);
    return men;
}

void ImageToMen(const std::string& image, std::array<int32_t, kBoardArraySize>& men) {
    if (image.size() < 64) invalid_argument("ImageToBoardArray");
    // Set by hand because widen_image fills only 1 to 64. The length test comes first, so a short
    // image leaves men untouched.
    men[0] = 0;
    widen_image(image.data(), men.data() + 1);
}

int32_t FileRankIndex(int32_t file, int32_t rank) {
    // Computed in 64 bits so that extreme arguments cannot overflow. Only the sum is tested: file
    // 9 on rank 1 gives 9, which is a2.
    int64_t index = int64_t{file} + 8 * (int64_t{rank} - 1);
    return (index >= 1 && index <= 64) ? static_cast<int32_t>(index) : 0;
}

std::string FileRankAN(int32_t file, int32_t rank) {
    int32_t index = FileRankIndex(file, rank);
    return index ? SquareNames[index] : std::string("  ");
}

void ANFileRank(const std::string& name, int32_t& file, int32_t& rank) {
    std::string t = common::TrimBlanks(require_name(name, "ANFileRank"));
    // A name of blanks alone passes the first test and is empty only after trimming.
    if (t.empty()) invalid_argument("ANFileRank");
    // Only the first and last characters count, so "e24" reads as file 5, rank 4.
    file = lower(t.front()) - 'a' + 1;
    rank = digit_value(t.back());
}

int32_t ANFile(const std::string& name) {
    int32_t file = 0, rank = 0;
    ANFileRank(name, file, rank);
    return file;
}

int32_t ANRank(const std::string& name) {
    int32_t file = 0, rank = 0;
    ANFileRank(name, file, rank);
    return rank;
}

int32_t ANSquareIndex(const std::string& name) {
    return common::Guarded(
        Tracer, "BStatic", "ANSquareIndex", int32_t{-1},
        [&]() -> int32_t {
            // Most names come as written: a file letter and a rank digit.
            if (name.size() == 2 && name[0] >= 'a' && name[0] <= 'h' && name[1] >= '1' &&
                name[1] <= '8')
                return (name[0] - 'a') + 8 * (name[1] - '0') - 7;
            // Two characters once the blanks around them are gone.
            const size_t first = name.find_first_not_of(' ');
            if (first == std::string::npos || name.find_last_not_of(' ') - first != 1) return -1;
            // Reads the untrimmed ends: "e4 " passes the length test above, but its last character
            // is a blank, read as rank 0, and the result is -1. "E4" gives 4 + 32 - 7 = 29.
            char f = lower(name.front());
            if (f < 'a' || f > 'h') return -1;
            int32_t rank = digit_value(name.back());
            if (rank < 1 || rank > 8) return -1;
            return (f - 'a') + 8 * rank - 7;
        },
        name);
}

std::string SquareAN(int32_t index) {
    return common::Guarded(
        Tracer, "BStatic", "SquareAN", std::string(),
        [&]() -> std::string {
            // The range test also keeps the lookup inside the table.
            return (index >= 1 && index <= 64) ? SquareNames[index] : std::string();
        },
        index);
}

void GetSquareIndexAndAN(const SquareValue& square, int32_t& index, std::string& name) {
    common::Guarded(Tracer, "BStatic", "GetSquareIndexAndAN", [&] {
        // Results are built in locals and handed over at the end, so an error raised midway leaves
        // the caller's variables alone.
        int32_t ix = -1;
        std::string an;
        if (const auto* text = std::get_if<std::string>(&square)) {
            std::string t = common::TrimBlanks(*text);
            if (t.size() == 2) {
                char f = lower(t.front());
                char r = t.back();
                if (f >= 'a' && f <= 'h' && r >= '1' && r <= '8') {
                    // Read from the text as passed: blanks around a name make it no square.
                    std::string passed;
                    for (char c : *text)
                        passed += lower(c);
                    // Lowering first makes the returned name match the table's spelling: "E4"
                    // yields 29 and "e4".
                    ix = ANSquareIndex(passed);
                    an = ix > 0 ? passed : std::string();
                }
            }
        } else {
            double value = 0;
            if (const auto* n = std::get_if<int32_t>(&square))
                value = *n;
            else if (const auto* d = std::get_if<double>(&square))
                value = *d;
            else
                kernel::Raise(94, "GetSquareIndexAndAN", "Invalid use of Null");
            // Under the default rounding mode 64.5 becomes 64, still h8, while 0.5 becomes 0 and
            // is no square.
            double rounded = std::nearbyint(value); // half to even
            // Written as a negated range so that NaN, which fails every comparison, is caught too;
            // the cast below would be undefined for it.
            if (!(rounded >= std::numeric_limits<int32_t>::min() &&
                  rounded <= std::numeric_limits<int32_t>::max()))
                kernel::Raise(6, "GetSquareIndexAndAN", "Overflow");
            int32_t n = static_cast<int32_t>(rounded);
            if (n >= 1 && n <= 64) {
                ix = n;
                an = SquareAN(n);
            }
        }
        if (ix < 1) {
            ix = -1;
            an.clear();
        }
        index = ix;
        name = an;
    });
}

bool ValidSquare(const SquareValue& square) {
    return common::Guarded(Tracer, "BStatic", "ValidSquare", false, [&]() -> bool {
        // Starts outside 1 to 64, so a Null or overflowing number, which leaves index unset, gives
        // false.
        int32_t index = 0;
        std::string name;
        GetSquareIndexAndAN(square, index, name);
        return index >= 1 && index <= 64;
    });
}

bool IsValidMan(const std::string& man) {
    return common::Guarded(
        Tracer, "BStatic", "IsValidMan", false,
        [&]() -> bool {
            std::string t = common::TrimBlanks(man);
            // The size test keeps a run of letters such as "KQ" from being found as a substring.
            return t.empty() ||
                   (t.size() == 1 && std::string("KQRBNPkqrbnp").find(t[0]) != std::string::npos);
        },
        man);
}

bool SameRank(const std::string& a, const std::string& b) {
    // Names are compared as passed, so a trailing blank would be taken for the rank.
    return upper(require_name(a, "SameRank").back()) == upper(require_name(b, "SameRank").back());
}

bool SameFile(const std::string& a, const std::string& b) {
    return upper(require_name(a, "SameFile").front()) == upper(require_name(b, "SameFile").front());
}

bool SameDiagonal(const std::string& a, const std::string& b) {
    require_name(a, "SameDiagonal");
    require_name(b, "SameDiagonal");
    // Upper case on both sides keeps the letter distance right for mixed case. C1 and h6 are 5
    // files and 5 ranks apart, so they share a diagonal; a square also shares one with itself.
    int files = std::abs(upper(a.front()) - upper(b.front()));
    int ranks = std::abs(upper(a.back()) - upper(b.back()));
    return files == ranks;
}

} // namespace chess::BStatic
