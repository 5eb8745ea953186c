/*
 * Tests a variation by having the PGN reader load a game text that ends with it. One reader serves
 * all checks of a csuggestioncheck, and each check builds its text anew.
 */
#include "programs/annotrim/suggestioncheck.h"

#include "chess/cgame.h"
#include "pgn/testing/pgntesting.h"

namespace annotrim {
namespace {

// The variations the text opens and does not close, outside its comments.
int32_t open_variations(const std::string& text) {
    // A ")" with nothing open is ignored, so the count never falls below 0 and can serve as a
    // string length in Check.
    int32_t open = 0;
    bool comment = false;
    for (char c : text) {
        if (c == '{')
            comment = true;
        else if (c == '}')
            comment = false;
        else if (!comment && c == '(')
            ++open;
        else if (!comment && c == ')' && open > 0)
            --open;
    }
    return open;
}

} // namespace

csuggestioncheck::csuggestioncheck(std::string fen)
    : fen_(std::move(fen)), control_(std::make_unique<pgn::testing::TestControl>()),
      game_(pgn::testing::NewGame(*control_)) {
    game_->Let_AllowLoadRetry(false);
}

csuggestioncheck::~csuggestioncheck() = default;

std::string csuggestioncheck::Check(const std::string& movesBefore, const std::string& variation) {
    std::string text;
    if (!fen_.empty()) text = "[FEN \"" + fen_ + "\"]\r\n\r\n";
    text += movesBefore + "\r\n" + variation;
    // Closes the variations still open around the place, then ends the game: two open ones give
    // ")) *".
    text += std::string(static_cast<size_t>(open_variations(movesBefore)), ')') + " *";
    if (game_->LoadPGNFromBuffer(text) == chess::lrSuccess) return {};
    std::string why = game_->Get_PGNErrorText();
    // An empty answer means accepted, so a refusal without a text gets one.
    return why.empty() ? "it does not read as PGN" : why;
}

} // namespace annotrim
