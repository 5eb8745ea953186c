// The library window driven as a user drives it: the tree of books and chapters, the game
// list, games loaded into the viewer and closed again.
#include "programs/hoardex/tests/library_fixture.h"

#include "chess/cgame.h"
#include "controls/table/ctblboard.h"
#include "library/covb1.h"
#include "library/tests/damaged_book.h"
#include "programs/hoardex/covbtree.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <algorithm>

namespace hoardex::test {
namespace {

using Rows = std::vector<std::string>;

TEST_F(LibraryWindow, TheTreeListsTheBooksOfTheFolderAndOpensAndClosesThem) {
    MakeLibrary();
    Start();
    EXPECT_EQ(main->Get_WindowMode(), 0);
    EXPECT_EQ(main->kPathLabel.Caption(), books.string());
    // The damaged book and the text file are no books: the rest are listed in name order.
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings"}));
    EXPECT_TRUE(main->kLoadFrame.Visible());
    EXPECT_FALSE(main->kBookFrame.Visible());
    // The first start's divider leaves the frame's buttons in view.
    EXPECT_LE(main->kLoadButton[0].Left() + main->kLoadButton[0].Width(), main->kDivider.Left());

    ClickNode("Openings");
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings", "  Open games", "  Closed games"}));
    EXPECT_EQ(main->kBookTitle.Caption(), "[No chapter selected]");
    ClickNode("Open games");
    EXPECT_EQ(main->kBookTitle.Caption(), "Games for 'Open games'");
    EXPECT_TRUE(main->kBookFrame.Visible());
    EXPECT_FALSE(main->kLoadFrame.Visible());
    EXPECT_EQ(GameRows(), (Rows{"1", "2"}));
    EXPECT_TRUE(main->kLoadButton[0].Enabled());

    // A chapter of the second book, then its empty chapter.
    ClickNode("Endings");
    EXPECT_FALSE(main->kBookFrame.Visible());
    ClickNode("Rook endings");
    EXPECT_EQ(GameRows(), (Rows{"1", "2"}));
    ClickNode("Empty");
    EXPECT_EQ(main->kBookTitle.Caption(), "Games for 'Empty'");
    EXPECT_EQ(GameRows(), Rows{});
    EXPECT_FALSE(main->kLoadButton[0].Enabled());
    ui::test::Click(main->kLoadButton[0]);
    EXPECT_EQ(main->Get_WindowMode(), 0);

    // A click on an open book closes it.
    ClickNode("Openings");
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings", "  Rook endings", "  Empty"}));
    EXPECT_TRUE(TakeMessages().empty());
}

// A book with 8 KB zeroed in its middle is listed; opened, it says which chapters are lost,
// and the chapters that survived list their games.
TEST_F(LibraryWindow, ABookZeroedInItsMiddleSaysWhatIsLostAndShowsTheRest) {
    const std::vector<std::string> titles{"Open", "Semi-open", "Closed", "Flank", "Gambits"};
    const std::string file = (books / "zeroed.ovb").string();
    ASSERT_EQ(booktest::MakeBook(file, titles, 150).size(), titles.size());
    booktest::ZeroTheMiddle(file, 8192);
    library::covb1 probe;
    ASSERT_EQ(probe.LoadBook(file, true), library::covb1::kLoaded);
    const std::vector<int32_t> lost = probe.Get_UnreadChapters();
    ASSERT_FALSE(lost.empty());
    ASSERT_LT(lost.size(), titles.size());

    Start();
    EXPECT_EQ(TreeTexts(), Rows{"Repertoire"});
    EXPECT_TRUE(TakeMessages().empty());
    ClickNode("Repertoire");
    EXPECT_EQ(TakeMessages(), Rows{probe.Get_DamageText()});
    Rows tree{"Repertoire"};
    for (const std::string& t : titles)
        tree.push_back("  " + t);
    EXPECT_EQ(TreeTexts(), tree);
    for (int32_t c = 1; c <= int32_t(titles.size()); ++c) {
        ClickNode(titles[size_t(c - 1)]);
        const bool isLost = std::find(lost.begin(), lost.end(), c) != lost.end();
        EXPECT_EQ(GameRows().size(), isLost ? 0u : 150u) << c;
    }
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(LibraryWindow, AGameOpensInTheViewerAndItsMovesAreWalked) {
    MakeLibrary();
    Start();
    ClickNode("Openings");
    ClickNode("Open games");
    DblClickRow(2);
    ASSERT_EQ(main->Get_WindowMode(), 1);
    EXPECT_EQ(main->Get_GameSource(), 1);
    EXPECT_TRUE(main->kPgn.Visible());
    EXPECT_TRUE(main->kLeftFrame[1].Visible());
    EXPECT_FALSE(main->kLeftFrame[0].Visible());
    EXPECT_FALSE(main->kCancelButton[1].Visible());
    EXPECT_TRUE(main->kCloseButton[1].Enabled());
    EXPECT_EQ(main->kGameTitle.Caption(), "Italian");
    EXPECT_TRUE(main->kGameTitle.Visible());
    EXPECT_EQ(main->Caption(), "Openings");
    EXPECT_TRUE(game().Get_Locked());
    EXPECT_TRUE(main->mnuB.Visible());
    EXPECT_TRUE(main->mnuOG.Enabled());
    EXPECT_FALSE(main->mnuHB.Visible());

    Key(ui::vbKeyDown);
    Key(ui::vbKeyDown);
    Key(ui::vbKeyDown);
    EXPECT_EQ(Selected(), "W2");
    ui::test::ChooseMenu(main->mnuBF);
    EXPECT_EQ(main->kPgn.Get_Board()->Get_Orientation(), 2);

    // F3 goes back to the library with the game still chosen.
    ui::test::PressKey(main->kPgn.kTable, ui::vbKeyF3);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), 0);
    EXPECT_EQ(main->Get_LastWBMove(), "W2");
    EXPECT_EQ(main->kGameList.Row(), 2);
    EXPECT_TRUE(main->kBookFrame.Visible());
    // The game's title label, above the list's caption now, is gone with the game.
    EXPECT_EQ(main->kBookTitle.Caption(), "Games for 'Open games'");
    EXPECT_FALSE(main->kGameTitle.Visible());
    EXPECT_EQ(main->kLeftFrame[0].Height(), main->ScaleHeight());
    EXPECT_FALSE(main->mnuB.Visible());
    EXPECT_FALSE(main->mnuOG.Enabled());

    // Enter on the list loads the current game.
    ClickRow(1);
    ui::test::KeyPress(main->kGameList, 13);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), 1);
    EXPECT_EQ(main->kGameTitle.Caption(), "Ruy Lopez");
    ui::test::Click(main->kCloseButton[1]);
    EXPECT_EQ(main->Get_WindowMode(), 0);
    EXPECT_EQ(main->Get_LastWBMove(), "W0");
}

TEST_F(LibraryWindow, AnIllegalMoveIsReportedAndTheGameStaysOnShow) {
    MakeLibrary();
    Start();
    ClickNode("Openings");
    ClickNode("Closed games");
    DblClickRow(1);
    EXPECT_EQ(main->Get_WindowMode(), 1);
    EXPECT_EQ(main->Get_GameSource(), 1);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, kProgramTitle);
    EXPECT_TRUE(prompts.Messages[0].HasHelpButton());
    EXPECT_NE(prompts.Messages[0].Prompt.find("Ke3"), std::string::npos)
        << prompts.Messages[0].Prompt;
    EXPECT_TRUE(game().Get_Locked());
}

TEST_F(LibraryWindow, AGameThatDoesNotLoadReturnsToTheLibrary) {
    // More lines than a game may hold: the viewer gives up on it (not a PGN game).
    std::string huge = "[Event \"Huge\"]\r\n[Title \"Huge\"]\r\n\r\n1. e4 ";
    for (int i = 0; i < 10000; ++i)
        huge += "(1. d4) ";
    huge += "*\r\n";
    Book("a.ovb", "Openings", {{"Odd", huge}, {"Open games", kOpenGames}});
    Start();
    ClickNode("Openings");
    ClickNode("Odd");
    ASSERT_EQ(GameRows().size(), 1u);
    ui::test::Click(main->kLoadButton[0]);
    EXPECT_EQ(main->Get_WindowMode(), 0);
    EXPECT_EQ(main->Get_GameSource(), 0);
    EXPECT_FALSE(main->Get_WfGame().Get_GameLoaded());
    EXPECT_TRUE(main->kBookFrame.Visible());
    EXPECT_TRUE(main->kLeftFrame[0].Visible());
    std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The game could not be loaded.", 0), 0u) << messages[0];

    // The library goes on working.
    ClickNode("Open games");
    DblClickRow(1);
    EXPECT_EQ(main->Get_WindowMode(), 1);
    EXPECT_EQ(main->kGameTitle.Caption(), "Ruy Lopez");
}

TEST_F(LibraryWindow, TheLastBookChapterGameAndMoveComeBackAfterARestart) {
    MakeLibrary();
    Start();
    ClickNode("Endings");
    ClickNode("Rook endings");
    DblClickRow(2);
    Key(ui::vbKeyDown);
    Key(ui::vbKeyDown);
    Key(ui::vbKeyDown);
    Key(ui::vbKeyDown);
    EXPECT_EQ(Selected(), "B2");
    // Closing in game mode keeps the position for the restart.
    EXPECT_TRUE(Close());
    EXPECT_EQ(Setting("Restart", "LastFile"), (books / "b.ovb").string());
    EXPECT_EQ(Setting("Restart", "LastChapterKey"), "C0000001");
    EXPECT_EQ(Setting("Restart", "LastGameRow"), "2");
    EXPECT_EQ(Setting("Restart", "LastGameMove"), "B2");

    Restart();
    EXPECT_EQ(main->Get_WindowMode(), 1);
    EXPECT_EQ(main->kGameTitle.Caption(), "Italian");
    EXPECT_EQ(Selected(), "B2");
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings", "  Rook endings", "  Empty"}));

    // A book changed since the last run restores nothing.
    EXPECT_TRUE(Close());
    Book("b.ovb", "Endings", {{"Rook endings", kBadMove}});
    std::filesystem::last_write_time(
        books / "b.ovb", std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    Restart();
    EXPECT_EQ(main->Get_WindowMode(), 0);
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings"}));
}

TEST_F(LibraryWindow, AMissingFolderFallsBackToTheProgramFolder) {
    Set("Paths", "OVBPath", (dir / "gone").string());
    Book("a.ovb", "Openings", {{"Open games", kOpenGames}});
    std::filesystem::rename(books / "a.ovb", dir / "a.ovb");
    Start();
    EXPECT_EQ(main->kPathLabel.Caption(), dir.string());
    EXPECT_EQ(Setting("Paths", "OVBPath"), dir.string());
    EXPECT_EQ(TreeTexts(), (Rows{"Openings"}));
}

} // namespace
} // namespace hoardex::test
