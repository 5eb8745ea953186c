// The Variant tag of a game's text: a game of another variant than standard chess (Chess960,
// antichess ...) is not read, rather than read as standard chess.
#pragma once

#include <string>
#include <string_view>

namespace pgn::pgntext {

// The value of the Variant tag in the tag section the text begins with; empty when there is
// none.
std::string variant_tag(std::string_view text);
// Whether a Variant value names standard chess ("Standard", "From Position", none ...).
bool is_standard_variant(std::string_view value);
// Why the game is not read, naming its variant; empty for standard chess.
std::string unread_variant(std::string_view text);

} // namespace pgn::pgntext
