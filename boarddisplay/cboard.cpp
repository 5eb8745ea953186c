/*
 * Keeps the men of a chess table as data in 64 csquare objects and answers questions about the
 * whole position. Initialize has to run first, since the squares do not exist and the table is not
 * known before it. Calls that change men pass the letter to the square and end in redraw_captured,
 * which goes through the table to its ccaptured object; that object comes back to
 * CapturedManString for the missing men. Sizes and positions of the controls play no part here.
 */
#include "boarddisplay/cboard.h"

#include "boarddisplay/ccaptured.h"
#include "boarddisplay/cdiagram.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/traced.h"
#include "kernel/vbruntime.h"

namespace boarddisplay {

using detail::Need;
using detail::Run;
using detail::Value;

namespace {

constexpr const char* kObject = "cboard";
// Position in the string equals square index: the white men fill 0 to 15, the blanks 16 to 47 and
// the black men 48 to 63.
constexpr const char* kStartImage = "RNBQKBNRPPPPPPPP"
                                    "                                "
                                    "pppppppprnbqkbnr";

int32_t index_of(const SquareId& square) {
    int32_t index;
    std::string name;
    BStatic::GetSquareIndexAndAN(square, index, name);
    return index;
}

} // namespace

cboard::cboard() {
    RefreshTrace();
}

cboard::~cboard() = default;

void cboard::RefreshTrace() {
    trace_ = detail::TraceFlag();
}

void cboard::Initialize(ctable* table) {
    Run(trace_, kObject, "Initialize", [&] {
        table_ = table;
        for (auto& square : squares_) {
            square = std::make_unique<csquare>();
            square->Setup(table);
        }
    });
}

// The result is also nullptr for a valid square before Initialize, so callers have to test it.
csquare* cboard::Square(const SquareId& square) const {
    int32_t index = index_of(square);
    return index >= 0 && index <= 63 ? squares_[index].get() : nullptr;
}

std::string cboard::Get_Man(const SquareId& square) const {
    return Value(trace_, kObject, "Get_Man", [&]() -> std::string {
        csquare* s = Square(square);
        return s ? s->Get_Man() : std::string();
    });
}

void cboard::Let_Man(const SquareId& square, const std::string& man) {
    Run(trace_, kObject, "Let_Man", [&] {
        if (csquare* s = Square(square)) s->Let_Man(man);
        // Runs even when the argument named no square; DrawCapturedMen leaves a label alone when
        // its text has not changed.
        redraw_captured();
    });
}

std::string cboard::Get_BoardImage() const {
    return Value(trace_, kObject, "Get_BoardImage", [&] {
        std::string image;
        image.reserve(64);
        for (const auto& square : squares_) {
            std::string man = square ? kernel::vb::Trim(square->Get_Man()) : std::string();
            // An empty square adds a blank, never nothing, so the image keeps 64 characters and
            // position i stays square i.
            image += man.empty() ? ' ' : man.front();
        }
        return image;
    });
}

void cboard::Let_BoardImage(const std::string& image) {
    Run(trace_, kObject, "Let_BoardImage", [&] {
        for (size_t i = 0; i < squares_.size(); ++i) {
            // Squares past the end of a short image are emptied: 16 characters set ranks 1 and 2
            // and clear 16 to 63. Characters after the 64th are ignored.
            std::string man = i < image.size() ? std::string(1, image[i]) : std::string();
            Need(squares_[i].get(), kObject).Let_Man(kernel::vb::Trim(man));
        }
        redraw_captured();
    });
}

void cboard::SetStartingPosition() {
    Run(trace_, kObject, "SetStartingPosition", [&] {
        std::string start = kStartImage;
        auto put = [&](int32_t index) { Let_Man(index, start.substr(index, 1)); };
        for (int32_t i = 0; i < 8; ++i)
            put(i);
        for (int32_t i = 8; i < 16; ++i)
            put(i);
        for (int32_t i = 56; i < 64; ++i)
            put(i);
        for (int32_t i = 48; i < 56; ++i)
            put(i);
        redraw_captured();
    });
}

std::string cboard::CapturedManString(int32_t color) const {
    return Value(trace_, kObject, "CapturedManString", [&] {
        // Starts from the full set and strikes out one letter for each man found on the board.
        // With one white rook left and all else present, the first 'R' is struck and the result is
        // "R".
        std::string set = color == BStatic::kWhite   ? "KQRRBBNNPPPPPPPP"
                          : color == BStatic::kBlack ? "kqrrbbnnpppppppp"
                                                     : "";
        for (const auto& square : squares_) {
            if (!square || square->Get_Ghost()) continue;
            std::string man = kernel::vb::Trim(square->Get_Man());
            if (man.empty()) continue;
            size_t p = set.find(man.front());
            // A blank instead of an erased letter keeps the order of the rest. Men of the other
            // colour, and extra ones such as a second queen after a promotion, find no letter and
            // change nothing.
            if (p != std::string::npos) set[p] = ' ';
        }
        std::string missing;
        for (char c : set)
            if (c != ' ') missing += c;
        return missing;
    });
}

std::string cboard::KingSquare(int32_t color) const {
    return Value(trace_, kObject, "KingSquare", [&] {
        std::string king = color == BStatic::kWhite ? "K" : "k";
        // The search runs from a1 to h8, so with several kings of a colour the lowest index wins.
        for (const auto& square : squares_)
            if (square && square->Get_Man() == king) return square->ANSquare();
        return std::string();
    });
}

void cboard::ResetHighlight() {
    Run(trace_, kObject, "ResetHighlight", [&] {
        for (const auto& square : squares_) {
            Need(square.get(), kObject).ResetHighlight();
            // Let_Ghost redraws the captured men itself, because a man that stops being a ghost no
            // longer counts as missing.
            square->Let_Ghost(false);
        }
    });
}

ui::Picture cboard::Picture(bool bIncludeTakenMen) {
    ui::Picture picture;
    Run(trace_, kObject, "Picture", [&] {
        cdiagram diagram;
        diagram.Setup(table_);
        picture = diagram.GetBoardPicture(bIncludeTakenMen);
    });
    return picture;
}

void cboard::redraw_captured() {
    ctable& table = Need(table_, kObject);
    Need(table.Captured(), kObject).DrawCapturedMen(*this);
}

} // namespace boarddisplay
