/*
 * Keeps the lattice tables of the drills in file-level variables that all callers share. Point n
 * lies in column n / 3 and row n % 3, so points 0, 1, 2 run down the first column. load_xy_tables
 * has to run before anything else here is useful: point_xy reads its coordinates and rotate_shape
 * its permutations. Turned shape texts are rebuilt through add_to_shape, so equal shapes end up as
 * equal texts.
 */
#include "drills/patternquiz/bxy.h"

#include "common/globals.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"

#include <array>
#include <cstdlib>

namespace BXY {
namespace {

std::array<std::string, 6> g_permutations; // 1 to 5 used
bool g_permutations_set = false;
std::array<std::array<std::pair<float, float>, 9>, 6> g_tables{};
float g_near = 0, g_middle = 0, g_far = 0;
int32_t g_last_orientation = 0;

[[noreturn]] void out_of_range() {
    kernel::Raise(9, "BXY", "Subscript out of range");
}

int digit(char c) {
    return c - '0';
}

// The cell (column, row) where orientation t draws the point in cell (c, r).
std::pair<int, int> oriented_cell(int t, int c, int r) {
    switch (t) {
    case 0:
        return {c, r};
    case 1:
        return {2 - r, c};
    case 2:
        return {2 - c, 2 - r};
    case 3:
        return {r, 2 - c};
    case 4:
        return {2 - c, r};
    default:
        return {c, 2 - r};
    }
}

} // namespace

// Places the three lattice lines a tenth of the size from either edge and halfway between: size
// 1000 gives 100, 500 and 900. A later call with another size replaces the coordinates for every
// user of the tables.
void load_xy_tables(float size) {
    if (!g_permutations_set) {
        g_permutations = {"", "258147036", "876543210", "630741852", "852741630", "210543876"};
        g_permutations_set = true;
    }
    g_near = float(double(size) * 0.1);
    g_far = size - g_near;
    g_middle = g_near + (g_far - g_near) / 2;
    const float at[3] = {g_near, g_middle, g_far};
    for (int t = 0; t < 6; ++t)
        for (int n = 0; n < 9; ++n) {
            // Point 2 is cell (0, 2); orientation 1 moves it to (0, 0), so it is drawn at near,
            // near.
            auto [col, row] = oriented_cell(t, n / 3, n % 3);
            g_tables[size_t(t)][size_t(n)] = {at[col], at[row]};
        }
}

std::pair<float, float> point_xy(int32_t orientation, int32_t point) {
    if (orientation < 0 || orientation > 5 || point < 0 || point > 8) out_of_range();
    return g_tables[size_t(orientation)][size_t(point)];
}

float near_xy() {
    return g_near;
}
float middle_xy() {
    return g_middle;
}
float far_xy() {
    return g_far;
}

const std::string& permutation(int32_t k) {
    if (k < 1 || k > 5) out_of_range();
    return g_permutations[size_t(k)];
}

// Maps each digit through the permutation, then restores the normal form: smaller point first
// within an item, items in ascending order. With k = 1, "01 06" becomes "25 20", then "25 02", and
// finally "02 25".
std::string rotate_shape(const std::string& shape, int32_t k) {
    const std::string& p = permutation(k);
    std::string mapped = shape;
    for (char& c : mapped) {
        if (c == ' ') continue;
        int n = digit(c);
        // A character that is no lattice digit raises error 9, as does any digit before
        // load_xy_tables has filled the permutations.
        if (n < 0 || n >= int(p.size())) out_of_range();
        c = p[size_t(n)];
    }
    for (size_t i = 0; i + 1 < mapped.size(); i += 3)
        if (mapped[i] > mapped[i + 1]) std::swap(mapped[i], mapped[i + 1]);
    std::string rebuilt;
    for (size_t i = 0; i + 1 < mapped.size(); i += 3)
        rebuilt = add_to_shape(mapped.substr(i, 2), rebuilt);
    return kernel::vb::Trim(rebuilt);
}

// Items take three characters each, two digits and a blank, so the scan steps by 3. "04" goes into
// "01 12 " before the first larger item, giving "01 04 12 ". An equal item is not dropped; callers
// that want no duplicates must check first.
std::string add_to_shape(const std::string& item, const std::string& shape) {
    std::string result;
    if (Globals::TraceOn) frame::Tracer().TraceEnter("BXY", "add_to_shape");
    frame::Guarded("BXY", "add_to_shape", [&] {
        std::string it = kernel::vb::Trim(item);
        if (shape.empty()) {
            result = it + " ";
            return;
        }
        // Every item of the text is followed by a blank, the last one too.
        std::string text = shape.back() == ' ' ? shape : shape + " ";
        int v = std::atoi(it.c_str());
        for (size_t pos = 0; pos + 1 < text.size(); pos += 3) {
            if (std::atoi(text.substr(pos, 2).c_str()) > v) {
                result = text.substr(0, pos) + it + " " + text.substr(pos);
                return;
            }
        }
        result = text + it + " ";
    });
    if (Globals::TraceOn) frame::Tracer().TraceExit("BXY", "add_to_shape", result);
    return result;
}

// Draws again until the value differs from the last one. The remembered value starts at 0, which
// cannot be drawn, so the first draw is accepted. A Rnd of 0.5 gives 10000, remainder 0,
// orientation 1.
int32_t random_orientation() {
    int32_t k = 0;
    do {
        double r = double(kernel::vb::Rnd());
        k = int32_t(int64_t(kernel::vb::RoundHalfEven(r * 20000)) % 5) + 1;
    } while (k == g_last_orientation);
    g_last_orientation = k;
    return k;
}

} // namespace BXY
