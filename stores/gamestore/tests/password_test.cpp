/*
 * Checks how a password becomes stored text and is compared again. make_stored_password fills a
 * string, is_no_password recognises the text kept for an empty password, and password_matches
 * accepts either a marked hash or unmarked clear text.
 */
#include "stores/gamestore/prl_format.h"
#include "stores/gamestore/prl_password.h"

#include <gtest/gtest.h>

using namespace gamestore;

TEST(GamestorePassword, EmptyPasswordStoresTheNoPasswordText) {
    std::string stored;
    ASSERT_TRUE(make_stored_password("", stored));
    EXPECT_EQ(stored, "$ skulker fox qrt zx na void zilch nix $");
    EXPECT_EQ(stored.size(), 40u);
    EXPECT_TRUE(is_no_password(stored));
}

TEST(GamestorePassword, GivenPasswordIsStoredAsSaltedHash) {
    std::string a, b;
    ASSERT_TRUE(make_stored_password("Secret", a));
    ASSERT_TRUE(make_stored_password("Secret", b));
    EXPECT_EQ(a.find("Secret"), std::string::npos);
    EXPECT_NE(a, b); // salted
    // One mark byte stands before the hash, so the hash text starts at index 1.
    EXPECT_EQ(a[0], '\x01');
    EXPECT_EQ(a.compare(1, 3, "$y$"), 0);
    EXPECT_LT(a.size(), 999u);
    EXPECT_FALSE(is_no_password(a));
    EXPECT_TRUE(password_matches(a, "Secret"));
    EXPECT_TRUE(password_matches(b, "Secret"));
    EXPECT_FALSE(password_matches(a, "secret"));
    EXPECT_FALSE(password_matches(a, ""));
    // The stored text itself is no password.
    EXPECT_FALSE(password_matches(a, a));
    // Without its mark byte the text is the bare hash, which must not work as a password either.
    EXPECT_FALSE(password_matches(a, a.substr(1)));
}

TEST(GamestorePassword, ClearPasswordsOfOlderLibrariesMatchExactly) {
    EXPECT_TRUE(password_matches("Open Sesame", "Open Sesame"));
    EXPECT_FALSE(password_matches("Open Sesame", "open sesame"));
    EXPECT_FALSE(password_matches("Open Sesame", "Open Sesame "));
    EXPECT_TRUE(password_matches("$y$notahash", "$y$notahash")); // no mark: clear text
}

TEST(GamestorePassword, OverlongPasswordIsRefused) {
    std::string stored;
    EXPECT_FALSE(make_stored_password(std::string(600, 'p'), stored));
    // 300 characters still hash and match, so the limit lies somewhere between 300 and 599.
    ASSERT_TRUE(make_stored_password(std::string(300, 'p'), stored));
    EXPECT_TRUE(password_matches(stored, std::string(300, 'p')));
}
