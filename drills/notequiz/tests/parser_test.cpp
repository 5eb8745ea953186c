/*
 * Checks the move parser by feeding it move texts and comparing the base move, flags, promotion
 * piece and qualifier it reports. A table covers the single forms, and a second test parses twice
 * with one object.
 */
#include "drills/notequiz/cpgnparse.h"

#include <gtest/gtest.h>

namespace notequiz {
namespace {

// One row of the table: the text to parse, followed by what each getter must return for it. An
// empty string means that the part is absent.
struct ParseCase {
    const char* text;
    const char* base;
    const char* flags; // C capture, K check, M mate, E en passant, P promotion, Q qualified
    const char* promote_to;
    const char* qualifier;
    const char* unqualified;
};

// Letters are added in the fixed order C, K, M, E, P, Q, and a row must list them in that order to
// match. A mate does not imply a check: "Qh7#" gives "M", not "KM".
std::string flags_of(const cpgnparse& p) {
    std::string f;
    if (p.Get_IsCapture()) f += 'C';
    if (p.Get_IsCheck()) f += 'K';
    if (p.Get_IsMate()) f += 'M';
    if (p.Get_IsEP()) f += 'E';
    if (p.Get_IsPromote()) f += 'P';
    if (p.Get_IsQualified()) f += 'Q';
    return f;
}

TEST(NotequizMoveParser, EveryAcceptedAndRefusedForm) {
    // In "Qh4xe1" the "x" sets the capture flag and drops out, leaving "Qh4e1"; "h4", between the
    // piece and the target, is the qualifier, and without it the move is "Qe1". "b8=Q" is split
    // the same way, into "b", "8" and "=Q". In "e4!+" just the "+" is taken off, so the "!" stays
    // in the base.
    const ParseCase cases[] = {
        {"Nf3", "Nf3", "", "", "", "Nf3"},
        {"nxf3+", "nf3", "CK", "", "", "nf3"},
        {"Qh7#", "Qh7", "M", "", "", "Qh7"},
        {"Qh7++", "Qh7", "M", "", "", "Qh7"},
        {"exd6 e.p.", "ed6", "CE", "", "", "ed6"},
        {"exd6ep", "ed6", "CE", "", "", "ed6"},
        {"exd6 (E.P.)", "ed6", "CE", "", "", "ed6"},
        {"exd6 EP.", "ed6", "CE", "", "", "ed6"},
        {"exd6 E.P", "ed6", "CE", "", "", "ed6"},
        {"exd6(ep)", "ed6", "CE", "", "", "ed6"},
        {"exd6 e. p.", "ed6 e. p.", "C", "", "", "ed6 e. p."}, // an inner blank: no mark
        {"ep", "ep", "", "", "", "ep"},                        // nothing in front of the mark
        {"e8=Q+", "e8=Q", "KP", "Q", "", "e8=Q"},
        {"e8=k", "e8=K", "P", "K", "", "e8=K"},
        {"e8q", "e8=Q", "P", "Q", "", "e8=Q"},
        {"e8 =Q", "e8=Q", "P", "Q", "", "e8=Q"},
        {"e8= Q", "e8==Q", "P", "Q", "", "e8==Q"}, // the blank after "=" stays in the base
        {"e8(Q)", "e8(Q)", "", "", "", "e8(Q)"},
        {"axb", "a=B", "CP", "B", "", "a=B"},
        {"ab", "ab", "", "", "", "ab"},
        {"Nbd7", "Nbd7", "Q", "", "b", "Nd7"},
        {"Qh4xe1", "Qh4e1", "CQ", "", "h4", "Qe1"},
        {"b8=Q", "b8=Q", "PQ", "Q", "8", "b=Q"},
        {"e4!?", "e4", "", "", "", "e4"},
        {"e4 !?", "e4", "", "", "", "e4"},
        {"e4!+", "e4!", "K", "", "", "e4!"},
        {"O-O-O+", "O-O-O", "K", "", "", "O-O-O"},
        {"0-0", "0-0", "", "", "", "0-0"},
        {"ne5x", "ne5", "C", "", "", "ne5"},
        {"e:d5", "ed5", "C", "", "", "ed5"},
        {"", "", "", "", "", ""},
        {"!", "", "", "", "", ""},
        {"+", "", "K", "", "", ""},
        {"#", "", "M", "", "", ""},
        {"  Nf3  ", "Nf3", "", "", "", "Nf3"},
    };
    for (const ParseCase& c : cases) {
        // A new parser for each row keeps one result from leaking into the next; reuse has its own
        // test below.
        cpgnparse p;
        p.ParsePgn(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(p.Get_BaseMove(), c.base);
        EXPECT_EQ(flags_of(p), c.flags);
        EXPECT_EQ(p.Get_PromoteTo(), c.promote_to);
        EXPECT_EQ(p.Get_Qualifier(), c.qualifier);
        EXPECT_EQ(p.Get_UnqualifiedMove(), c.unqualified);
    }
}

// The first text leaves a capture, a mate and the qualifier "h4" behind, so a field that is not
// reset would show up after the plain "e4".
TEST(NotequizMoveParser, ASecondParseClearsTheFirst) {
    cpgnparse p;
    p.ParsePgn("Qh4xe1#");
    p.ParsePgn("e4");
    EXPECT_EQ(p.Get_BaseMove(), "e4");
    EXPECT_EQ(flags_of(p), "");
    EXPECT_EQ(p.Get_Qualifier(), "");
    EXPECT_EQ(p.Get_PromoteTo(), "");
    EXPECT_EQ(p.Module(), "cpgnparse");
}

} // namespace
} // namespace notequiz
