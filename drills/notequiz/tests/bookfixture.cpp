/*
 * Gives each test a temporary folder, points the program's global folder and ini file at it, and
 * swaps the end and crash hooks until TearDown. Book files come from two writers: write_book goes
 * through the drill book writer, while write_cells stores raw cells, so a test can choose their
 * exact text.
 */
#include "drills/notequiz/tests/bookfixture.h"

#include "common/globals.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "library/covb1cgl.h"
#include "ui/app.h"

#include <filesystem>
#include <unistd.h>

namespace notequiz::test {

std::string Game(const std::string& movetext, const std::string& fen) {
    std::string g = "[Event \"Test\"]\n[Site \"Here\"]\n[Date \"2026.01.02\"]\n[Round \"1\"]\n"
                    "[White \"W\"]\n[Black \"B\"]\n[Result \"*\"]\n";
    // A position needs both tags, so an empty fen writes neither and the game starts from the
    // usual position.
    if (!fen.empty()) g += "[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n";
    return g + "\n" + movetext + "\n";
}

void BookFolder::SetUp() {
    ui::StartApp();
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/notequiz_XXXXXX";
    folder = mkdtemp(tmpl);
    Globals::AppFolder = folder;
    Globals::IniFile = folder + "/notequiz.ini";
    frame::EndProgram = [] {};
    // The hook holds this, so TearDown must clear it before the fixture is gone.
    frame::cdebug::ShowCrash = [this](const frame::CrashReport& r) {
        crashes.push_back(r.ErrModule + "." + r.Routine + ": " + r.ErrorText);
    };
}

void BookFolder::TearDown() {
    frame::cdebug::ShowCrash = nullptr;
    frame::EndProgram = [] { ui::End(); };
    // With an error code a failed removal does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::string BookFolder::write_book(const std::vector<DrillBookGame>& basic,
                                   const std::vector<std::string>& drill) {
    DrillBookChapter one{"Basic games", basic}, two{"Drill games", {}};
    for (size_t i = 0; i < drill.size(); ++i)
        two.Games.push_back({"Drill game " + std::to_string(i + 1), drill[i]});
    std::string file = path("notequiz.fil");
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one.
    EXPECT_EQ(WriteDrillBook(file, "Test book", {one, two}), 0);
    return file;
}

std::string BookFolder::write_cells(const std::string& name,
                                    const std::vector<std::vector<std::string>>& cells) {
    std::string file = path(name);
    library::covb1cgl lib;
    EXPECT_EQ(lib.CreateCGL(file, ""), 0);
    EXPECT_EQ(lib.AddColumn("Index"), 0);
    EXPECT_EQ(lib.AddColumn("PGN"), 0);
    // Each cell needs all three parts; row and column are set first because they choose where the
    // text goes.
    for (const auto& c : cells) {
        lib.Let_Row(c[0]);
        lib.Let_Col(c[1]);
        lib.Let_DataString(c[2]);
    }
    lib.CloseCGL();
    EXPECT_EQ(lib.Get_CloseStatus(), 0);
    return file;
}

} // namespace notequiz::test
