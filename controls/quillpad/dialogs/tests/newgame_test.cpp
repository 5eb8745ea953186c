#include "controls/quillpad/dialogs/fnewgame.h"

#include <gtest/gtest.h>

TEST(NewGame, Numbers) { EXPECT_EQ(quillpad::fnewgame::NumberBoxValue("2.5"), 2); }
