#pragma once

#include <cstdint>
#include <string>

// PGN-like text: tag pairs and move text of made-up games, `bytes` long.
std::string pgn_text(size_t bytes, uint32_t seed = 1);
// Random bytes over `alphabet` symbols.
std::string random_bytes(size_t bytes, int alphabet, uint32_t seed = 7);
