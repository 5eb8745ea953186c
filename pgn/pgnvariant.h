// The Variant tag of a game's text: a game of another variant than standard chess (Chess960,
// antichess ...) is not read, rather than read as standard chess.
#pragma once

#include <string>
#include <string_view>

namespace pgn::pgntext {

// Whether a Variant value names standard chess ("Standard", "Regular", "From Position", none ...).
bool is_standard_variant(std::string_view value);
// Why a game whose Variant tag holds value is not read, naming its variant; empty for
// standard chess.
std::string unread_variant(std::string_view value);

} // namespace pgn::pgntext
