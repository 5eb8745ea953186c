// The chess font, the square objects, the comment conversions and the control utilities.
#include "controls/table/bgenutil.h"
#include "tablesfixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

using namespace table;
using tabletest::Face;

namespace {

// The count-and-character constructor keeps code 0 as a string of length one; building from a
// character pointer would end at the zero and give an empty string.
std::string ch(int code) {
    return std::string(1, static_cast<char>(code));
}

} // namespace

// A man's place in "KQRBNPkqrbnp" picks the character at the same place in the font string. With
// "kqrbnplwtvmo", black "k" is seventh and so gives "l".
TEST(ChessFont, EveryManInBothStrings) {
    ui::StartApp();
    struct Case {
        const char* fontString;
        const char* expected; // the characters of "KQRBNPkqrbnp" in turn
    };
    const Case cases[] = {
        {"KQRBNPkqrbnp", "KQRBNPkqrbnp"},
        {"kqrbnplwtvmo", "kqrbnplwtvmo"},
    };
    const std::string men = "KQRBNPkqrbnp";
    for (const Case& c : cases) {
        cchessfont font;
        font.Let_FontString(c.fontString);
        for (size_t i = 0; i < men.size(); ++i)
            EXPECT_EQ(font.Get_FontCharacter(men.substr(i, 1)), std::string(1, c.expected[i]))
                << c.fontString << " man " << men[i];
    }
}

// Leading blanks are passed over and the first remaining character decides: " Kq" acts as "K" and
// "pawn" as "p". An unknown man, a blank one, or a place past the end of a short font string gives
// an empty string, as with "R", third in the order, against "KQ".
TEST(ChessFont, LookupEdges) {
    ui::StartApp();
    struct Case {
        const char* fontString;
        const char* man;
        const char* expected;
    };
    const Case cases[] = {
        {"kqrbnplwtvmo", "q", "w"},
        {"kqrbnplwtvmo", "K", "k"},
        {"kqrbnplwtvmo", " ", ""},
        {"kqrbnplwtvmo", "", ""},
        {"kqrbnplwtvmo", "x", ""},
        {"kqrbnplwtvmo", " Kq", "k"},
        {"KQ", "R", ""},
        {"KQ", "Q", "Q"},
        {"KQRBNPkqrbnp", "pawn", "p"},
    };
    for (const Case& c : cases) {
        cchessfont font;
        font.Let_FontString(c.fontString);
        EXPECT_EQ(font.Get_FontCharacter(c.man), c.expected)
            << c.fontString << " [" << c.man << "]";
    }
}

TEST(ChessFont, CodesAreTranslatedWhenStored) {
    ui::StartApp();
    // Both fields are std::string because some stored results contain a zero character, which a
    // plain C string would cut off.
    struct Case {
        std::string text, stored;
    };
    // A code between "((" and "))" becomes the character with that number. Blanks inside the
    // number and letters after it are ignored, so "((6 5))" and "((65abc))" both give "A", and
    // text without a number counts as 0. Halves go to the even neighbour: 6.5 becomes 6 and 7.5
    // becomes 8. By the same rule 255.5 becomes 256, which is out of range and gives a blank, as
    // -1 and 300 do. In "(((65)))" the first two brackets open the code and the first two closing
    // ones end it, leaving one ")" behind. An opening without an end stays as typed.
    const Case cases[] = {
        {"kqrbnplwtvmo", "kqrbnplwtvmo"},
        {"((75))((81))RBNPkqrbnp", "KQRBNPkqrbnp"},
        {"((65))", "A"},
        {"((065))", "A"},
        {"((6 5))", "A"},
        {"((65abc))", "A"},
        {"((6.5))", ch(6)},
        {"((7.5))", ch(8)},
        {"((255.5))", " "},
        {"((-1))", " "},
        {"((300))", " "},
        {"((99999999999))", ch(20)},
        {"(())", ch(0)},
        {"((abc))", ch(0)},
        {"(((65)))", ch(0) + ")"},
        {"((65", "((65"},
        {"(", "("},
        {"", ""},
        {"((75))", "K"},
        {"a((66))c((67))", "aBcC"},
    };
    for (const Case& c : cases) {
        cchessfont font;
        font.Let_FontString(c.text);
        EXPECT_EQ(font.Get_FontString(), c.stored) << c.text;
    }
}

// Two calls must return the same font object, because the square labels hold that object and not a
// copy. After the string is cut to "KQRB", the knight is fifth in the order and has no character
// left.
TEST(ChessFont, DefaultsAndSharedFontObject) {
    ui::StartApp();
    cchessfont font;
    EXPECT_EQ(font.Get_FontString(), "KQRBNPkqrbnp");
    EXPECT_EQ(font.Get_ManString(), "KQRBNPkqrbnp");
    EXPECT_EQ(font.Get_Module(), "cchessfont");
    EXPECT_EQ(font.Get_Font()->Name(), "Courier New");
    EXPECT_EQ(font.Get_Font(), font.Get_Font());
    font.Let_FontString("KQRB");
    EXPECT_EQ(font.Get_FontCharacter("N"), "");
}

// The index runs along the ranks from a1: index = (rank - 1) * 8 + file, so d4 is 3 * 8 + 4 = 28.
// Rank plus file is 8 there, an even sum, which makes the square dark.
TEST(BoardSquare, NamesAndColoursAtBinding) {
    Face face;
    struct Case {
        int index;
        const char* name;
        int rank, file;
        int32_t colour;
    };
    const Case cases[] = {
        {1, "a1", 1, 1, 0xC0C0C0},  {8, "h1", 1, 8, 0xFFFFFF},  {9, "a2", 2, 1, 0xFFFFFF},
        {28, "d4", 4, 4, 0xC0C0C0}, {29, "e4", 4, 5, 0xFFFFFF}, {57, "a8", 8, 1, 0xFFFFFF},
        {64, "h8", 8, 8, 0xC0C0C0},
    };
    for (const Case& c : cases) {
        ctblsquare& sq = *face.board().Get_TblSquare(c.index);
        EXPECT_EQ(sq.Get_ANSquare(), c.name);
        EXPECT_EQ(sq.Get_Rank(), c.rank) << c.name;
        EXPECT_EQ(sq.Get_ANRank(), std::to_string(c.rank)) << c.name;
        EXPECT_EQ(sq.Get_File(), c.file) << c.name;
        EXPECT_EQ(sq.Get_ANFile(), std::string(1, char('a' + c.file - 1))) << c.name;
        EXPECT_EQ(face.square(c.index).BackColor(), c.colour) << c.name;
    }
    // Every square: the name follows the index, dark where rank and file share parity, and
    // the label carries the chess font object itself with an empty caption.
    for (int i = 1; i <= 64; ++i) {
        ctblsquare& sq = *face.board().Get_TblSquare(i);
        EXPECT_EQ(sq.Get_ANSquare(), chess::BStatic::SquareNames[i]);
        EXPECT_EQ(face.square(i).BackColor(),
                  (sq.Get_Rank() + sq.Get_File()) % 2 == 0 ? 0xC0C0C0 : 0xFFFFFF);
        EXPECT_EQ(face.square(i).Caption(), "");
        EXPECT_EQ(face.square(i).Font(), face.tbl->Get_ChessFont()->Get_Font());
        EXPECT_EQ(face.board().Get_BoardSquare(i)->Get_Index(), i);
    }
    // The two getters differ outside 1 to 64: Get_TblSquare returns null, while Get_BoardSquare
    // throws for index 65. Callers have to handle each in its own way.
    EXPECT_EQ(face.board().Get_TblSquare(0), nullptr);
    EXPECT_EQ(face.board().Get_TblSquare(65), nullptr);
    EXPECT_THROW(face.board().Get_BoardSquare(65), kernel::RuntimeError);
}

// The board table's label stamp moves on with every change a board could have missed: a
// label's new colour, held or not, holding and releasing, binding; the same colour again
// leaves it.
TEST(BoardSquare, LabelStampMovesWithEveryChangeOfTheLabels) {
    Face face;
    CTblBoard& board = face.board();
    // The adapter bound before the last two steps.
    chess::isquarelabel& e4 = *board.Get_BoardSquare(29);
    struct Case {
        const char* step;
        std::function<void()> act;
        bool moves;
    };
    // The steps run in order on one board and each builds on the last. "held, same colour" leaves
    // the stamp alone just because "new colour" has already set 0x00FF00, so moving or removing a
    // step changes what the later ones test.
    const Case cases[] = {
        {"same colour", [&] { e4.Let_BackColor(e4.Get_BackColor()); }, false},
        {"new colour", [&] { e4.Let_BackColor(0x00FF00); }, true},
        {"held", [&] { board.Let_LabelsHeld(true); }, true},
        {"held, same colour", [&] { e4.Let_BackColor(0x00FF00); }, false},
        {"held, new colour", [&] { e4.Let_BackColor(0xFFFFFF); }, true},
        {"released", [&] { board.Let_LabelsHeld(false); }, true},
        {"bound again", [&] { board.Get_TblSquare(29)->Let_kBoardSquare(&face.square(29)); }, true},
        {"caption", [&] { board.Get_BoardSquare(29)->Let_Caption("x"); }, false},
    };
    for (const Case& c : cases) {
        // The stamp is compared for being different, not for a certain increase, so a step may
        // move it more than once.
        const uint64_t before = board.Get_LabelStamp();
        c.act();
        EXPECT_EQ(board.Get_LabelStamp() != before, c.moves) << c.step;
    }
    EXPECT_NE(board.Get_LabelStamp(), 0u);
    // White was set while the labels were held, after green had been set unheld. Finding white on
    // the label itself shows that the held colour reached it by the end of the steps.
    EXPECT_EQ(face.square(29).BackColor(), 0xFFFFFF);
}

// Before a label is bound the square has no index to derive a name from, so it answers with an
// empty name, rank 0 and null pointers.
TEST(BoardSquare, BeforeBinding) {
    ctblsquare sq;
    EXPECT_EQ(sq.Get_ANSquare(), "");
    EXPECT_EQ(sq.Get_Rank(), 0);
    EXPECT_EQ(sq.Get_kBoardSquare(), nullptr);
    EXPECT_EQ(sq.Get_Label(), nullptr);
    EXPECT_EQ(sq.Get_Module(), "ctblsquare");
}

// In its stored form a line break is the three characters backslash, n and l; the box shows it as
// CR LF. The conversion in both directions depends on the formatted flag, while outer blanks are
// trimmed either way.
TEST(CommentBox, StoredFormConversions) {
    Face face;
    CTblComments& c = *face.tbl->Get_TblComments();
    struct Case {
        bool formatted;
        std::string stored; // given to Let_Comment
        std::string shown;  // the box's text
    };
    // The marker is matched with its exact case, so "\Nl" and "\nL" stay as text. Trimming takes
    // blanks but not line breaks: a marker at the start or end still shows as an empty line.
    const Case shows[] = {
        {true, "a\\nl\\nlb", "a\r\n\r\nb"},
        {true, "\\nlhi", "\r\nhi"},
        {true, "hi\\nl", "hi\r\n"},
        {true, "a\\Nlb a\\nLb", "a\\Nlb a\\nLb"},
        {true, "  hi  ", "hi"},
        {true, "{brace} \"q\"", "{brace} \"q\""},
        {false, "a\\nlb", "a\\nlb"},
        {false, "  x  ", "x"},
    };
    for (const Case& k : shows) {
        c.Let_FormattedComments(k.formatted);
        c.Let_Comment(k.stored);
        EXPECT_EQ(face.kComment.Text(), k.shown) << k.stored;
        // Text that arrives through Let_Comment is the program's own, so it must not leave the
        // comment marked as edited.
        EXPECT_FALSE(c.Get_CommentChanged());
    }
    // Here the roles turn round: shown is typed into the box and stored is what Get_Comment must
    // return. The blanks after the last line break in "line" are trimmed, but the break itself is
    // kept as a marker.
    const Case reads[] = {
        {true, "first\\nlsecond", "first\r\nsecond"},
        {true, "hi", "  hi  "},
        {true, "line\\nl", "line\r\n  "},
        {true, "typed\\nl", "typed\\nl"},
        {true, "{x}", "{x}"},
        {false, "a\r\nb", "a\r\nb"},
    };
    for (const Case& k : reads) {
        c.Let_FormattedComments(k.formatted);
        face.kComment.SetText(k.shown);
        EXPECT_EQ(c.Get_Comment(), k.stored) << k.shown;
    }
    // A lone CR or LF is no line break (the box itself turns them into CR LF).
    EXPECT_EQ(CTblComments::add_nl("a\rb\nc"), "a\rb\nc");
    // Just the CR LF pair in the middle is replaced; the CR before it and the LF after it pass
    // through unchanged.
    EXPECT_EQ(CTblComments::add_nl("a\r\r\n\nb"), "a\r\\nl\nb");
    // The input is two backslashes followed by "nll". The second backslash starts the marker, so
    // the first one and the last "l" remain around the line break.
    EXPECT_EQ(CTblComments::add_crlf("\\\\nll"), "\\\r\nl");
    // "\nl" typed in the box is stored as it is and shows as a line break next time.
    c.Let_FormattedComments(true);
    face.kComment.SetText("a\\nlb");
    c.Let_Comment(c.Get_Comment());
    EXPECT_EQ(face.kComment.Text(), "a\r\nb");
}

TEST(CommentBox, EditedFlag) {
    Face face;
    CTblComments& c = *face.tbl->Get_TblComments();
    // The control's change handler.
    face.kComment.OnChange = [&] { c.Let_CommentChanged(true); };
    // The change handler is already attached at this point, yet loading a comment must neither
    // raise the flag nor notify the game.
    c.Let_Comment("first");
    EXPECT_FALSE(c.Get_CommentChanged());
    EXPECT_EQ(face.game->changedCalls, 0);

    // The flag comes from comparing the box with the text it was loaded with. Typing "firstx"
    // raises it and notifies the game once; going back to "first" lowers it again without a second
    // call.
    face.kComment.SetText("firstx");
    EXPECT_TRUE(c.Get_CommentChanged());
    EXPECT_EQ(face.game->changedCalls, 1);
    face.kComment.SetText("first");
    EXPECT_FALSE(c.Get_CommentChanged());
    EXPECT_EQ(face.game->changedCalls, 1);
    face.kComment.SetText("first ");
    EXPECT_TRUE(c.Get_CommentChanged()); // a trailing blank counts

    // The move list stores the edit, then clears the flag; editing back to the first text
    // is an edit of its own.
    face.kComment.SetText("second");
    EXPECT_EQ(c.Get_Comment(), "second");
    // Clearing the flag also makes the present text, "second", the new base for comparison. That
    // is why "first" now counts as an edit and why UndoComment returns to "second" and not to the
    // text first loaded.
    c.Let_CommentChanged(false);
    EXPECT_FALSE(c.Get_CommentChanged());
    face.kComment.SetText("first");
    EXPECT_TRUE(c.Get_CommentChanged());
    c.UndoComment();
    EXPECT_EQ(face.kComment.Text(), "second");
    EXPECT_FALSE(c.Get_CommentChanged());

    // During a PGN load: the box keeps its text, the flag stays off.
    face.game->loading = true;
    c.Let_Comment("during load");
    EXPECT_EQ(face.kComment.Text(), "second");
    face.kComment.SetText("typed");
    EXPECT_FALSE(c.Get_CommentChanged());
    face.game->loading = false;
    // The comment given during the load was remembered without being shown. Undo after the load
    // drops "typed" and brings the remembered text into the box.
    c.UndoComment();
    EXPECT_EQ(face.kComment.Text(), "during load");

    // Font size and style go to the box's own font and to the root.
    ui::FontRef font = c.Get_Font();
    c.Let_FontSize(14);
    EXPECT_EQ(c.Get_FontSize(), 14);
    EXPECT_EQ(c.Get_Font(), font);
    EXPECT_FLOAT_EQ(face.kComment.FontSize(), 14);
    // The style is kept by the root object, where CommentFormat reads it, so both getters must
    // agree after a change through either side.
    c.Let_Style(7);
    EXPECT_EQ(face.tbl->Get_CommentFormat(), 7);
    EXPECT_EQ(c.Get_Style(), 7);
}

TEST(ControlUtilities, PathsKeysAndFiles) {
    struct Join {
        const char* folder;
        const char* name;
        const char* joined;
    };
    // Both parts are trimmed first. A slash is added unless the folder already ends in a slash or
    // a backslash, and a folder that is empty after trimming adds nothing, so the result is the
    // bare name.
    const Join joins[] = {
        {"/home/a", "x.pgn", "/home/a/x.pgn"},
        {"/home/a/", "x.pgn", "/home/a/x.pgn"},
        {"dir\\", "x.pgn", "dir\\x.pgn"},
        {"  /tmp  ", "  x.pgn ", "/tmp/x.pgn"},
        {"", " x.pgn", "x.pgn"},
        {"   ", "x", "x"},
    };
    for (const Join& j : joins)
        EXPECT_EQ(BGenUtil::PathJoin(j.folder, j.name), j.joined);

    struct Key {
        std::string text;
        bool numeric;
    };
    // Exactly one character is accepted: a digit, a blank or a backspace. "77" fails by its length
    // and "-" by its kind.
    const Key keys[] = {{"7", true},  {"0", true},  {"9", true}, {" ", true},  {"\b", true},
                        {"a", false}, {"-", false}, {"", false}, {"77", false}};
    for (const Key& k : keys)
        EXPECT_EQ(BGenUtil::IsNumericKey(k.text), k.numeric) << k.text;

    namespace fs = std::filesystem;
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    fs::path dir = fs::temp_directory_path() / ("tables_utility_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "empty.txt").close();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes it,
    // so the "x" is in the file before its size matters below.
    std::ofstream(dir / "full.txt") << "x";
    // A file of zero length counts as not existing, and so does a folder. Code that needs to find
    // empty files cannot use this function.
    EXPECT_FALSE(BGenUtil::FileExists((dir / "empty.txt").string()));
    EXPECT_TRUE(BGenUtil::FileExists((dir / "full.txt").string()));
    EXPECT_FALSE(BGenUtil::FileExists((dir / "missing.txt").string()));
    EXPECT_FALSE(BGenUtil::FileExists(dir.string()));
    fs::remove_all(dir);
}

TEST(ControlUtilities, CentreAndAlwaysOnTop) {
    ui::StartApp();
    ui::Form f("fCentre");
    f.Move(0, 0, 3000, 2000);
    BGenUtil::CenterForm(f);
    EXPECT_NEAR(f.Left(), (ui::Screen().Width() - f.Width()) / 2, 15);
    EXPECT_NEAR(f.Top(), (ui::Screen().Height() - f.Height()) / 2, 15);
    // A form wider than the screen is still centred, not stopped at the left edge: 3000 too wide
    // puts Left at about -1500.
    f.Move(0, 0, ui::Screen().Width() + 3000, 2000);
    BGenUtil::CenterForm(f);
    EXPECT_LT(f.Left(), 0);

    BGenUtil::SetAlwaysOnTop(&f, 1);
    EXPECT_TRUE(f.AlwaysOnTop());
    BGenUtil::SetAlwaysOnTop(&f, 0);
    EXPECT_FALSE(f.AlwaysOnTop());
    BGenUtil::SetAlwaysOnTop(nullptr, 1); // no window: nothing happens
}
