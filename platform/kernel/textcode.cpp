/*
 * Finds character boundaries in byte strings that may be UTF-8, Windows-1252 or a mix, and
 * converts between the two. Utf8CharLength is the base: the cuts, counts and conversions step
 * through a text by its result and take a 0 as one single-byte character, so they keep moving
 * forward. IntoEncoding first brings a mixed text to UTF-8 through ShownText and then lets Recode
 * write it for a Windows-1252 document. Nothing here keeps state between calls.
 */
#include "textcode.h"

#include "ansi.h"
#include "prompt.h"

#include <cstdint>
#include <cstring>

namespace kernel {

// The position must lie inside the text, since the first byte is read unchecked. A continuation
// byte, 0xC0, 0xC1 or anything above 0xF4 gives 0. The second byte has its own range because the
// first alone cannot rule out every bad form: E0 80 80 fails on lo = A0, while E2 82 AC passes and
// gives 3.
size_t Utf8CharLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b = byte(at);
    if (b < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF; // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) lo = 0xA0; // overlong
        if (b == 0xED) hi = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) lo = 0x90; // overlong
        if (b == 0xF4) hi = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (at + len > text.size()) return 0;
    if (byte(at + 1) < lo || byte(at + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
    return len;
}

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // Plain ASCII eight characters at a time.
        uint64_t eight;
        // The size test comes first, so memcpy never reads past the end; the copy also avoids an
        // unaligned read. The mask keeps the top bit of each byte, so zero means all eight are
        // ASCII.
        if (i + 8 <= text.size() &&
            (std::memcpy(&eight, text.data() + i, 8), (eight & 0x8080808080808080ULL) == 0)) {
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t len = Utf8CharLength(text, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

Encoding EncodingOf(std::string_view text) {
    return IsUtf8(text) ? Encoding::Utf8 : Encoding::Ansi;
}

bool HasHighBytes(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

namespace {
// True when a text that is not UTF-8 as a whole still holds a multi-byte UTF-8 character
// (typed or pasted into a Windows-1252 text).
bool mixed(std::string_view text) {
    // Stepping a single byte is enough, because a continuation byte never starts a character.
    for (size_t i = 0; i < text.size(); ++i)
        if (Utf8CharLength(text, i) > 1) return true;
    return false;
}
} // namespace

std::string ShownText(std::string_view text) {
    if (!HasHighBytes(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size();) {
        size_t len = Utf8CharLength(text, i);
        if (len > 0) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            out += AnsiToUtf8(text.substr(i, 1));
            ++i;
        }
    }
    return out;
}

bool Recode(std::string_view text, Encoding from, Encoding to, std::string& out, std::string* bad) {
    if (from == to || !HasHighBytes(text)) {
        out.assign(text);
        return true;
    }
    if (to == Encoding::Utf8) {
        out = AnsiToUtf8(text);
        return true;
    }
    // Collected apart so that out stays untouched when a character is refused.
    std::string ansi;
    ansi.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = Utf8CharLength(text, i);
        if (len == 0) len = 1; // a stray byte: taken as the Windows-1252 byte it is
        std::string_view ch = text.substr(i, len);
        if (len == 1) {
            ansi += ch;
        } else {
            std::string a = Utf8ToAnsi(ch);
            // A lone "?" can only stand for a character without a Windows-1252 form here, because
            // a real question mark is one byte and took the other branch.
            if (a == "?") {
                if (bad) bad->assign(ch);
                return false;
            }
            ansi += a;
        }
        i += len;
    }
    out = std::move(ansi);
    return true;
}

bool IntoEncoding(std::string& text, Encoding document, std::string* bad) {
    if (!HasHighBytes(text)) return true;
    // Only the document's own bytes are already in place.
    if (document == Encoding::Utf8 ? IsUtf8(text) : !IsUtf8(text) && !mixed(text)) return true;
    // A text with high bytes that is valid UTF-8 is taken as UTF-8 even for a Windows-1252
    // document: C3 A9 passes through ShownText and Recode and is stored as E9.
    std::string shown = ShownText(text);
    if (document == Encoding::Utf8) {
        text = std::move(shown);
        return true;
    }
    return Recode(shown, Encoding::Utf8, Encoding::Ansi, text, bad);
}

bool EnterText(std::string& text, Encoding document) {
    std::string bad;
    if (IntoEncoding(text, document, &bad)) return true;
    RefuseCharacter(bad);
    return false;
}

void RefuseCharacter(const std::string& character) {
    MsgBox("The character \"" + character +
               "\" cannot be kept here: this text is saved in the Windows-1252 encoding, "
               "which has no such character. It was not entered.",
           vbExclamation);
}

size_t CharBoundary(std::string_view text, size_t maxBytes) {
    if (maxBytes >= text.size()) return text.size();
    size_t i = 0;
    while (i < maxBytes) {
        // With "a" followed by C3 A9 and maxBytes 2, i stops at 1, because the two-byte character
        // would end at 3.
        size_t len = Utf8CharLength(text, i);
        if (len == 0) len = 1;
        if (i + len > maxBytes) break;
        i += len;
    }
    return i;
}

std::string CutToBytes(std::string_view text, size_t maxBytes) {
    return std::string(text.substr(0, CharBoundary(text, maxBytes)));
}

size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        size_t len = Utf8CharLength(text, i);
        i += len == 0 ? 1 : len;
    }
    return n;
}

std::string LeftChars(std::string_view text, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < text.size(); ++k) {
        size_t len = Utf8CharLength(text, i);
        i += len == 0 ? 1 : len;
    }
    return std::string(text.substr(0, i));
}

} // namespace kernel
