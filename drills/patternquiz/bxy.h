// The 3 x 3 lattice of the pattern drills: the numbering of its points, shape texts (the
// segments of a shape as "01 04 12 48"), the drawing coordinates of the points in the six
// orientations, the five permutations that turn or mirror a shape text, and the random
// orientation of a question shape.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace BXY {

// Computes the coordinates of the nine points in all six orientations for a square of
// that size (twips); the first call also sets the permutations.
void load_xy_tables(float size);
// Where point 0..8 is drawn in orientation 0..5; throws a subscript error outside.
std::pair<float, float> point_xy(int32_t orientation, int32_t point);
// The near, middle and far coordinates of the last size.
float near_xy();
float middle_xy();
float far_xy();
// The shape mapped by permutation k (1 to 5), in shape-text form.
std::string rotate_shape(const std::string& shape, int32_t k);
// The shape text with the item inserted in numeric order; every item is followed by a blank.
std::string add_to_shape(const std::string& item, const std::string& shape);
// A random orientation 1 to 5, never the one it returned last time.
int32_t random_orientation();
// The permutation string k (1 to 5).
const std::string& permutation(int32_t k);

} // namespace BXY
