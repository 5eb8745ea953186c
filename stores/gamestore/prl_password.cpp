/*
 * Turns a password into the text a library stores and checks a given password against such a text.
 * New passwords are hashed by libcrypt and kept behind a mark, and that mark later decides between
 * verifying a hash and comparing clear text. No state is kept between calls.
 */
#include "stores/gamestore/prl_password.h"

#include "stores/gamestore/prl_format.h"

#include <crypt.h>

#include <cstring>
#include <memory>

namespace gamestore {

namespace {

// A hashed password is stored behind a control character, which no typed clear password
// holds, so the two forms cannot be confused.
constexpr char kHashMark = '\x01';
constexpr const char* kHashPrefix = "$y$"; // yescrypt

bool is_hashed(const std::string& stored) {
    return stored.size() > 1 && stored[0] == kHashMark && stored[1] == '$';
}

// Folds the length difference and each byte difference into diff without leaving early, so the
// time taken does not show where the first mismatch lies.
bool equal_constant_time(const char* a, const char* b) {
    size_t la = std::strlen(a), lb = std::strlen(b);
    unsigned diff = static_cast<unsigned>(la ^ lb);
    size_t n = la < lb ? la : lb;
    for (size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

bool make_stored_password(const std::string& password, std::string& stored) {
    if (password.empty()) {
        stored = kNoPassword;
        return true;
    }
    if (password.size() >= CRYPT_MAX_PASSPHRASE_SIZE) return false;
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn(kHashPrefix, 0, nullptr, 0, salt, sizeof salt)) return false;
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_r(password.c_str(), salt, data.get());
    // libcrypt may report failure by a string starting with '*' instead of null.
    if (!hash || hash[0] != '$') return false;
    stored = std::string(1, kHashMark) + hash;
    // The extra byte leaves room for a terminating zero in the password area.
    return stored.size() + 1 <= static_cast<size_t>(kPasswordArea);
}

bool is_no_password(const std::string& stored) {
    return stored == kNoPassword;
}

bool password_matches(const std::string& stored, const std::string& given) {
    if (!is_hashed(stored)) return stored == given;
    if (given.size() >= CRYPT_MAX_PASSPHRASE_SIZE) return false;
    auto data = std::make_unique<crypt_data>();
    // The stored hash carries its own method, cost and salt, so hashing the right password with it
    // gives the same string.
    const char* setting = stored.c_str() + 1;
    const char* hash = crypt_r(given.c_str(), setting, data.get());
    if (!hash || hash[0] != '$') return false;
    return equal_constant_time(hash, setting);
}

} // namespace gamestore
