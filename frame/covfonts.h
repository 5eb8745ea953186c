// The chess-font table "ovfonts.ini" of the program folder: the current chess font's face
// name and man string. A missing or empty table is written with the defaults.
#pragma once

#include <string>

namespace frame {

class covfonts {
public:
    covfonts();

    std::string Get_ManString() const;
    std::string Get_FontCharacter(const std::string& man) const;
    std::string Get_FontName() const;
    std::string Get_FontString() const;
    std::string Get_SepChar() const;
    std::string Get_Module() const { return "covfonts"; }

private:
    std::string font_name_;
    std::string font_string_;
    std::string sep_char_;
    std::string table_path_;
};

} // namespace frame
