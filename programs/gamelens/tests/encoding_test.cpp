// A study of either encoding in the viewer: the game list, the game's title, the move list's
// comment and the window caption show its text as written, and the file is never changed.
#include "programs/gamelens/tests/viewer_fixture.h"

#include "grid/flexgrid.h"
#include "kernel/textcode.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <fstream>
#include <iterator>

namespace gamelens::test {
namespace {

std::string study(const std::string& white, const std::string& black, const std::string& comment) {
    std::string game = "[Event \"Open\"]\r\n[White \"" + white + "\"]\r\n[Black \"" + black +
                       "\"]\r\n[Result \"1-0\"]\r\n\r\n1. Nf3 {" + comment + "} d5 1-0\r\n\r\n";
    return game + game;
}

TEST_F(ViewerWindow, AStudyOfEitherEncodingShowsAsWritten) {
    struct Case {
        const char* what;
        std::string file, text;
        std::string white, black, comment; // as the screen shows them
    } cases[] = {
        {"UTF-8", "\xC3\xA9tude.pgn",
         study("R\xC3\xA9ti, Richard", "Ljubojevi\xC4\x87, Ljubomir",
               "\xE2\x99\x94 wins \xE2\x80\x93 \xC2\xB1"),
         "R\xC3\xA9ti, Richard", "Ljubojevi\xC4\x87, Ljubomir",
         "\xE2\x99\x94 wins \xE2\x80\x93 \xC2\xB1"},
        {"Windows-1252", "windows.pgn",
         study("R\xE9ti, Richard",
               "\x8A"
               "ahovi\xE6",
               "\x99 \x96 \xB1"),
         "R\xC3\xA9ti, Richard",
         "\xC5\xA0"
         "ahovi\xC3\xA6",
         "\xE2\x84\xA2 \xE2\x80\x93 \xC2\xB1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = File(c.file, c.text);
        Start();
        main->Move(0, 0, 14400, 9000); // the move list whole in view
        LoadThroughMenu(path);
        EXPECT_EQ(ui::test::ShownText(*main), "Database: " + path);
        ui::FlexGrid& list = main->kGrid[2];
        ASSERT_EQ(list.Rows(), 3);
        EXPECT_EQ(kernel::ShownText(list.TextMatrix(1, 1)), c.white);
        EXPECT_EQ(kernel::ShownText(list.TextMatrix(1, 2)), c.black);
        DblClickGameRow(1);
        EXPECT_EQ(ui::test::ShownText(main->kGameTitle), c.white + " - " + c.black);
        ClickMove(1, 1);
        EXPECT_EQ(ui::test::ShownText(main->kPgn.kComment), c.comment);
        EXPECT_TRUE(TakeMessages().empty());
        Close();
        main.reset();
        std::string after;
        {
            std::ifstream in(path, std::ios::binary);
            after.assign(std::istreambuf_iterator<char>(in), {});
        }
        EXPECT_EQ(after, c.text);
    }
}

} // namespace
} // namespace gamelens::test
