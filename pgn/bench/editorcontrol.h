// The game control of the benchmark's full load and of the placement tests: the editor's move
// list on a grid model, without a window. Built beside the move list (controls/table/bench).
#pragma once

#include "pgn/testing/pgntesting.h"

#include <memory>

namespace pgn::bench {

std::unique_ptr<pgn::testing::TestControl> NewEditorControl();

} // namespace pgn::bench
