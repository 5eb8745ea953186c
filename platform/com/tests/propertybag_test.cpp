/*
 * Checks which writes a bag stores, which it leaves out or removes, and how keys are matched and
 * ordered.
 */
#include "com/propertybag.h"

#include <gtest/gtest.h>

using namespace com;

TEST(PropertyBag, ValueEqualToItsDefaultIsNotStored) {
    struct Case {
        const char* key;
        Variant value;
        std::optional<Variant> def;
        bool stored;
    };
    // BoardColor pairs the integer 128 with the default 128.0: they are equal by value, so nothing
    // is stored. BackColor has no default, so its value is stored whatever it is.
    const Case cases[] = {
        {"Enabled", true, Variant(true), false},
        {"Enabled", false, Variant(true), true},
        {"BackColor", int32_t(12632256), std::nullopt, true},
        {"BoardColor", int32_t(128), Variant(128.0), false},
        {"ChessFontName", std::string("Chess Cases"), Variant(std::string("Courier New")), true},
        {"Empty", std::string(""), Variant(std::string("")), false},
    };
    for (const auto& c : cases) {
        PropertyBag bag;
        bag.WriteProperty(c.key, c.value, c.def);
        EXPECT_EQ(bag.Contains(c.key), c.stored) << c.key;
    }
}

TEST(PropertyBag, ReadsWithDefaultsAndKeepsWriteOrder) {
    PropertyBag bag;
    bag.WriteProperty("BackColor", int32_t(1));
    bag.WriteProperty("LabelColor", int32_t(2));
    // This matches the first entry and overwrites its 1 with 3, so the bag still has two entries
    // and keeps the spelling "BackColor".
    bag.WriteProperty("backcolor", int32_t(3));
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(bag.Entries()[0].first, "BackColor");
    EXPECT_EQ(ToLong(bag.ReadProperty("BACKCOLOR")), 3);
    EXPECT_EQ(ToLong(bag.ReadProperty("HighlightColor", int32_t(0))), 0);
    EXPECT_TRUE(ToBool(bag.ReadProperty("Enabled", true)));
    // Writing the default later removes a stored value.
    bag.WriteProperty("LabelColor", int32_t(7), Variant(int32_t(7)));
    // The entry held 2; writing 7 with the default 7 erases it, so the old 2 cannot be read back.
    EXPECT_FALSE(bag.Contains("LabelColor"));
}
