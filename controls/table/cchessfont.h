// The chess font of one control: the font object whose face draws the men, shared by
// reference with the board squares, and the man string that names the face's character
// for each man of "KQRBNPkqrbnp".
#pragma once

#include "chess/itbl.h"
#include "ui/font.h"

#include <string>

namespace common {
class cdebug;
}

namespace table {

class cchessfont : public chess::ichessfont {
public:
    explicit cchessfont(common::cdebug* tracer = nullptr);
    ~cchessfont() override;

    // Always the same object; its face is "Courier New" until the control sets its own.
    ui::FontRef Get_Font();
    // The font character of a man; "" for a blank, a letter that is no man, or a place
    // beyond the end of the font string.
    std::string Get_FontCharacter(const std::string& man) override;
    // "KQRBNPkqrbnp".
    std::string Get_ManString();
    // The string as stored, its "((n))" codes already turned into characters.
    std::string Get_FontString();
    void Let_FontString(const std::string& text);
    std::string Get_Module() const { return "cchessfont"; }

private:
    common::cdebug* tracer_;
    ui::FontRef font_;
    std::string font_string_;
};

} // namespace table
