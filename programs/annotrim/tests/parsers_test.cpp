/*
 * Checks the four sentence readers on single comments, without a game or a legality check. A table
 * gives the comment, the previous move, the expected start position and the exact variation text;
 * make() turns the kind into a parser, which is asked for the start, then parses, then builds. A
 * last test uses one parser twice, as state is kept between calls.
 */
#include "programs/annotrim/suggestionparsers.h"

#include <gtest/gtest.h>
#include <memory>

using namespace annotrim;

namespace {

// Where start is 0 the loop stops before parsing, so variation is not compared in those rows.
struct Case {
    const char* kind;
    const char* comment;
    const char* previous;
    int32_t start; // VariationStart
    const char* variation;
};

// Any other name ends up as cleadsto, so a misspelt kind in the table runs against the wrong
// parser instead of failing here.
std::unique_ptr<csuggestion> make(const std::string& kind) {
    if (kind == "cmuchbetter") return std::make_unique<cmuchbetter>();
    if (kind == "cbetteris") return std::make_unique<cbetteris>();
    if (kind == "cleadsto2") return std::make_unique<cleadsto2>();
    return std::make_unique<cleadsto>();
}

TEST(SuggestionParsers, SentenceForms) {
    // The "better" kinds need a full stop followed by a blank or the closing brace, and "leading
    // to" must come before it. The dots in "12...Nc6" do not count, but in "12... Nc6" the third
    // one does, which leaves "12..". Prose is taken from ", which " first and from " and " only
    // without it, so "and White wins, which is good" keeps "and White wins" among the moves.
    // cleadsto2 wants a move number after "leads to"; cleadsto takes whatever follows.
    const Case cases[] = {
        {"cmuchbetter", "{Much better is Nf3 leading to 12...Nc6 13.Bb5, which wins a pawn.}", "",
         2, "(\r\n{Much better. This variation wins a pawn.}\r\nNf3!! 12...Nc6 13.Bb5\r\n)"},
        {"cmuchbetter", "{Much better is Nf3 leading to 12...Nc6 and 13.Bb5.}", "", 2,
         "(\r\n{Much Better. This variation leads to 13.Bb5.}\r\nNf3!! 12...Nc6\r\n)"},
        {"cmuchbetter", "{So. Much better is Nf3 leading to 12...Nc6.}", "", 6,
         "(\r\nNf3!! 12...Nc6\r\n)"},
        {"cmuchbetter", "{much better is Nf3 leading to 12...Nc6.}", "", 0, ""},
        {"cmuchbetter", "{(Much better is Nf3 leading to 12...Nc6.}", "", 0, ""},
        {"cmuchbetter", "{Much better is Nf3 leading to 12...Nc6}", "", 0, ""},
        {"cmuchbetter", "{Much better is Nf3. This is leading to 12...Nc6.}", "", 0, ""},
        {"cmuchbetter", "{Much better is Nf3 leading to 12...Nc6 13.Bb5. Then Black is lost.}", "",
         2, "(\r\nNf3!! 12...Nc6 13.Bb5\r\n)"},
        {"cmuchbetter", "{Much better is Nf3 leading to 12... Nc6 13.Bb5.}", "", 2,
         "(\r\nNf3!! 12..\r\n)"},
        {"cmuchbetter",
         "{Much better is Nf3 leading to 12...Nc6 13.Bb5 and White wins, which is good.}", "", 2,
         "(\r\n{Much better. This variation is good.}\r\nNf3!! 12...Nc6 13.Bb5 and White "
         "wins\r\n)"},
        {"cmuchbetter", "{Much better is Nf3 leading to, which is bad.}", "", 2, ""},
        {"cmuchbetter", "{Much better is Nf3, which wins, leading to 12...Nc6.}", "", 2,
         "(\r\nNf3!! 12...Nc6\r\n)"},
        {"cmuchbetter", "{Much better is 12.Nf3 leading to 12...Nc6.}", "", 2,
         "(\r\n12!! 12...Nc6\r\n)"},
        {"cbetteris", "{Better is Bxc6 leading to 4...dxc6 5.O-O and White is comfortable.}", "", 2,
         "(\r\n{Better. This variation leads to White is comfortable.}\r\nBxc6! 4...dxc6 "
         "5.O-O\r\n)"},
        {"cbetteris", "{Much better is Nf3 leading to 12...Nc6.}", "", 0, ""},
        {"cleadsto2", "{This leads to 13.Bb5 a6 14.Ba4, which keeps the pin.}", "Nc6", 7,
         "(\r\n{This variation keeps the pin.}\r\nNc6 13.Bb5 a6 14.Ba4\r\n)"},
        {"cleadsto2", "{This leads to 13.Bb5 a6}", "Nc6", 7, "(\r\nNc6 13.Bb5 a6\r\n)"},
        {"cleadsto2", "{It leads to 12...Nc6 and 13.Bb5.}", "e4", 5,
         "(\r\n{This variation leads to 13.Bb5.}\r\ne4 12...Nc6\r\n)"},
        {"cleadsto2", "{This leads to a draw.}", "Nc6", 0, ""},
        {"cleadsto2", "{This leads to x13.Bb5.}", "Nc6", 0, ""},
        {"cleadsto2", "{This leads to13.Bb5.}", "Nc6", 7, "(\r\nNc6 13.Bb5\r\n)"},
        {"cleadsto2", "{It misleads to 5.e4; this leads to 13.Bb5 a6.}", "Nc6", 28,
         "(\r\nNc6 5.e4; this leads to 13.Bb5 a6\r\n)"},
        {"cleadsto2", "{This leads to 13...Bb5.}", "", 7, "(\r\n 13...Bb5\r\n)"},
        {"cleadsto", "{Leads to a draw.}", "Nc6", 2, "(\r\nNc6 a draw\r\n)"},
        {"cleadsto", "{Leads to}", "Nc6", 2, ""},
        {"cleadsto", "{This leads to 13.Bb5.}", "Nc6", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.comment);
        auto parser = make(c.kind);
        EXPECT_EQ(parser->VariationStart(c.comment), c.start);
        if (c.start == 0) continue;
        parser->ParseComment(c.comment, c.previous);
        std::string v = parser->Variation();
        EXPECT_EQ(v, c.variation);
        // Variation() is not const, so a second call is made to show that the first one used
        // nothing up.
        EXPECT_EQ(parser->Variation(), v);
    }
}

// The results live in the object's strings. If a parse without a match left them standing, the
// previous comment's variation would be attached to the next comment.
TEST(SuggestionParsers, ASecondParseForgetsTheFirst) {
    cmuchbetter p;
    p.ParseComment("{Much better is Nf3 leading to 12...Nc6, which wins.}", "");
    EXPECT_FALSE(p.Variation().empty());
    p.ParseComment("{Nothing here.}", "");
    EXPECT_EQ(p.Variation(), "");
    EXPECT_EQ(p.Prose(), "");
    EXPECT_EQ(p.Get_Module(), "cmuchbetter");
}

} // namespace
