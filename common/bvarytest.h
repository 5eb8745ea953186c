// The variation self-check that the move list calls; it is switched off.
#pragma once

namespace BVaryTest {

template <class Game> inline void VaryTest(const Game&) {}

} // namespace BVaryTest
