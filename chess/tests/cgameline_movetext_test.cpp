// The movetext writer: small games built move by move, with variations, threats, comments
// and opinions, written in both forms byte for byte.
#include "game_fixture.h"

#include <functional>

namespace chess::gametest {
namespace {

class MovetextTest : public GameTest {
protected:
    void SetUp() override {
        Bind();
        game->SetStartingPosition();
        game->Let_GameMode(pqxgmPlay);
    }
    // Writes straight into the record found by its move text, bypassing the game. The line is
    // looked up by key and defaults to the main line.
    void Comment(const std::string& san, const std::string& text,
                 const std::string& line = "MAIN") {
        auto l = game->GamelineKeyToLine(line);
        auto [r, c] = Find(l, san);
        List(l).Rows[r][c].Md->Let_Comment(text);
    }
    void Opinion(const std::string& san, const std::string& text) {
        auto [r, c] = Find(Main(), san);
        List(Main()).Rows[r][c].Md->Let_Opinion(text);
    }
    // A variation (or threat) at the move san of the current line, made current.
    std::shared_ptr<cgameline> Vary(const std::string& san, bool threat = false) {
        // Because the new line becomes current, the next Play goes into it. Each Vary therefore
        // needs its own Back before play resumes in the parent line.
        auto line = game->Get_CurrentGameLine();
        auto [r, c] = Find(line, san);
        return List(line).InsertVariation(r, c, threat);
    }
    void Back() { game->SelectGameLineByKey(game->Get_CurrentGameLine()->Get_BackLineKey()); }
};

// One game with its expected text in both forms. Build takes the base fixture because
// MovetextTable, which needs Case for its parameter, is declared later. Name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct Case {
    const char* Name;
    std::function<void(MovetextTest&)> Build;
    const char* Export;
    const char* Import;
};

class MovetextTable : public MovetextTest, public ::testing::WithParamInterface<Case> {
public:
    // The fixture's helpers, reachable from the table's build steps.
    using MovetextTest::Back;
    using MovetextTest::Comment;
    using MovetextTest::Opinion;
    using MovetextTest::Play;
    using MovetextTest::Vary;
    std::shared_ptr<CGame>& Game() { return game; }
};

const Case kCases[] = {
    {"Empty", [](MovetextTest&) {}, "", ""},
    {"LineCommentOnly",
     [](MovetextTest& t) {
         // The outer spaces are trimmed, and the import form starts with a line break even when
         // there are no moves.
         static_cast<MovetextTable&>(t).Game()->Get_GameLine(1)->Let_Comment("  Opening  ");
     },
     "{Opening}", "\r\n{Opening}"},
    {"CommentAndVariation",
     [](MovetextTest& t) {
         // This downcast holds because the steps are run from MovetextTable's own test, which
         // passes itself.
         auto& x = static_cast<MovetextTable&>(t);
         x.Play({"e2e4", "e7e5", "g1f3", "b8c6"});
         x.Comment("Nf3", "Good");
         // d6 replaces Nc6, so it is also numbered 2... in the import form. The comment after Nf3
         // has already broken the move pair, which is why Nc6 carries 2... as well.
         x.Vary("Nc6");
         x.Play({"d7d6"});
         x.Back();
         x.Play({"f1b5"});
     },
     "e4 e5 Nf3 {Good} Nc6 (d6) Bb5",
     "\r\n1.e4 e5\r\n2.Nf3 {Good}\r\n2...Nc6\r\n(\r\n2...d6\r\n)\r\n3.Bb5"},
    {"WhiteVariationNestedAndThreat",
     [](MovetextTest& t) {
         auto& x = static_cast<MovetextTable&>(t);
         x.Play({"e2e4", "e7e5", "g1f3", "b8c6"});
         x.Vary("Nf3");
         x.Play({"f1c4", "g8f6"});
         x.Vary("Nf6");
         x.Play({"f8c5"});
         // Two steps back: from Bc5's line to Bc4's, then to the main line.
         x.Back();
         x.Back();
         // A threat follows its move instead of replacing it. Black moves again after 2...Nc6, so
         // Nf6 is numbered 3... and the bracket opens with a star.
         x.Vary("Nc6", true);
         x.Play({"g8f6"});
         x.Back();
     },
     "e4 e5 Nf3 (Bc4 Nf6 (Bc5)) Nc6 (*Nf6)",
     "\r\n1.e4 e5\r\n2.Nf3\r\n(\r\n2.Bc4 "
     "Nf6\r\n(\r\n2...Bc5\r\n)\r\n)\r\n2...Nc6\r\n(*\r\n3...Nf6\r\n)\r\n"},
    {"VariationWithoutMovesIsLeftOut",
     [](MovetextTest& t) {
         auto& x = static_cast<MovetextTable&>(t);
         x.Play({"e2e4", "e7e5"});
         // Left empty, this variation must write no brackets and must not split the pair 1.e4 e5.
         x.Vary("e5");
         x.Back();
         x.Play({"g1f3"});
     },
     "e4 e5 Nf3", "\r\n1.e4 e5\r\n2.Nf3"},
    {"ChecksMatesOpinions",
     [](MovetextTest& t) {
         auto& x = static_cast<MovetextTable&>(t);
         x.Play({"f2f3", "e7e5", "g2g4", "d8h4"});
         x.Opinion("g4", "??");
         // The lookup text includes the mate mark, and the opinion is written after it: Qh4++!.
         x.Opinion("Qh4++", "!");
     },
     "f3 e5 g4?? Qh4++!", "\r\n1.f3 e5\r\n2.g4?? Qh4++!"},
    {"EnPassantWithoutItsMark",
     [](MovetextTest& t) {
         // The pawn on e5 takes the one that just passed to d5 and lands on d6; the text is a
         // plain exd6.
         static_cast<MovetextTable&>(t).Play({"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"});
     },
     "e4 a6 e5 d5 exd6", "\r\n1.e4 a6\r\n2.e5 d5\r\n3.exd6"},
    {"BraceInComment",
     [](MovetextTest& t) {
         auto& x = static_cast<MovetextTable&>(t);
         x.Play({"d2d4", "d7d5"});
         // A closing brace would end a PGN comment early, so it is written as a round bracket, in
         // move and line comments alike.
         x.Comment("d4", "a } b");
         x.Game()->Get_GameLine(1)->Let_Comment("x}y");
     },
     "{x)y} d4 {a ) b} d5", "\r\n{x)y}\r\n1.d4 {a ) b}\r\n1...d5"},
};

TEST_P(MovetextTable, BothFormsByteForByte) {
    const Case& c = GetParam();
    c.Build(*this);
    // Row 0 and column 0 ask for the whole line with no position tags; the tests below pass a real
    // cell to start from.
    EXPECT_EQ(Main()->Get_SaveBuffer(0, 0, pqxpfExport), c.Export);
    EXPECT_EQ(Main()->Get_SaveBuffer(0, 0, pqxpfImport), c.Import);
    // Any format but export is the import form.
    EXPECT_EQ(Main()->Get_SaveBuffer(0, 0, 0), c.Import);
    // The streamed front() is evaluated just when the check fails, so an empty list is not read.
    EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
}

INSTANTIATE_TEST_SUITE_P(Games, MovetextTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MovetextTest, SavingFromAMoveHeadsTheTextWithThePositionBeforeIt) {
    Play({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    const std::string fen =
        "[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 3\"]";
    // Row 3, column 1 is Bb5, so the FEN shows the board after 2...Nc6 with White to move. Export
    // joins tags and moves with spaces; import puts each tag on its own line and a blank line
    // before the moves.
    EXPECT_EQ(Main()->Get_SaveBuffer(3, 1, pqxpfExport), "[Setup \"1\"] " + fen + " Bb5");
    EXPECT_EQ(Main()->Get_SaveBuffer(3, 1, pqxpfImport),
              "[Setup \"1\"]\r\n" + fen + "\r\n\r\n3.Bb5");
    const std::string black =
        "[FEN \"rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 2\"]";
    // Starting at Black's cell, the first move needs the 2... number, and the FEN has Black to
    // move.
    EXPECT_EQ(Main()->Get_SaveBuffer(2, 2, pqxpfImport),
              "[Setup \"1\"]\r\n" + black + "\r\n\r\n2...Nc6\r\n3.Bb5");
    EXPECT_EQ(Main()->Get_PositionFENString(2, 2), black);
    // White's first move of a game from the standard start needs no tags.
    EXPECT_EQ(Main()->Get_SaveBuffer(1, 1, pqxpfExport), "e4 e5 Nf3 Nc6 Bb5");
    EXPECT_EQ(Main()->Get_PositionFENString(1, 1), "");
}

TEST_F(MovetextTest, AStartPastTheLastCellWritesNothing) {
    Play({"e2e4"});
    EXPECT_EQ(Main()->Get_MoveText(5, 1, pqxpfExport), "");
    // After e4 alone the last filled cell is row 1, column 1, so Black's empty cell in the same
    // row is already past the end.
    EXPECT_EQ(Main()->Get_MoveText(1, 2, pqxpfExport), "");
}

TEST_F(MovetextTest, LongCommentsAreBrokenIntoLinesOfAtMost80) {
    Play({"e2e4"});
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word ";
    // 40 words of 5 characters make 200, less the trailing space. They break into 16, 16 and 8
    // words, and the last 8 take 8 * 4 + 7 = 39 characters. The limit applies to the comment's own
    // text: with "1.e4 {" in front, the first line is 85 long.
    Comment("e4", words); // 199 characters after trimming
    const std::string imp = Main()->Get_SaveBuffer(0, 0, pqxpfImport);
    std::string line79;
    for (int i = 0; i < 16; ++i)
        line79 += (i ? " " : "") + std::string("word");
    // 16 words take 79 characters; a 17th would pass 80.
    EXPECT_EQ(imp,
              "\r\n1.e4 {" + line79 + "\r\n" + line79 + "\r\n" + line79.substr(0, 39) + "}\r\n");
    // The export form keeps the comment on one line, whatever its length.
    EXPECT_EQ(Main()->Get_SaveBuffer(0, 0, pqxpfExport), "e4 {" + movetext::Trim(words) + "}");
}

// Lines are measured in characters: 16 words "Réti" fill a line of 79 characters in UTF-8
// (95 bytes) as in Windows-1252 (79 bytes).
TEST(MovetextHelpers, BreakLineCountsCharactersNotBytes) {
    // Counting bytes would break the UTF-8 text after 13 words (77 bytes; a 14th makes 83). The
    // lone byte E9 is not valid UTF-8 and must still count as one character.
    for (const std::string word : {"R\xC3\xA9ti", "R\xE9ti"}) {
        std::string line79, text;
        for (int i = 0; i < 16; ++i)
            line79 += (i ? " " : "") + word;
        text = line79 + " " + word;
        EXPECT_EQ(movetext::save_import_breakline(text), line79 + "\r\n" + word) << word;
    }
}

TEST(MovetextHelpers, BreakLineEndsOnEveryText) {
    // With no space to break at, a run longer than the limit stays whole; the second check breaks
    // at the spaces on either side of it and keeps the double space inside "cd  ef".
    const std::string run(170, 'x');
    EXPECT_EQ(movetext::save_import_breakline(run), run);
    EXPECT_EQ(movetext::save_import_breakline("ab " + run + " cd  ef"),
              "ab\r\n" + run + "\r\ncd  ef");
    EXPECT_EQ(movetext::save_import_breakline(std::string(80, 'y')), std::string(80, 'y'));
    EXPECT_EQ(movetext::save_import_breakline("   "), "");
    EXPECT_EQ(movetext::crlf_right("ab "), "ab\r\n");
    // An existing line break is not doubled, while a space at the edge is replaced by the break.
    EXPECT_EQ(movetext::crlf_right("a\r\n"), "a\r\n");
    EXPECT_EQ(movetext::crlf_left(" ab"), "\r\nab");
}

TEST_F(MovetextTest, VariationBufferGivesTheFenLineAndTheExportText) {
    Play({"e2e4", "e7e5"});
    auto v = Vary("e5");
    Play({"c7c5"});
    Back();
    EXPECT_EQ(game->VariationBuffer(1), "\r\ne4 e5 (c5)");
    // The variation starts from the position before e5, hence Black to move and e3 as the en
    // passant square. The main line, from the standard start, leaves the FEN line empty.
    EXPECT_EQ(game->VariationBuffer(2),
              "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\r\nc5");
    // Lines count from 1 and there are two here, so 0 and 3 fall just outside and give empty text.
    EXPECT_EQ(game->VariationBuffer(0), "");
    EXPECT_EQ(game->VariationBuffer(3), "");
}

} // namespace
} // namespace chess::gametest
