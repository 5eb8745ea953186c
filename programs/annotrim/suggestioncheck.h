// Whether a suggested variation can stand where the conversion would put it: the game's
// text up to that place, then the variation, is read by the suite's PGN reader, which plays
// every move of it from its position.
#pragma once

#include <memory>
#include <string>

namespace chess {
class CGame;
}
namespace pgn::testing {
class TestControl;
}

namespace annotrim {

class csuggestioncheck {
public:
    // fen: the game's FEN tag value, empty for the standard start.
    explicit csuggestioncheck(std::string fen);
    ~csuggestioncheck();
    csuggestioncheck(const csuggestioncheck&) = delete;
    csuggestioncheck& operator=(const csuggestioncheck&) = delete;

    // Empty when the game up to the variation and the variation read without a fault;
    // otherwise the reader's reason.
    std::string Check(const std::string& movesBefore, const std::string& variation);

private:
    std::string fen_;
    std::unique_ptr<pgn::testing::TestControl> control_;
    std::shared_ptr<chess::CGame> game_;
};

} // namespace annotrim
