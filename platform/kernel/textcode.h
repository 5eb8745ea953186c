// The encoding of a document's texts. A document (a PGN file, a book, a record or settings
// file) is UTF-8 when its text is valid UTF-8, else Windows-1252 (files written on Windows);
// a document new to the suite is UTF-8. Texts are held as the document's bytes; these are
// the tests, conversions and cuts that must respect its characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kernel {

enum class Encoding : uint8_t { Utf8, Ansi };

// True when the text is well-formed UTF-8 (no overlong form, surrogate or value above
// U+10FFFF). An ASCII text is UTF-8.
bool IsUtf8(std::string_view text);
// The encoding a file's text is read in.
Encoding EncodingOf(std::string_view text);
// True when the text holds a byte above 127.
bool HasHighBytes(std::string_view text);

// The length in bytes of the UTF-8 character that starts at text[at], or 0 when no
// well-formed character starts there.
size_t Utf8CharLength(std::string_view text, size_t at);

// A text of either encoding in UTF-8, for the screen: every well-formed UTF-8 character as
// itself, every other byte as its Windows-1252 character. A text that mixes the suite's own
// Windows-1252 texts with a UTF-8 document's text shows both as written.
std::string ShownText(std::string_view text);

// The text of one encoding written in another. False, and out untouched, when a character
// has no Windows-1252 form; bad (when given) receives that character in UTF-8.
bool Recode(std::string_view text, Encoding from, Encoding to, std::string& out,
            std::string* bad = nullptr);

// Puts a text into a document of the given encoding: the text may come from the screen
// (UTF-8), from the document itself or from a document of the other encoding, or hold
// several of them; every character ends up in the document's encoding. False, with the
// text untouched, when a character has no Windows-1252 form for a Windows-1252 document;
// bad (when given) receives it.
bool IntoEncoding(std::string& text, Encoding document, std::string* bad = nullptr);
// IntoEncoding, and on a refusal a message that names the character.
bool EnterText(std::string& text, Encoding document);
// The message that refuses a character a Windows-1252 text cannot hold.
void RefuseCharacter(const std::string& character);

// The longest start of the text of at most maxBytes bytes that ends on a character
// boundary: a UTF-8 character is never split (other bytes count one a character).
size_t CharBoundary(std::string_view text, size_t maxBytes);
std::string CutToBytes(std::string_view text, size_t maxBytes);
// Characters of the text: a well-formed UTF-8 character counts one, any other byte one.
size_t CharCount(std::string_view text);
// The first n characters of the text, counted as CharCount counts them.
std::string LeftChars(std::string_view text, size_t n);

} // namespace kernel
