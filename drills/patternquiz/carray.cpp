/*
 * Owns the 64 squares of the answer array and fills the visible block with random shapes.
 * Let_kBoard must come first, since it creates the squares, and each square needs its picture box
 * before anything is laid out or drawn. DrawBoard then positions the boxes, and Let_Size reads
 * those positions to fit the container. LoadShapes only stores shape texts; they appear when
 * Let_Visible or DrawShapes draws them. A square's index is row x 8 + column whatever the block
 * size.
 */
#include "drills/patternquiz/carray.h"

#include "common/globals.h"
#include "drills/patternquiz/bxy.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "ui/picturebox.h"

#include <cmath>

namespace patternquiz {
namespace {
constexpr const char* kObject = "carray";
}

carray::carray() = default;

// Raises error 9 for an index outside 0 to 63 and for a square that does not exist, before
// Let_kBoard or after FreeObjects.
csquare& carray::Get_Square(int32_t index) const {
    if (index < 0 || index > 63 || !squares_[size_t(index)])
        kernel::Raise(9, kObject, "Subscript out of range");
    return *squares_[size_t(index)];
}

bool carray::Get_Enabled() const {
    return board_ && board_->Enabled();
}

void carray::Let_Enabled(bool enabled) {
    frame::Traced(kObject, "Let_Enabled", [&] {
        if (board_) board_->SetEnabled(enabled);
    });
}

// Showing redraws all 64 squares, not just the block, so every square must have its picture box by
// then.
void carray::Let_Visible(bool visible) {
    frame::Traced(kObject, "Let_Visible", [&] {
        visible_ = visible;
        if (board_) board_->SetVisible(visible);
        if (visible) DrawShapes();
    });
}

void carray::DrawBoard() {
    frame::Traced(kObject, "DrawBoard", [&] {
        // Square 0 sets the cell size for the whole grid; the other boxes are moved but not
        // resized.
        ui::PictureBox* first = Get_Square(0).Get_kSquare();
        if (!first) kernel::Raise(91, kObject, "Object variable or With block variable not set");
        float w = first->Width(), h = first->Height();
        float y = 0;
        for (int32_t row = 0; row < 8; ++row, y += h) {
            float x = 0;
            for (int32_t col = 0; col < 8; ++col, x += w) {
                ui::PictureBox* box = Get_Square(row * 8 + col).Get_kSquare();
                if (!box)
                    kernel::Raise(91, kObject, "Object variable or With block variable not set");
                box->SetVisible(true);
                box->Move(x, y);
            }
        }
    });
}

// Takes the right edge from the last square of the block's top row and the bottom edge from the
// first square of its last row. For a 2 x 2 block these are squares 1 and 8. The boxes must
// already be laid out by DrawBoard, or the edges are wrong.
void carray::SizeBoard() {
    frame::Traced(kObject, "SizeBoard", [&] {
        ui::PictureBox* right = Get_Square(cols_ - 1).Get_kSquare();
        ui::PictureBox* bottom = Get_Square((rows_ - 1) * 8).Get_kSquare();
        if (!right || !bottom || !board_)
            kernel::Raise(91, kObject, "Object variable or With block variable not set");
        board_->Move(board_->Left(), board_->Top(), right->Left() + right->Width(),
                     bottom->Top() + bottom->Height());
    });
}

void carray::Let_Size(int32_t n) {
    frame::Traced(kObject, "Let_Size", [&] {
        rows_ = cols_ = n;
        SizeBoard();
    });
}

// Replaces all squares with new ones, so earlier shapes and picture box bindings are lost and the
// boxes must be bound again. The container itself is borrowed, not owned.
void carray::Let_kBoard(ui::PictureBox* board) {
    frame::Traced(kObject, "Let_kBoard", [&] {
        board_ = board;
        if (board_) board_->SetVisible(visible_);
        for (auto& s : squares_) {
            s = std::make_unique<csquare>();
            s->Let_Board(this);
        }
    });
}

void carray::DrawShapes() {
    frame::Traced(kObject, "DrawShapes", [&] {
        for (int32_t i = 0; i < 64; ++i)
            Get_Square(i).DrawShape();
    });
}

void carray::ResetHighlight() {
    frame::Traced(kObject, "ResetHighlight", [&] {
        for (int32_t i = 0; i < 64; ++i)
            Get_Square(i).ResetHighlight();
    });
}

// Destroys the squares, so references from Get_Square dangle afterwards and a new Let_kBoard is
// needed before the array is used again.
void carray::FreeObjects() {
    frame::Traced(kObject, "FreeObjects", [&] {
        for (int32_t i = 0; i < 64; ++i) {
            Get_Square(i).FreeObjects();
            squares_[size_t(i)].reset();
        }
    });
}

// Copies two characters and skips the blank after them: "01 04 12" gives "010412".
std::string carray::shape2(const std::string& shape) {
    std::string out, rest = shape;
    while (!rest.empty()) {
        out += rest.substr(0, 2);
        rest = rest.size() > 3 ? rest.substr(3) : "";
    }
    return out;
}

// Entry 0 is the shape as it stands, entries 1 to 5 its five permuted forms. rotate_shape returns
// items in sorted order, so the texts can be compared directly.
carray::StrikeArray carray::load_strike_array(const std::string& shape) {
    StrikeArray strikes;
    strikes[0] = shape2(shape);
    for (int32_t k = 1; k <= 5; ++k)
        strikes[size_t(k)] = shape2(BXY::rotate_shape(shape, k));
    return strikes;
}

// strikes_ separates its entries with blanks and each entry has 20 digits, so a match is a whole
// entry and cannot straddle two.
bool carray::any_dups(const StrikeArray& strikes) const {
    for (const std::string& s : strikes)
        if (strikes_.find(s) != std::string::npos) return true;
    return false;
}

void carray::strike_array_to_string(const StrikeArray& strikes) {
    for (const std::string& s : strikes)
        strikes_ += s + " ";
}

// Gives 1 to n, as Rnd stays below 1: for n = 9, 0 gives 1 and 0.99 gives 9.
int32_t carray::random_x(int32_t n) {
    return int32_t(std::floor(double(kernel::vb::Rnd()) * n + 1));
}

// Each item adds three characters, so length 30 means ten different items. Putting the smaller
// point first makes 40 and 04 the same segment, which the search then rejects as a duplicate.
std::string carray::random_shape() {
    std::string text;
    while (text.size() < 30) {
        int32_t p = 0, q = 0;
        do {
            p = random_x(9) - 1;
            q = random_x(9) - 1;
        } while (p == q);
        if (p > q) std::swap(p, q);
        std::string item = std::to_string(p) + std::to_string(q);
        if (text.find(item) == std::string::npos) text = BXY::add_to_shape(item, text);
    }
    return kernel::vb::Trim(text);
}

void carray::LoadShapes() {
    frame::Traced(kObject, "LoadShapes", [&] {
        kernel::vb::Randomize();
        strikes_.clear();
        for (int32_t row = 0; row < rows_; ++row)
            for (int32_t col = 0; col < cols_; ++col) {
                std::string candidate;
                StrikeArray strikes;
                // Draws until none of the candidate's six forms matches a form of a shape already
                // placed in this block. All six are then recorded for the squares that follow.
                do {
                    candidate = random_shape();
                    strikes = load_strike_array(candidate);
                } while (any_dups(strikes));
                Get_Square(row * 8 + col).Let_Shape(candidate);
                strike_array_to_string(strikes);
            }
    });
}

int32_t carray::RandomSquare() {
    return frame::TracedValue(Globals::TraceOn, kObject, "RandomSquare", [&] {
        int32_t n = rows_;
        int32_t k = random_x(n * n) - 1;
        // Turns a running number within the block into a grid index: with n = 2, k = 3 is row 1,
        // column 1, hence square 9.
        return (k / n) * 8 + (k % n);
    });
}

} // namespace patternquiz
