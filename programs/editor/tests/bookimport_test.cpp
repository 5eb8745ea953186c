// Importing games into a book chapter through File > Import game[s]: thousands of games at a
// cost that grows with them, a progress window that holds the main window until the import
// ends, and the games a Windows-1252 book cannot hold named in one message while every other
// game comes in.
#include "programs/editor/tests/book_fixture.h"

#include "library/cgamefile.h"
#include "library/gamesplit.h"
#include "library/tests/windowsbook.h"
#include "programs/editor/dialogs/fprogress.h"
#include "ui/filelistbox.h"

#include <algorithm>
#include <functional>

namespace editor::test {
namespace {

std::string game_text(const std::string& event, const std::string& white) {
    return "[Event \"" + event + "\"]\r\n[White \"" + white +
           "\"]\r\n\r\n1. e4 e5 2. Nf3 *\r\n\r\n";
}

// count untitled games, their events E1, E2 ...
std::string games(int32_t count) {
    std::string text;
    for (int32_t g = 1; g <= count; ++g)
        text += game_text("E" + std::to_string(g), "W");
    return text;
}

class BookImport : public Book {
protected:
    // File > Import game[s] with these files of the program folder chosen.
    void Import(const std::vector<std::string>& names) {
        quillpad::testing::WhenShown("fselfiles", [names](ui::Form& f) {
            auto& list = dynamic_cast<ui::FileListBox&>(*f.FindControl("kFileList"));
            for (int32_t i = 0; i < list.ListCount(); ++i)
                if (std::find(names.begin(), names.end(), list.List(i)) != names.end())
                    ui::test::ClickItem(list, i, ui::vbCtrlMask);
            ui::test::Click(*f.FindControl("kContinueButton"));
        });
        ui::test::ChooseMenu(main->mnuFI);
    }
    // The games of a chapter as the book holds them.
    library::cgamefile chapter(const std::string& key) {
        library::cgamefile games;
        games.LoadFromBuffer(frame().Get_OVBook().Get_ChapterGamesBuffer(key));
        return games;
    }
};

// Every game is titled and the chapter takes them all, each text split a few times: a split
// for every game's title would go through the file some thousand times.
TEST_F(BookImport, ThousandsOfGamesComeInWithEachTextSplitAFewTimesOnly) {
    constexpr int32_t kGames = 3000;
    const std::string text = games(kGames);
    File("many.pgn", text);
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000002");
    ClickCell(main->kGrid[4], 1, 1);
    const uint64_t before = library::SplitCharacters();
    Import({"many.pgn"});
    const uint64_t split = library::SplitCharacters() - before;
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Import successful"});
    EXPECT_LT(split, 8 * text.size()) << double(split) / double(text.size()) << " times the file";
    ASSERT_EQ(main->kGrid[4].Rows(), kGames + 2);
    EXPECT_EQ(frame().List().Get_SelectedMember(), 1) << "the game selected before";
    EXPECT_TRUE(main->Get_Changed());
    library::cgamefile stored = chapter("C0000002");
    ASSERT_EQ(stored.Get_Games(), kGames + 1);
    EXPECT_EQ(stored.Get_TagValue(1, "Title"), "Opposition");
    int32_t wrong = 0;
    for (int32_t g = 1; g <= kGames; ++g) {
        const bool right =
            stored.Get_TagValue(g + 1, "Event") == "E" + std::to_string(g) &&
            stored.Get_TagValue(g + 1, "Title") == "Temporary game title " + std::to_string(g);
        if (!right && ++wrong <= 3)
            ADD_FAILURE() << "game " << g + 1 << ": " << stored.Get_GameBuffer(g + 1);
    }
    EXPECT_EQ(wrong, 0);
}

// While the games come in a progress window is up, modal and whole on the screen, and keys
// typed for the main window's menus do not reach it; once the import ends they do.
TEST_F(BookImport, AProgressWindowHoldsTheMainWindowUntilTheImportEnds) {
    File("many.pgn", games(2000));
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000001");
    ClickCell(main->kGrid[4], 1, 1);
    ui::Clipboard::Clear();
    bool seen = false, modal = false;
    std::string stage, copied;
    std::vector<std::string> faults;
    std::function<void()> watch = [&] {
        auto* window = dynamic_cast<fprogress*>(quillpad::testing::ShownForm("fprogress"));
        if (!window || !window->Working()) {
            ui::test::Post(watch);
            return;
        }
        seen = true;
        modal = window->IsModal();
        stage = ui::test::ShownText(window->kStage);
        faults = ui::test::ViewFaults(*window);
        // Alt+E, C copies the selected game when the main window has the keyboard.
        ui::test::TypedKey(ui::vbKeyE, ui::vbAltMask);
        ui::test::TypedKey(ui::vbKeyC);
        copied = ui::Clipboard::GetText();
    };
    ui::test::Post(watch);
    Import({"many.pgn"});
    EXPECT_TRUE(seen) << "no progress window while the games came in";
    EXPECT_TRUE(modal);
    EXPECT_EQ(stage.rfind("Reading file 1 of 1", 0), 0u) << stage;
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_EQ(copied, "") << "the main window took keys while the import ran";
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Import successful"});
    EXPECT_EQ(quillpad::testing::ShownForm("fprogress"), nullptr);
    EXPECT_EQ(main->kGrid[4].Rows(), 2003);
    EXPECT_EQ(ui::Screen().ActiveForm(), main.get()) << "the main window is active again";
    ui::test::TypedKey(ui::vbKeyE, ui::vbAltMask);
    ui::test::TypedKey(ui::vbKeyC);
    EXPECT_NE(ui::Clipboard::GetText().find("Spanish"), std::string::npos)
        << "the main window has its keys back";
}

// Files into a Windows-1252 book, one of them UTF-8 with a character Windows-1252 lacks:
// every game that can be kept comes in, in the book's encoding, and one message at the end
// names the others by file and number, at most 20 of them, counting the rest.
TEST_F(BookImport, GamesAWindowsBookCannotHoldAreNamedAndEveryOtherGameComesIn) {
    const std::string windows = (dir / "windows.ovb").string();
    library::testing::WriteWindowsBook(windows, "R\xE9ti",
                                       "[Event \"Caf\xE9\"]\r\n[Title \"Old\"]\r\n\r\n1. e4 *\r\n");
    const std::string lacking = "Ljubojevi\xC4\x87";
    File("a.pgn",
         game_text("A1", "Jos\xC3\xA9") + game_text("A2", lacking) + game_text("A3", "Tal"));
    File("b.pgn", game_text("B1", "Jos\xE9"));
    std::string refused;
    for (int32_t g = 1; g <= 25; ++g)
        refused += game_text("C" + std::to_string(g), lacking);
    File("c.pgn", refused);
    const std::string a = (dir / "a.pgn").string(), c = (dir / "c.pgn").string();
    struct Case {
        const char* what;
        std::vector<std::string> files, kept; // the kept games' events, in order
        std::string first, last;              // the first and last lines naming a game
        size_t named;
        const char* more;
    } cases[] = {
        {"a game of one file",
         {"a.pgn", "b.pgn"},
         {"A1", "A3", "B1"},
         a + ", game 2: \"\xC4\x87\"",
         a + ", game 2: \"\xC4\x87\"",
         1,
         nullptr},
        {"25 games",
         {"b.pgn", "c.pgn"},
         {"B1"},
         c + ", game 1: \"\xC4\x87\"",
         c + ", game 20: \"\xC4\x87\"",
         20,
         "... and 5 more."},
        {"no game to keep",
         {"c.pgn"},
         {},
         c + ", game 1: \"\xC4\x87\"",
         c + ", game 20: \"\xC4\x87\"",
         20,
         "... and 5 more."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Start();
        LoadThroughMenu(windows);
        ClickNode("C0000001");
        ClickCell(main->kGrid[4], 1, 1);
        Import(k.files);
        std::vector<std::string> m = TakeMessages();
        ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
        std::vector<std::string> lines;
        for (size_t at = 0; at != std::string::npos;) {
            size_t end = m[0].find("\r\n", at);
            lines.push_back(m[0].substr(at, end == std::string::npos ? end : end - at));
            at = end == std::string::npos ? end : end + 2;
        }
        EXPECT_EQ(lines[0], k.kept.empty()
                                ? std::string("No games imported.")
                                : std::to_string(k.kept.size()) +
                                      (k.kept.size() == 1 ? " game" : " games") + " imported.");
        auto names = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.find(", game ") != l.npos; });
        ASSERT_LE(size_t(lines.end() - names), k.named + 1) << m[0];
        ASSERT_GE(size_t(lines.end() - names), k.named) << m[0];
        EXPECT_EQ(names[0], k.first);
        EXPECT_EQ(names[ptrdiff_t(k.named) - 1], k.last);
        if (k.more)
            EXPECT_EQ(lines.back(), k.more);
        else
            EXPECT_EQ(lines.back(), k.last);
        library::cgamefile stored = chapter("C0000001");
        ASSERT_EQ(stored.Get_Games(), int32_t(k.kept.size()) + 1);
        EXPECT_EQ(stored.Get_Encoding(), kernel::Encoding::Ansi);
        for (size_t i = 0; i < k.kept.size(); ++i)
            EXPECT_EQ(stored.Get_TagValue(int32_t(i) + 2, "Event"), k.kept[i]);
        for (int32_t g = 2; g <= stored.Get_Games(); ++g) {
            if (stored.Get_TagValue(g, "Event") != "A3")
                EXPECT_EQ(stored.Get_TagValue(g, "White"), "Jos\xE9") << g;
        }
        EXPECT_EQ(main->Get_Changed(), !k.kept.empty());
        main.reset();
    }
}

} // namespace
} // namespace editor::test
