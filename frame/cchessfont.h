// The chess-font map of a program: a font object and a chess-font man string, turning a
// man letter into the character of the font that draws it.
#pragma once

#include "ui/font.h"

#include <string>

class cchessfont {
public:
    cchessfont();
    ~cchessfont();

    // The map's font object, the same every time; callers may change it.
    const ui::FontRef& Font() const;
    // Takes the trace flag from the program's trace level.
    void RefreshTrace();
    std::string FontCharacter(const std::string& man) const;
    std::string ManString() const;
    std::string Get_FontString() const;
    // Stores the string with its "((n))" codes turned into characters.
    void Let_FontString(const std::string& configured);
    std::string Module() const;

private:
    std::string translate_asc_to_chr(const std::string& text) const;

    ui::FontRef font_;
    std::string font_string_ = "KQRBNPkqrbnp";
    bool trace_ = false;
};
