/*
 * Checks the conversion of post-analysis comments into PGN variations, from single text steps up
 * to whole files. The first tests call static functions of ccm10pgn on short strings; the
 * ConversionFile tests convert and save files in a folder of their own and compare what was
 * written. RunRecord stands in for the program around the converter: it collects the log, counts
 * the change calls and answers the question about a second run. Two tests also hand the saved file
 * to another PGN reader, which must have no complaint. Fixture paths are relative, so the working
 * directory must hold fixtures/.
 */
#include "common/tests/file_size_limit.h"
#include "common/tests/test_folder.h"
#include "kernel/textcode.h"
#include "pgn/tests/load_fixture.h"
#include "pgn/tests/peer_reader.h"
#include "programs/annotrim/ccm10pgn.h"
#include "programs/annotrim/suggestioncheck.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using annotrim::ccm10pgn;

namespace {

// Binary mode keeps each CR LF as it stands in the file, which the byte comparisons below rely on.
// A file that cannot be opened gives an empty string, not an error.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The lambdas from host() hold the address of this record, so it must stay in place and outlive
// the converters that use it; below it is a fixture member and the converters are locals. The
// field again is the answer given to the question, and asked counts how often it was put.
struct RunRecord {
    std::vector<std::string> log;
    int changed = 0;
    int asked = 0;
    bool again = true;
    annotrim::RunHost host() {
        return {[this](const std::string& l) { log.push_back(l); }, [this] { ++changed; },
                [this] {
                    ++asked;
                    return again;
                }};
    }
};

// These steps run without a file or a host, so a failure here points to one function and not to
// loading or saving.
TEST(Conversion, CommentSteps) {
    // The code must stand directly after the brace, as a capital and two digits. "C42/C43" does
    // not count, but the search goes on and finds B01 in the next comment; a blank before the
    // code, a small letter or a single digit gives an empty result.
    struct Eco {
        const char* moves;
        const char* eco;
    } ecos[] = {{"1. e4 {C42/C43 Petroff} e5 {B01 x} *", "B01"},
                {"1. e4 {A00} e5 *", ""},
                {"1. e4 { B01 x} *", ""},
                {"1. e4 {E4 x} {b01 x} {Much x} *", ""},
                {"{B01", ""}};
    for (const Eco& e : ecos)
        EXPECT_EQ(ccm10pgn::find_eco(e.moves), e.eco) << e.moves;
    // Blanks next to the braces go, and a line break or a run of blanks inside becomes one blank.
    EXPECT_EQ(ccm10pgn::normalise("{ Black is\r\nlost  here }"), "{Black is lost here}");
    // Diagram codes are blanked first and the blanks trimmed afterwards, so a comment made of
    // nothing else shrinks to "{}". The next line holds high bytes that are not diagram codes and
    // have to stay.
    EXPECT_EQ(ccm10pgn::normalise("{\x85\x86 \xfd\xff}"), "{}");
    EXPECT_EQ(ccm10pgn::normalise("{\x84\xa9\xfe}"), "{\x84\xa9\xfe}");
    // A UTF-8 file: every well-formed character stays, also one whose Windows-1252 code is a
    // diagram code; a byte that stands alone with such a value is blanked.
    struct Utf8Comment {
        // In "{a\x85\x86 b \xFD\xC3\xA9}" the three lone bytes turn into blanks that merge with
        // their neighbours, while the pair C3 A9 is one character and stays, giving "{a b
        // \xC3\xA9}".
        const char *comment, *normalised;
    } utf8[] = {
        {"{R\xC3\xA9ti \xC6\x92\xE2\x80\xA6 Ljubojevi\xC4\x87}",
         "{R\xC3\xA9ti \xC6\x92\xE2\x80\xA6 Ljubojevi\xC4\x87}"},
        {"{\xC3\xA9\xC3\xBE \xE2\x99\x94}", "{\xC3\xA9\xC3\xBE \xE2\x99\x94}"},
        {"{\xC3\xBDx\xC3\xBF}", "{\xC3\xBDx\xC3\xBF}"}, // the characters of codes 253 and 255
        {"{\xC2\xA4\xC2\xB0}", "{\xC2\xA4\xC2\xB0}"},
        {"{Hrub\xC3\xBD and Ko\xC5\xBEul agree\xE2\x80\xA6 2\xC2\xB0 line}",
         "{Hrub\xC3\xBD and Ko\xC5\xBEul agree\xE2\x80\xA6 2\xC2\xB0 line}"},
        {"{a\x85\x86 b \xFD\xC3\xA9}", "{a b \xC3\xA9}"},
        {"{\x85 \xFF}", "{}"},
    };
    for (const Utf8Comment& c : utf8) {
        std::string out = ccm10pgn::normalise(c.comment, kernel::Encoding::Utf8);
        EXPECT_EQ(out, c.normalised) << c.comment;
        // Only input that is well-formed as a whole is held to this; the rows with lone bytes are
        // not UTF-8 to begin with.
        if (kernel::IsUtf8(c.comment)) {
            EXPECT_TRUE(kernel::IsUtf8(out));
        }
    }
    // The move number goes whether or not a blank follows it, and "$1" glyphs, commas, full stops
    // and line breaks between move and comment are stepped over. A "!" written on the move stays
    // part of it. With no move in front the result is empty, which do_comments has to cope with.
    struct Previous {
        const char* moves;
        const char* move;
    } previous[] = {
        {"12. Nf3 {", "Nf3"},   {"12.Nf3 {", "Nf3"},       {"12... Nc6 {", "Nc6"},  {"{", ""},
        {"12. Nf3! {", "Nf3!"}, {"Nf3 $1 {", "Nf3"},       {"Nf3 $1 $14 {", "Nf3"}, {"$1 {", ""},
        {"e4 {a x} {", "x}"},   {"12. Nf3,\r\n. {", "Nf3"}};
    for (const Previous& p : previous) {
        // The second argument is the index of the comment's opening brace, here the last one in
        // the text.
        std::string m = p.moves;
        EXPECT_EQ(ccm10pgn::previous_move(m, m.rfind('{')), p.move) << p.moves;
    }
    // Two answers for one comment: the later class's variation stands first.
    std::string moves = "1. e4 e5 2. Nf3 {Better is d4 leading to 2...exd4. It leads to "
                        "2...Nc6 3.Bb5.} Nc6 {unclosed *";
    // Neither a check nor a log is passed here, so both variations go in on the parsers' word
    // alone. The unclosed brace at the end must neither stop the walk with an error nor be
    // altered.
    EXPECT_EQ(ccm10pgn::do_comments(moves), 2);
    EXPECT_EQ(moves, "1. e4 e5 2. Nf3 {Better is d4 leading to 2...exd4. It leads to 2...Nc6 "
                     "3.Bb5.}\r\n(\r\nNf3 2...Nc6 3.Bb5\r\n)\r\n(\r\nd4! 2...exd4\r\n) Nc6 "
                     "{unclosed *");
}

// A suggestion goes in only where every move of it is legal and it follows a move; the log
// says which one was left out and why.
TEST(Conversion, OnlyLegalSuggestionsGoIn) {
    // Each row gives one comment with one suggestion, so it ends either with one variation added
    // and an empty log or with unchanged text and one log line. For the "leads to" forms the first
    // move is the game move before the comment: "2. Nf3 {This leads to 2...Nc6 3.Bb5.}" gives a
    // variation that plays Nf3 again.
    struct Case {
        const char* name;
        const char* moves;
        const char* after; // the moves text after the walk
        const char* left;  // the start of the log line, "" when nothing is left out
    } cases[] = {
        {"legal", "1. e4 e5 2. Nf3 {Much better is d4 leading to 2...exd4 3.Qxd4.} Nc6 *",
         "1. e4 e5 2. Nf3 {Much better is d4 leading to 2...exd4 3.Qxd4.}\r\n(\r\nd4!! "
         "2...exd4 3.Qxd4\r\n) Nc6 *",
         ""},
        {"first_move_illegal", "1. e4 e5 2. Nf3 {Much better is Nf6 leading to 2...Nc6 3.Bc4.} *",
         "1. e4 e5 2. Nf3 {Much better is Nf6 leading to 2...Nc6 3.Bc4.} *",
         "Suggestion Nf6!! 2...Nc6 3.Bc4 left out: "},
        {"continuation_illegal", "1. e4 e5 2. Nf3 {This leads to 2...Nc6 3.Bb6.} Nc6 *",
         "1. e4 e5 2. Nf3 {This leads to 2...Nc6 3.Bb6.} Nc6 *",
         "Suggestion Nf3 2...Nc6 3.Bb6 left out: "},
        {"glyph_before_the_comment", "1. e4 e5 2. Nf3 $1 {This leads to 2...Nc6 3.Bb5.} Nc6 *",
         "1. e4 e5 2. Nf3 $1 {This leads to 2...Nc6 3.Bb5.}\r\n(\r\nNf3 2...Nc6 3.Bb5\r\n) Nc6 *",
         ""},
        {"before_the_first_move", "{This leads to 1...e5 2.Nf3.} 1. e4 e5 *",
         "{This leads to 1...e5 2.Nf3.} 1. e4 e5 *",
         "Suggestion 1...e5 2.Nf3 left out: it stands before the first move"},
        {"glyph_alone_before_the_comment", "$1 {This leads to 1...e5 2.Nf3.} 1. e4 e5 *",
         "$1 {This leads to 1...e5 2.Nf3.} 1. e4 e5 *",
         "Suggestion 1...e5 2.Nf3 left out: it stands before the first move"},
        {"inside_a_variation", "1. e4 e5 (1... c5 2. Nf3 {This leads to 2...d6 3.d4.}) 2. Nf3 *",
         "1. e4 e5 (1... c5 2. Nf3 {This leads to 2...d6 3.d4.}\r\n(\r\nNf3 2...d6 "
         "3.d4\r\n)) 2. Nf3 *",
         ""},
    };
    for (const Case& c : cases) {
        // A new check for each row keeps the position reached in one case out of the next.
        annotrim::csuggestioncheck legal("");
        std::vector<std::string> log;
        std::string moves = c.moves;
        const int32_t added = ccm10pgn::do_comments(
            moves,
            [&legal](const std::string& before, const std::string& variation) {
                return legal.Check(before, variation);
            },
            [&log](const std::string& line) { log.push_back(line); });
        EXPECT_EQ(moves, c.after) << c.name;
        EXPECT_EQ(added, std::string(c.left).empty() ? 1 : 0) << c.name;
        if (std::string(c.left).empty()) {
            // The message after << is evaluated only when the expectation fails, so log.front() is
            // not called on an empty log.
            EXPECT_TRUE(log.empty()) << c.name << ": " << log.front();
        } else {
            // This has to be an ASSERT, since log[0] is read next.
            ASSERT_EQ(log.size(), 1u) << c.name;
            // The reader's reason follows where the case does not give it.
            EXPECT_EQ(log[0].substr(0, std::string(c.left).size()), c.left) << c.name;
            // Where the prefix ends in "left out: ", a reason must follow it. "Suggestion Nf3
            // 2...Nc6 3.Bb6 left out: " has 39 characters with ": " at index 37, so the log line
            // needs at least 40.
            EXPECT_GT(log[0].size(), std::string(c.left).find(": ") + 2) << c.name;
        }
    }
}

// GoogleTest builds a new fixture object for each test, so the folder, the log and the counters
// start fresh every time.
class ConversionFile : public ::testing::Test {
protected:
    // The tests save over game.pgn, so they work on a copy and leave the fixture as it is.
    void SetUp() override {
        std::filesystem::copy_file("fixtures/analysed.pgn", dir.File("game.pgn"));
    }
    TestFolder dir;
    RunRecord run;
};

// The order matters: the tag is added after the run and before the save, because the expected file
// contains it.
TEST_F(ConversionFile, AFixtureConvertsToTheExpectedBytes) {
    ccm10pgn c(run.host());
    EXPECT_EQ(c.RunThisFile(dir.File("game.pgn")), 0);
    c.AddCM10Tag();
    EXPECT_EQ(run.log, (std::vector<std::string>{"Processing file " + dir.File("game.pgn"),
                                                 "Added ECO B00", "4 variations added"}));
    // Counted over the run and the tag call together, before anything is saved.
    EXPECT_EQ(run.changed, 2);
    // An empty path saves to the file that was loaded.
    ASSERT_EQ(c.SaveThisFile(""), 0);
    EXPECT_EQ(run.log.back(), dir.File("game.pgn") + " saved");
    std::string converted = read(dir.File("game.pgn"));
    EXPECT_EQ(converted, read("fixtures/analysed_converted.pgn"));

    // Every variation loads at its move in the suite's PGN reader.
    library::cgamefile games;
    // The bytes already match the fixture; loading them again shows that the expected file itself
    // is sound PGN with two games.
    ASSERT_EQ(games.LoadFromBuffer(converted), 0);
    ASSERT_EQ(games.Get_Games(), 2);
    EXPECT_EQ(games.Get_TagValue(1, "CM10PGN"), "1");
    EXPECT_EQ(games.Get_TagValue(1, "ECO"), "B00");
    // The second game must come through byte for byte. Its text is cut from the unconverted
    // fixture, from its Event tag to the end.
    EXPECT_EQ(games.Get_GameBuffer(2),
              read("fixtures/analysed.pgn")
                  .substr(read("fixtures/analysed.pgn").find("[Event \"Second")));
    pgntest::Fixture f;
    pgntest::Loaded l = f.Load(games.Get_GameBuffer(1));
    EXPECT_EQ(l.result, 0) << l.error;
    // The first move of each variation stands in brackets after the game move it hangs on. d4 and
    // Bxc6 replace that move; Bb5 and O-O repeat it, as they come from "leads to" suggestions.
    EXPECT_EQ(l.lines, "MAIN: 1. e4 e5 2. Nf3 --- (d4) 2. ... Nc6 3. Bb5 --- (Bb5) 3. ... a6 "
                       "4. Ba4 --- (Bxc6) 4. ... Nf6 5. O-O --- (O-O) 5. ... Be7"
                       " | 0002: 2. d4 exd4 3. Qxd4"
                       " | 0003: 3. Bb5 a6 4. Ba4"
                       " | 0004: 4. Bxc6 dxc6 5. O-O"
                       " | 0005: 5. O-O Be7 6. Re1");

    // And another PGN program reads it all.
    ASSERT_FALSE(pgntest::PeerReader().empty()) << pgntest::kNoPeerReader;
    const pgntest::PeerRead peer = pgntest::ReadByPeer(dir.File("game.pgn"));
    EXPECT_TRUE(peer.ran);
    EXPECT_EQ(peer.complaints, "");
    EXPECT_EQ(peer.games, 2u);
}

// Suggestions that cannot stand where they are given are left out of the file, which
// another PGN program then reads whole.
TEST_F(ConversionFile, AFileWithSuggestionsThatDoNotFitIsReadByAnotherProgram) {
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // converter opens it. Of the five suggestions three must fail: one stands before the first
    // move, Bf5 cannot be played, and the fourth breaks down only at its last move, Bxh2. One
    // illegal move drops the whole suggestion, not just its tail.
    std::ofstream(dir.File("mixed.pgn"), std::ios::binary)
        << "[Event \"E\"]\r\n[Result \"*\"]\r\n\r\n"
           "{This leads to 1...e5 2.Nf3.} 1. e4 e5 2. Nf3 $1 {This leads to 2...Nc6 3.Bb5.} "
           "Nc6 3. Bb5 {Much better is Bf5 leading to 3...a6 4.Ba4.} a6 4. Ba4 "
           "{This leads to 4...Nf6 5.O-O Bxh2.} Nf6 5. O-O {Leads to 5...Be7 6.Re1.} Be7 *\r\n";
    ccm10pgn c(run.host());
    c.RunThisFile(dir.File("mixed.pgn"));
    ASSERT_EQ(c.SaveThisFile(""), 0);
    std::vector<std::string> left;
    // Cutting at ": " drops the reason, so its wording can change without breaking this test.
    for (const std::string& line : run.log)
        if (line.rfind("Suggestion ", 0) == 0) left.push_back(line.substr(0, line.find(": ")));
    EXPECT_EQ(left, (std::vector<std::string>{"Suggestion 1...e5 2.Nf3 left out",
                                              "Suggestion Bf5!! 3...a6 4.Ba4 left out",
                                              "Suggestion Ba4 4...Nf6 5.O-O Bxh2 left out"}))
        << ::testing::PrintToString(run.log);
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), "2 variations added"), run.log.end())
        << ::testing::PrintToString(run.log);
    // Without the other reader the test fails; it is not skipped.
    ASSERT_FALSE(pgntest::PeerReader().empty()) << pgntest::kNoPeerReader;
    const pgntest::PeerRead peer = pgntest::ReadByPeer(dir.File("mixed.pgn"));
    EXPECT_TRUE(peer.ran);
    EXPECT_EQ(peer.complaints, "") << read(dir.File("mixed.pgn"));
    EXPECT_EQ(peer.games, 1u);
}

TEST_F(ConversionFile, ARunOnAProcessedGameAsksFirst) {
    {
        // The first run leaves a tagged copy in done.pgn. Saving under another name has to log
        // both paths.
        ccm10pgn c(run.host());
        c.RunThisFile(dir.File("game.pgn"));
        c.AddCM10Tag();
        ASSERT_EQ(c.SaveThisFile(dir.File("done.pgn")), 0);
        EXPECT_EQ(run.log.back(), dir.File("game.pgn") + " saved as " + dir.File("done.pgn"));
    }
    run.log.clear();
    // The host answers no, so the run must stop right after the question.
    run.again = false;
    ccm10pgn c(run.host());
    c.RunThisFile(dir.File("done.pgn"));
    EXPECT_EQ(run.asked, 1);
    EXPECT_EQ(run.log.back(), "Process cancelled");
    run.again = true;
    run.log.clear();
    c.RunThisFile(dir.File("done.pgn"));
    // The variations of the first run are not recognised as such: the comments are still there and
    // are converted again.
    EXPECT_EQ(run.log.back(), "4 variations added"); // each one a second time
}

// A set-up game's suggestions are played from its own start position.
TEST_F(ConversionFile, ASetUpGameIsCheckedFromItsPosition) {
    // White has king e1, rook a1 and the right to castle queenside, so O-O-O can be played at move
    // one, which the normal start position would not allow. The rook then stands on d1 and can go
    // to d7.
    std::ofstream(dir.File("setup.pgn"), std::ios::binary)
        << "[Event \"E\"]\r\n[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1\"]\r\n\r\n"
           "1. Kd2 {Much better is O-O-O leading to 1...Ke7 2.Rd7+, which wins.} Ke7 *\r\n";
    ccm10pgn c(run.host());
    c.RunThisFile(dir.File("setup.pgn"));
    EXPECT_EQ(run.log.back(), "1 variations added");
    EXPECT_NE(c.Get_MovesText().find("O-O-O!! 1...Ke7 2.Rd7+"), std::string::npos);
}

TEST_F(ConversionFile, MissingFilesAndFailedSaves) {
    ccm10pgn c(run.host());
    // A file that cannot be read gives one log line and no change call, and the same converter can
    // be used for another file afterwards.
    c.RunThisFile(dir.File("missing.pgn"));
    EXPECT_EQ(run.log.size(), 1u);
    EXPECT_EQ(run.changed, 0);
    c.RunThisFile(dir.File("game.pgn"));
    const std::string old = read(dir.File("game.pgn"));
    {
        // The limit lasts for this block only, so the saves further down are not cut short by it.
        FileSizeLimit limit(100);
        EXPECT_EQ(c.SaveThisFile(""), 1);
    }
    EXPECT_NE(run.log.back().find("could not be saved"), std::string::npos);
    // A save that fails halfway must leave the old file whole, so the target may not be written in
    // place.
    EXPECT_EQ(read(dir.File("game.pgn")), old);
    EXPECT_EQ(c.SaveThisFile(dir.File("no/such/folder.pgn")), 1);
    // Only game.pgn is in the folder: the failed saves left no partial file behind and created no
    // "no/such" folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    ASSERT_EQ(c.SaveThisFile(""), 0); // still the own path
    EXPECT_EQ(run.log.back(), dir.File("game.pgn") + " saved");
}

} // namespace

namespace {

// A study in either encoding: names and comments come through whole (a comment normalised
// character by character) and the file keeps its encoding.
TEST_F(ConversionFile, AStudyKeepsItsEncodingAndEveryCharacter) {
    // The rest of the file is plain ASCII, so the name and the comment alone decide its encoding.
    // In the Windows-1252 row the lone \xA4 is a diagram code and goes together with the blanks
    // around it.
    struct Case {
        const char* what;
        std::string white, comment, normalised;
    } cases[] = {
        {"UTF-8", "R\xC3\xA9ti, Richard",
         "{ Ljubojevi\xC4\x87 \xE2\x99\x94\r\n  \xE2\x86\x92 \xC3\xA9t\xC3\xA9 }",
         "{Ljubojevi\xC4\x87 \xE2\x99\x94 \xE2\x86\x92 \xC3\xA9t\xC3\xA9}"},
        {"UTF-8 letters of diagram codes", "Hrub\xC3\xBD, Vlastimil",
         "{Hrub\xC3\xBD and Ko\xC5\xBEul agree\xE2\x80\xA6 2\xC2\xB0 line}",
         "{Hrub\xC3\xBD and Ko\xC5\xBEul agree\xE2\x80\xA6 2\xC2\xB0 line}"},
        {"Windows-1252", "R\xE9ti, Richard", "{ Caf\xE9 \x99\r\n  \xA4 \xE9t\xE9 }",
         "{Caf\xE9 \x99 \xE9t\xE9}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = "[Event \"E\"]\r\n[White \"" + c.white +
                                 "\"]\r\n[Result \"*\"]\r\n\r\n{B00 first} 1. e4 " + c.comment +
                                 " e5 2. Nf3 *\r\n";
        std::ofstream(dir.File("study.pgn"), std::ios::binary) << text;
        // The record is shared by all rows, and study.pgn is overwritten by each.
        run.log.clear();
        ccm10pgn conv(run.host());
        ASSERT_EQ(conv.RunThisFile(dir.File("study.pgn")), 0);
        ASSERT_EQ(conv.SaveThisFile(""), 0);
        const std::string written = read(dir.File("study.pgn"));
        // Compared with the encoding of the input, so the row needs no expected value of its own.
        EXPECT_EQ(kernel::EncodingOf(written), kernel::EncodingOf(text));
        EXPECT_NE(written.find("[White \"" + c.white + "\"]"), std::string::npos) << written;
        EXPECT_NE(written.find(c.normalised), std::string::npos) << written;
    }
}

} // namespace
