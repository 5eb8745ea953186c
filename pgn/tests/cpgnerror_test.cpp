// The composed text of the load error record.
#include "pgn/cpgnerror.h"

#include <gtest/gtest.h>

namespace {

struct ErrorCase {
    int32_t line, color, number;
    const char* move;
    const char* description;
    const char* text;
};

class ErrorTextTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTextTest, Composes) {
    const ErrorCase& c = GetParam();
    pgn::CPGNError e;
    e.Let_GameLineIndex(c.line);
    e.Let_MoveColor(c.color);
    e.Let_MoveNumber(c.number);
    e.Let_PGNMove(c.move);
    e.Let_ErrorText(c.description);
    EXPECT_EQ(e.Get_ErrorText(), c.text);
    // Asked twice, since composing must not change the record.
    EXPECT_EQ(e.Get_ErrorText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorTextTest,
    ::testing::Values(ErrorCase{1, 1, 12, "Nxe5", "", "Move W12 'Nxe5' is illegal."},
                      ErrorCase{3, 2, 7, "Qd8", "ambiguous move", "Move 2B7 'Qd8': ambiguous move"},
                      ErrorCase{0, 0, 0, "", "PGN file format error (open-ended variation)",
                                "PGN file format error (open-ended variation)"},
                      ErrorCase{2, 1, 3, "e4", "", "Move 1W3 'e4' is illegal."},
                      ErrorCase{0, 5, 3, "e4", "", "Move ?3 'e4' is illegal."},
                      ErrorCase{0, 0, 0, "", "", " is illegal."},
                      // A binary file's bytes: controls and bytes no encoding reads escaped,
                      // letters of either encoding kept.
                      ErrorCase{1, 1, 1, "PK\x03\x04\x81\xE9\xC3\xA9\xC2\x85\x7F", "",
                                "Move W1 'PK\\x03\\x04\\x81\xE9\xC3\xA9\\xC2\\x85\\x7F' is "
                                "illegal."}));

// A long move text is quoted by its first 50 characters and "...": whole characters, an
// escaped byte counting as one.
TEST(ErrorText, QuotesOnlyTheStartOfALongMoveText) {
    // Fifty characters is the longest text quoted whole; the second case adds a fifty-first and is
    // cut.
    const std::string fifty(50, 'e');
    std::string accents, escapes;
    for (int i = 0; i < 50; ++i) {
        // An accent is two bytes but one character, and an escape is four characters standing for
        // one byte. Each counts as one of the fifty, so accents holds 100 bytes and escapes 200.
        accents += "\xC3\xA9";
        escapes += "\\x01";
    }
    struct Case {
        std::string move, quoted;
    } cases[] = {
        {fifty, fifty},
        {fifty + "e", fifty + "..."},
        {std::string(2'000'000, 'e'), fifty + "..."},
        {accents + accents, accents + "..."},
        {std::string(49, 'e') + "\xC3\xA9\xC3\xA9", std::string(49, 'e') + "\xC3\xA9..."},
        {std::string(60, '\x01'), escapes + "..."},
    };
    for (const Case& c : cases) {
        pgn::CPGNError e;
        e.Let_GameLineIndex(1);
        e.Let_MoveColor(1);
        e.Let_MoveNumber(1);
        e.Let_PGNMove(c.move);
        EXPECT_EQ(e.Get_ErrorText(), "Move W1 '" + c.quoted + "' is illegal.") << c.move.size();
        // A description set on the same record takes the place of the "is illegal" ending, and the
        // quoted move is cut the same way.
        e.Let_ErrorText("illegal move");
        EXPECT_EQ(e.Get_ErrorText(), "Move W1 '" + c.quoted + "': illegal move");
        // The record keeps the whole text; only the message is cut.
        EXPECT_EQ(e.Get_PGNMove(), c.move);
    }
}

TEST(ErrorRecord, ClearResetsEveryField) {
    pgn::CPGNError e;
    e.Let_Error(true);
    e.Let_ChunkIndex(4);
    e.Let_PGNMove("e4");
    e.Let_ErrorText("x");
    e.Clear();
    EXPECT_FALSE(e.Get_Error());
    EXPECT_EQ(e.Get_ChunkIndex(), 0);
    // With move and description both gone, the text falls back to the bare ending, as in the
    // all-empty case above.
    EXPECT_EQ(e.Get_ErrorText(), " is illegal.");
    EXPECT_EQ(e.Get_Module(), "CPGNError");
}

} // namespace
