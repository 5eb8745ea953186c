// One encoding per document: what a game file and a book read, what an edit writes and
// what a copy between the two encodings writes.
#include "common/bgenutil.h"
#include "gamefile_fixture.h"
#include "kernel/prompt.h"
#include "kernel/textcode.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "library/tests/windowsbook.h"

#include <gtest/gtest.h>

using kernel::Encoding;
using library::cgamefile;
using library::covb1;
using namespace gamefiletest;

namespace {

// The encoding is whatever the arguments are in. The blank line at the end lets two results be
// joined with + into a two-game file, which the copy test compares byte for byte.
std::string game(const std::string& event, const std::string& white, const std::string& black,
                 const std::string& comment) {
    return "[Event \"" + event + "\"]\r\n[White \"" + white + "\"]\r\n[Black \"" + black +
           "\"]\r\n\r\n1. e4 {" + comment + "} e5 *\r\n\r\n";
}

// The same study in the three kinds of file; Windows-1252 has no "ć" and no chess symbol.
const std::string kAscii = game("Club", "Reti", "Smith", "a fine move");
const std::string kUtf8 = game("Caf\xC3\xA9 Open", "R\xC3\xA9ti", "Ljubojevi\xC4\x87",
                               "\xE2\x99\x94 wins \xE2\x80\x93 \xE2\x86\x92 +1");
// E9 is followed here by a space or a t, which UTF-8 does not allow, so these bytes cannot pass
// for UTF-8. 99 and 96 are the trade mark sign and the dash, three bytes each in UTF-8.
const std::string kAnsi = game("Caf\xE9 Open", "R\xE9ti", "Smith", "\x99 wins \x96 +1");
// kAnsi in UTF-8.
const std::string kUtf8Mappable =
    game("Caf\xC3\xA9 Open", "R\xC3\xA9ti", "Smith", "\xE2\x84\xA2 wins \xE2\x80\x93 +1");

// text is the raw file content and encoding what loading it must report; plain ASCII counts as
// Utf8, since its bytes read the same there.
struct Document {
    const char* name;
    std::string text;
    Encoding encoding;
    std::string white; // the White tag as the screen shows it (UTF-8)
};
// The typed-text test picks entries by index, so the order ascii, utf8, ansi has to stay.
const Document kDocuments[] = {
    {"ascii", kAscii, Encoding::Utf8, "Reti"},
    {"utf8", kUtf8, Encoding::Utf8, "R\xC3\xA9ti"},
    {"ansi", kAnsi, Encoding::Ansi, "R\xC3\xA9ti"},
};

class Encodings : public ::testing::Test {
protected:
    std::string saved(const std::string& name, const std::string& text) {
        std::string path = dir.File(name);
        Write(path, text);
        return path;
    }
    TestFolder dir;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
};

TEST_F(Encodings, AFileIsReadInItsEncodingAndRoundTripsUntouched) {
    for (const Document& d : kDocuments) {
        SCOPED_TRACE(d.name);
        cgamefile f;
        ASSERT_EQ(f.LoadGDB(saved(std::string(d.name) + ".pgn", d.text)), cgamefile::kLoaded);
        EXPECT_EQ(f.Get_Encoding(), d.encoding);
        EXPECT_EQ(kernel::ShownText(f.Get_TagValue(1, "White")), d.white);
        ASSERT_EQ(f.SaveAs(dir.File("again.pgn")), cgamefile::kSaved);
        EXPECT_EQ(Read(dir.File("again.pgn")), d.text);
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(Encodings, TypedTextIsWrittenInTheFilesEncoding) {
    // "José" as the window layer hands it over: UTF-8.
    const std::string typed = "Jos\xC3\xA9";
    struct Case {
        const Document& document;
        std::string annotator; // as written to the file
    } cases[] = {
        {kDocuments[0], typed},
        {kDocuments[1], typed},
        {kDocuments[2], "Jos\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.name);
        cgamefile f;
        ASSERT_EQ(f.LoadFromBuffer(c.document.text), cgamefile::kLoaded);
        // The same UTF-8 input goes into the three documents; in the ansi one C3 A9 has to end up
        // as the single byte E9.
        f.Let_TagValue(1, "Annotator", typed);
        ASSERT_EQ(f.SaveAs(dir.File("edited.pgn")), cgamefile::kSaved);
        std::string written = Read(dir.File("edited.pgn"));
        EXPECT_EQ(kernel::EncodingOf(written), c.document.encoding);
        // The new tag line in the file's encoding; every line of the game as it was.
        EXPECT_NE(written.find("[Annotator \"" + c.annotator + "\"]\r\n"), std::string::npos);
        const std::string& text = c.document.text;
        // Cuts the original at each CR LF and looks for the piece, line end included, anywhere in
        // the result. The first line of the ascii text has 14 characters, so end is 14, the piece
        // is 16 long and the next from is 16. The order of the lines is not checked.
        for (size_t from = 0, end; (end = text.find("\r\n", from)) != std::string::npos;
             from = end + 2)
            EXPECT_NE(written.find(text.substr(from, end - from + 2)), std::string::npos);
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(Encodings, ACharacterWindows1252LacksIsRefused) {
    cgamefile f;
    ASSERT_EQ(f.LoadFromBuffer(kAnsi), cgamefile::kLoaded);
    f.Let_TagValue(1, "Black", "Ljubojevi\xC4\x87");
    // The tag edit above returns nothing that is checked, so its refusal shows in the unchanged
    // buffer and the first message. kUtf8 has "ć" in its Black tag, ahead of the chess symbol in
    // the comment, so that is the character the second message has to name.
    EXPECT_EQ(f.ReplaceGame(1, kUtf8, false), cgamefile::kNotSaved);
    EXPECT_EQ(f.Get_GamefileBuffer(), kAnsi);
    // An ASSERT, because the lines below index both messages.
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_NE(prompts.Messages[0].Prompt.find("\"\xC4\x87\""), std::string::npos);
    EXPECT_NE(prompts.Messages[0].Prompt.find("Windows-1252"), std::string::npos);
    EXPECT_NE(prompts.Messages[1].Prompt.find("\"\xC4\x87\""), std::string::npos);
}

// The appended text takes the encoding of the file it joins. kUtf8Mappable and kAnsi are the same
// game in the two encodings, so each serves as the expected result of converting the other.
TEST_F(Encodings, AGameCopiedFromTheOtherEncodingIsConverted) {
    struct Case {
        const char* what;
        std::string into, copied, written;
    } cases[] = {
        {"Windows-1252 into UTF-8", kUtf8, kAnsi, kUtf8 + kUtf8Mappable},
        {"UTF-8 into Windows-1252", kAnsi, kUtf8Mappable, kAnsi + kAnsi},
        {"Windows-1252 into ASCII", kAscii, kAnsi, kAscii + kUtf8Mappable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cgamefile f;
        ASSERT_EQ(f.LoadFromBuffer(c.into), cgamefile::kLoaded);
        f.AddGameBuffer(c.copied);
        EXPECT_EQ(f.Get_GamefileBuffer(), c.written);
        EXPECT_EQ(kernel::EncodingOf(f.Get_GamefileBuffer()), kernel::EncodingOf(c.into));
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(Encodings, ABookKeepsItsEncoding) {
    struct Case {
        const char* what;
        // Brings an empty book into the state of the case. The ASSERT macros need a function
        // returning void, and inside these lambdas they leave just the lambda.
        std::function<void(covb1&)> make;
        Encoding encoding;
        std::string title; // "Réti" entered as typed, as stored
    } cases[] = {
        {"new book", [](covb1& b) { b.NewBook(); }, Encoding::Utf8, "R\xC3\xA9ti"},
        {"UTF-8 book",
         [&](covb1& b) {
             covb1 made;
             made.NewBook();
             made.Let_ChapterTitle(made.AddChapter(0), "Ljubojevi\xC4\x87");
             made.Let_ChapterGamesBuffer(1, kAnsi); // converted on the way in
             ASSERT_EQ(made.SaveBook(dir.File("utf8.ovb")), 0);
             ASSERT_EQ(b.LoadBook(dir.File("utf8.ovb")), 0);
             EXPECT_EQ(b.Get_ChapterGamesBuffer(1), BGenUtil::Trim(kUtf8Mappable));
         },
         Encoding::Utf8, "R\xC3\xA9ti"},
        {"Windows-1252 book",
         [&](covb1& b) {
             // Goes through the storage class rather than covb1, so the Windows-1252 bytes reach
             // the disk without covb1 converting them.
             library::testing::WriteWindowsBook(dir.File("ansi.ovb"), "R\xE9ti", kAnsi);
             ASSERT_EQ(b.LoadBook(dir.File("ansi.ovb")), 0);
             EXPECT_EQ(b.Get_ChapterTitle(1), "R\xE9ti");
             EXPECT_EQ(b.Get_ChapterGamesBuffer(1), BGenUtil::Trim(kAnsi));
         },
         Encoding::Ansi, "R\xE9ti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        covb1 b;
        c.make(b);
        EXPECT_EQ(b.Get_Encoding(), c.encoding);
        // The steps below work on chapter 1, which the new-book case has not made.
        if (b.Get_Chapters() < 1) b.AddChapter(0);
        b.Let_ChapterTitle(1, "R\xC3\xA9ti");
        EXPECT_EQ(b.Get_ChapterTitle(1), c.title);
        b.Let_ChapterGamesBuffer(1, kUtf8Mappable);
        EXPECT_EQ(kernel::EncodingOf(b.Get_ChapterGamesBuffer(1)), c.encoding);
        ASSERT_EQ(b.SaveBook(dir.File("saved.ovb")), 0);
        // A second object has nothing but the saved file to learn the encoding from.
        covb1 again;
        ASSERT_EQ(again.LoadBook(dir.File("saved.ovb")), 0);
        EXPECT_EQ(again.Get_Encoding(), c.encoding);
        EXPECT_EQ(again.Get_ChapterTitle(1), c.title);
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

} // namespace
