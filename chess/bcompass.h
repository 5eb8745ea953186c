// The eight compass rays: from a square outward, the empty squares nearest first and the
// first occupied square, as a square-list text (two-character names run together). The
// start square is never listed; a ray from the edge it points off is empty.
#pragma once

#include "chess/boardarray.h"

#include <cstdint>
#include <string>

namespace chess::BCompass {

std::string ScanN(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanNE(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanE(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanSE(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanS(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanSW(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanW(const BoardArray& men, int32_t file, int32_t rank);
std::string ScanNW(const BoardArray& men, int32_t file, int32_t rank);

using Scanner = std::string (*)(const BoardArray&, int32_t, int32_t);

} // namespace chess::BCompass
