#include "common/assigntext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The string holds the text given, whatever it held and however long either is: the short
// texts stay within the string's own room, the long ones need a buffer of their own.
TEST(AssignText, TheStringHoldsTheTextWhateverItHeld) {
    const std::string longer(40, 'x');
    const std::string other(33, 'y');
    struct Case {
        std::string before;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},         {"", "e4"},       {"Nf3", ""},     {"KQkq", "Kq"},  {"Kq", "KQkq"},
        {longer, "0002"}, {"MAIN", longer}, {longer, other}, {other, longer}, {"0002", "0002"},
    };
    for (const Case& c : cases) {
        std::string to = c.before;
        common::AssignText(to, c.text);
        EXPECT_EQ(to, c.text) << "'" << c.before << "' given '" << c.text << "'";
        EXPECT_EQ(to.c_str()[to.size()], '\0');
    }
}

} // namespace
