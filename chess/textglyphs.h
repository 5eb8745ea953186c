// Glyphs written as text, as other programs write them after a move ("+-", "=/+", "∞", "!?"),
// each with the numeric annotation glyph it stands for.
#pragma once

#include <string>
#include <string_view>

namespace chess {

struct TextGlyph {
    std::string_view text, nag;
};
// The longer of two that begin alike comes first.
inline constexpr TextGlyph kTextGlyphs[] = {
    {"+/-", "$16"},
    {"-/+", "$17"},
    {"+/=", "$14"},
    {"=/+", "$15"},
    {"+-", "$18"},
    {"-+", "$19"},
    {"+=", "$14"},
    {"=+", "$15"},
    {"=", "$10"},
    {"!!", "$3"},
    {"??", "$4"},
    {"!?", "$5"},
    {"?!", "$6"},
    {"!", "$1"},
    {"?", "$2"},
    {"~", "$13"},
    {"\xE2\x88\x9E", "$13"},
    {"\xC2\xB1", "$16"},
    {"\xE2\x88\x93", "$17"},
    {"\xE2\xA9\xB2", "$14"},
    {"\xE2\xA9\xB1", "$15"},
    {"inf", "$13"},
    {"N", "$146"},
    {"RR", "$145"},
};

// Whether an opinion is one that every reader takes glued to its move: "!", "?", "!!", "??",
// "!?" or "?!".
inline bool IsMoveSuffix(std::string_view opinion) {
    for (std::string_view s : {"!", "?", "!!", "??", "!?", "?!"})
        if (opinion == s) return true;
    return false;
}

// An opinion as the numeric glyphs it is made of, each after a blank (" $10 $1" for "=!");
// empty when it is not made of glyphs written as text.
inline std::string OpinionAsGlyphs(std::string_view opinion) {
    std::string nags;
    while (!opinion.empty()) {
        const TextGlyph* found = nullptr;
        for (const TextGlyph& g : kTextGlyphs)
            if (opinion.substr(0, g.text.size()) == g.text) {
                found = &g;
                break;
            }
        if (!found) return {};
        nags += ' ';
        nags += found->nag;
        opinion.remove_prefix(found->text.size());
    }
    return nags;
}

} // namespace chess
