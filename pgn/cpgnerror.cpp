#include "pgn/cpgnerror.h"

#include "kernel/textcode.h"
#include "pgn/pgntrace.h"

#include <cstdio>

namespace pgn {
namespace {

// A message quotes at most this many characters of a move text, then "...": a token of
// megabytes would make a box taller than the screen, and slow to lay out.
constexpr size_t kQuotedCharacters = 50;

// The move text as a message can show it: a control character, and a byte that is neither
// part of a UTF-8 character nor a Windows-1252 one, as \xNN; everything else as it is. Only
// the start of a long text is read.
std::string readable(const std::string& text) {
    std::string out;
    auto escaped = [&out](unsigned char byte) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        out += hex;
    };
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++characters) {
        if (characters == kQuotedCharacters) {
            out += "...";
            break;
        }
        auto byte = static_cast<unsigned char>(text[i]);
        size_t len = kernel::Utf8CharLength(text, i);
        if (len > 1) {
            // U+0080 to U+009F are controls.
            bool control = byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            for (size_t k = 0; k < len; ++k)
                if (control) escaped(static_cast<unsigned char>(text[i + k]));
            if (!control) out.append(text, i, len);
            i += len;
            continue;
        }
        bool undefined =
            byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        if (byte < 0x20 || byte == 0x7F || undefined)
            escaped(byte);
        else
            out += text[i];
        ++i;
    }
    return out;
}

} // namespace

std::string CPGNError::Get_ErrorText() {
    return common::Guarded(PGNTracer(), "CPGNError", "Get_ErrorText", std::string(),
                           [&](std::string& result) {
                               std::string head;
                               if (!pgn_move_.empty()) {
                                   head = "Move ";
                                   if (game_line_index_ >= 2)
                                       head += std::to_string(game_line_index_ - 1);
                                   head += move_color_ == 1 ? "W" : move_color_ == 2 ? "B" : "?";
                                   head += std::to_string(move_number_);
                                   head += " '" + readable(pgn_move_) + "'";
                               }
                               if (description_.empty())
                                   result = head + " is illegal.";
                               else if (!head.empty())
                                   result = head + ": " + description_;
                               else
                                   result = description_;
                           });
}

void CPGNError::Clear() {
    error_ = false;
    game_line_index_ = 0;
    chunk_index_ = 0;
    move_color_ = 0;
    move_number_ = 0;
    pgn_move_.clear();
    description_.clear();
}

} // namespace pgn
