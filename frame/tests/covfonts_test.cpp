/*
 * Checks how covfonts reads the chess-font table, ovfonts.ini in Globals::AppFolder, and which
 * defaults take the place of what is absent. The fixture points AppFolder at its own folder, and a
 * test that needs a table writes it before it constructs a covfonts.
 */
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "frame/covfonts.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FontTable : public ::testing::Test {
protected:
    void SetUp() override { Globals::AppFolder = dir.Path(); }
    std::string table() const { return dir.File("ovfonts.ini"); }
    void write(const std::string& text) { std::ofstream(table(), std::ios::binary) << text; }
    TestFolder dir;
};

} // namespace

TEST_F(FontTable, MissingOrEmptyTableGetsTheDefaults) {
    // The first pass has no file and the second a file of zero length; both must leave the same
    // default table on disk.
    for (bool empty : {false, true}) {
        if (empty) write("");
        frame::covfonts fonts;
        EXPECT_EQ(fonts.Get_FontName(), "Chess Cases");
        EXPECT_EQ(fonts.Get_FontString(), "kqrbnplwtvmo");
        EXPECT_EQ(fonts.Get_SepChar(), "");
        EXPECT_EQ(read_all(table()),
                  "[Chess Font]\r\nCurrent=Default\r\n[Default]\r\n"
                  "FontName=Chess Cases\r\nSepChar=\r\nFontString=kqrbnplwtvmo\r\n");
        std::remove(table().c_str());
    }
}

TEST_F(FontTable, ReadsTheCurrentSection) {
    // Without a Current key the Default section is read. Names are trimmed, and one of blanks
    // alone counts as missing; a section that does not exist gives both defaults. A font string of
    // 250 characters is cut to 199.
    struct Case {
        std::string text, name, string;
    } cases[] = {
        {"[Chess Font]\r\n[Default]\r\nFontName=Alpha\r\n", "Alpha", "kqrbnplwtvmo"},
        {"[Chess Font]\r\nCurrent=Mine\r\n[Mine]\r\nFontName=  Merida  \r\n", "Merida",
         "kqrbnplwtvmo"},
        {"[Chess Font]\r\nCurrent=Mine\r\n[Mine]\r\nFontName=   "
         "\r\nFontString=((75))QRBNPkqrbnp\r\n",
         "Chess Cases", "((75))QRBNPkqrbnp"},
        {"[Chess Font]\r\nCurrent=Nowhere\r\n", "Chess Cases", "kqrbnplwtvmo"},
        {"[Chess Font]\r\n[Default]\r\nFontString=" + std::string(250, 'z') + "\r\n", "Chess Cases",
         std::string(199, 'z')},
    };
    for (const auto& c : cases) {
        write(c.text);
        frame::covfonts fonts;
        EXPECT_EQ(fonts.Get_FontName(), c.name) << c.text;
        // A code such as ((75)) comes back as written here, whereas cchessfont turns it into its
        // character.
        EXPECT_EQ(fonts.Get_FontString(), c.string) << c.text;
        EXPECT_EQ(fonts.Get_ManString(), "KQRBNPkqrbnp");
        EXPECT_EQ(read_all(table()), c.text) << "reading never changes the table";
    }
}

TEST_F(FontTable, FontCharacters) {
    frame::covfonts fonts;
    // A man's place in KQRBNPkqrbnp picks the character at the same place in kqrbnplwtvmo: k is
    // seventh, which gives l. An empty, blank or unknown man gives an empty string.
    struct Case {
        std::string man, ch;
    } cases[] = {
        {"K", "k"}, {"Q", "q"}, {"k", "l"}, {"q", "w"}, {"p", "o"}, {"", ""}, {"x", ""}, {"  ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fonts.Get_FontCharacter(c.man), c.ch) << c.man;
}
