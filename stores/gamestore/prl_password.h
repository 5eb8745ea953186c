// Stored password texts of the password record.
#pragma once

#include <string>

namespace gamestore {

// The text to store for a password given at creation: a salted hash of it, or the
// no-password text for an empty one. False when no hash can be made.
bool make_stored_password(const std::string& password, std::string& stored);

// True when the stored text names no password.
bool is_no_password(const std::string& stored);

// Checks a given password against a stored text: a salted hash is verified, any other
// text is a clear password of older libraries and must match exactly.
bool password_matches(const std::string& stored, const std::string& given);

} // namespace gamestore
