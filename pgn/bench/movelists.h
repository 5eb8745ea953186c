// The three move lists a host loads a game into, each with its control and game: the plain
// list, the plain list with the viewer's loader, and the editor's move list on its grid model
// with display tables. Built beside the move list (controls/table/bench).
#pragma once

#include "chess/cgame.h"
#include "pgn/testing/pgntesting.h"

#include <memory>

namespace pgn::bench {

enum class ListKind { Plain, Viewer, Editor };

inline constexpr ListKind kListKinds[] = {ListKind::Plain, ListKind::Viewer, ListKind::Editor};

// "plain", "viewer" or "editor".
const char* ListName(ListKind kind);

// A game on its control; the control outlives the game.
struct ListGame {
    std::unique_ptr<pgn::testing::TestControl> control;
    std::shared_ptr<chess::CGame> game;
};

ListGame NewListGame(ListKind kind);

} // namespace pgn::bench
