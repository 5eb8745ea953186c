// Books made from a UTF-8 study and from a Windows-1252 one in the library's windows: the
// tree, the game list, the game's title and its comments show the text as written.
#include "programs/hoardex/tests/library_fixture.h"

#include "controls/common/testing/hostactions.h"
#include "grid/flexgrid.h"
#include "kernel/textcode.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>

namespace hoardex::test {
namespace {

// The texts go in byte for byte, so the caller's bytes decide the encoding of the whole game. The
// title is built as white, dash, black, the same form the test expects back.
std::string study_game(const std::string& white, const std::string& black,
                       const std::string& comment, const std::string& dash) {
    return "[Event \"Open\"]\r\n[White \"" + white + "\"]\r\n[Black \"" + black +
           "\"]\r\n[Title \"" + white + " " + dash + " " + black +
           "\"]\r\n[Result \"1-0\"]\r\n\r\n1. Nf3 {" + comment + "} d5 2. c4 1-0\r\n\r\n";
}

TEST_F(LibraryWindow, BooksOfEitherEncodingShowTheirTextsAsWritten) {
    const std::string white = "R\xC3\xA9ti, Richard", black = "Ljubojevi\xC4\x87, Ljubomir",
                      comment = "\xE2\x99\x94 wins \xE2\x80\x93 \xE2\x86\x92 \xC2\xB1";
    // Each case pairs the bytes stored with the UTF-8 the windows must show. In the second, the
    // single byte 99 is the trade mark sign in Windows-1252 and must come out as E2 84 A2, and 96,
    // the dash, as E2 80 93. The chess king and the arrow have no Windows-1252 code, so only the
    // first case uses them.
    struct Case {
        const char* what;
        std::string games;
        std::string white, black, comment; // as the windows show them
    } cases[] = {
        {"UTF-8 study", study_game(white, black, comment, "\xE2\x80\x93"), white, black, comment},
        {"Windows-1252 study",
         study_game("R\xE9ti, Richard", "Smith", "\x99 wins \x96 \xB1", "\x96"), white, "Smith",
         "\xE2\x84\xA2 wins \xE2\x80\x93 \xC2\xB1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(books);
        std::filesystem::create_directories(books);
        Book("study.ovb", "\xC3\x89tudes", {{"R\xC3\xA9ti \xE2\x80\x93 Caf\xC3\xA9", c.games}});
        Start();
        main->Move(0, 0, 14400, 9000);
        ui::DoEvents();
        // A click on an open book would close it. One entry means the book is still closed; two
        // mean its chapter already shows.
        if (TreeTexts().size() < 2) ClickNode("\xC3\x89tudes"); // a restart keeps it open
        EXPECT_EQ(TreeTexts(), (std::vector<std::string>{
                                   "\xC3\x89tudes", "  R\xC3\xA9ti \xE2\x80\x93 Caf\xC3\xA9"}));
        ClickNode("R\xC3\xA9ti \xE2\x80\x93 Caf\xC3\xA9");
        ASSERT_EQ(GameRows().size(), 1u);
        const std::string title = c.white + " \xE2\x80\x93 " + c.black;
        EXPECT_EQ(kernel::ShownText(main->kGameList.TextMatrix(1, 1)), title);
        DblClickRow(1);
        ASSERT_EQ(main->Get_WindowMode(), 1);
        EXPECT_EQ(ui::test::ShownText(main->kGameTitle), title);
        // The comment belongs to the first move, so that move is clicked to bring it up.
        controls::testing::ClickCell(main->kPgn.kMoveGrid, 1, 1);
        ui::DoEvents();
        EXPECT_EQ(ui::test::ShownText(main->kPgn.kComment), c.comment);
        EXPECT_TRUE(ui::test::SavePng(
            *main, (std::filesystem::path(::testing::TempDir()) /
                    (std::string("hoardex_") + (c.what[0] == 'U' ? "utf8" : "ansi") + ".png"))
                       .string()));
        Close();
        // Start builds the new window before it lets go of the one in main, so the old one is
        // destroyed here first.
        main.reset();
    }
}

} // namespace
} // namespace hoardex::test
