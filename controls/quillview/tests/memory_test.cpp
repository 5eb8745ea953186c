// The memory the viewer takes for a long line, a ply at a time at its peak, and for a long
// comment beside the editor's list, and the long comment shown as a short one is; the
// processor time of a long line of null moves.
// The program counts what its operator new gives out (heap_count), so it is a program of its
// own.
#include "controls/quillview/tests/fixture.h"

#include "chess/cgameline.h"
#include "common/tests/many_tags.h"
#include "controls/table/imovelisthost.h"
#include "pgn/bench/benchtables.h"
#include "pgn/bench/editorcontrol.h"
#include "pgn/testing/heapcount.h"
#include "pgn/testing/pgntesting.h"
#include "ui/app.h"

#include <string>

namespace quillview::test {
namespace {

using pgn::testing::HeapPeakOf;

const std::string kHead = "[Event \"long\"]\r\n[Result \"*\"]\r\n\r\n";

class ViewerMemory : public ViewHost {
protected:
    // The most the viewer's load of the text holds at once, its paint included.
    size_t peak_of_load(const std::string& text) {
        int32_t result = -1;
        const size_t peak = HeapPeakOf([&] {
            result = game().LoadPGNFromBuffer(text);
            ui::DoEvents();
        });
        EXPECT_EQ(result, 0);
        return peak;
    }
};

// A long line loaded into the viewer holds at most 600 bytes a ply at its peak, painted, as
// the editor's list does, whatever stands between its moves: move numbers or none, a comment
// or a glyph after every move, the line a variation.
TEST_F(ViewerMemory, ThePeakOfALongLineIsBoundedByPly) {
    using pgn::testing::LongLine;
#ifndef NDEBUG
    GTEST_SKIP() << "the checks of a debug build make the entries of every position";
#endif
    constexpr size_t kPlies = 100'000;
    constexpr double kMostBytesAPly = 600;
    struct Shape {
        const char* name;
        std::string text;
        int32_t rows; // the move grid's rows shown
    };
    // The header, a row of each two moves, the result.
    const int32_t moveRows = kPlies / 2 + 2;
    const Shape shapes[] = {
        {"numbered", kHead + LongLine(kPlies, true, "") + "*\r\n", moveRows},
        {"unnumbered", kHead + LongLine(kPlies, false, "") + "*\r\n", moveRows},
        {"a comment after each move", kHead + LongLine(kPlies, false, " {c}") + "*\r\n", moveRows},
        {"a glyph after each move", kHead + LongLine(kPlies, true, " $1") + "*\r\n", moveRows},
        // Folded away: the main line's two moves are shown, the second on a row of its own.
        {"a variation", kHead + "1. e4 (1. " + LongLine(kPlies, false, "") + ") 1... e5 *\r\n", 4},
    };
    for (const Shape& shape : shapes) {
        const size_t load = peak_of_load(shape.text);
        EXPECT_LT(static_cast<double>(load) / kPlies, kMostBytesAPly) << shape.name;
        EXPECT_EQ(view->kMoveGrid.Rows(), shape.rows) << shape.name;
        game().ClearGame();
        ui::DoEvents();
    }
}

// A line of 200,000 null moves, shown as dots, loads into the viewer in time linear in its
// plies, alone or after a move: no lookup of the last move walks back through the dots
// (one that did took minutes).
TEST_F(ViewerMemory, ALongLineOfNullMovesLoadsInLinearTime) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr long long kMostMilliseconds = 60000;
#elif !defined(__OPTIMIZE__)
    constexpr long long kMostMilliseconds = 20000;
#else
    constexpr long long kMostMilliseconds = 5000;
#endif
    constexpr size_t kPlies = 200'000;
    std::string nulls;
    nulls.reserve(kPlies * 3);
    for (size_t ply = 0; ply < kPlies; ++ply)
        nulls += ply % 26 == 25 ? "--\r\n" : "-- ";
    struct Shape {
        const char* name;
        std::string text;
        int32_t rows; // the move grid's rows: the header and a row of each two plies
    };
    const Shape shapes[] = {
        {"null moves", kHead + nulls + "*\r\n", int32_t(kPlies / 2) + 1},
        {"a move, then null moves", kHead + "1. e4 e5 " + nulls + "*\r\n", int32_t(kPlies / 2) + 2},
    };
    for (const Shape& shape : shapes) {
        const long long start = testtext::CpuMilliseconds();
        EXPECT_EQ(game().LoadPGNFromBuffer(shape.text), 0) << shape.name;
        ui::DoEvents();
        EXPECT_LT(testtext::CpuMilliseconds() - start, kMostMilliseconds) << shape.name;
        EXPECT_EQ(view->kMoveGrid.Rows(), shape.rows) << shape.name;
        game().ClearGame();
        ui::DoEvents();
    }
}

// A comment of 30 MB costs the viewer's load and the editor's list's no more than their
// record of it (the text given costs as much again): the comment box a load writes at every
// move it enters takes no copy. After the load the box shows the line's comment, as it does
// for a short comment, and the move's selection shows the comment (one of 256 KB, which a
// text box lays out in less time).
TEST_F(ViewerMemory, ALongCommentCostsItsRecordAndShowsAsAShortOne) {
    // Blanks at its ends are not kept.
    const auto comment_of = [](size_t bytes) {
        std::string comment;
        while (comment.size() < bytes)
            comment += "a word or two of the analysis ";
        return comment;
    };
    const std::string comment = comment_of(size_t{30} << 20);
    const std::string shown = comment_of(size_t{256} << 10);
    const double size = static_cast<double>(comment.size());
    struct Place {
        const char* name;
        std::string text; // with the comment at "%"
        int32_t row, col; // the cell of the move it follows in the main line (0: none)
    };
    const Place places[] = {
        {"main line", kHead + "{before} 1. e4 {%} e5 2. Nf3 Nc6 *\r\n", 1, 1},
        {"variation", kHead + "{before} 1. e4 e5 (1... c5 {%} 2. Nf3) 2. Nf3 Nc6 *\r\n", 0, 0},
        {"last move", kHead + "{before} 1. e4 e5 2. Nf3 Nc6 {%} *\r\n", 2, 2},
    };
    const auto with = [](const Place& place, const std::string& text) {
        std::string game = place.text;
        return game.replace(game.find('%'), 1, text);
    };
    const std::string trimmed = shown.substr(0, shown.size() - 1);
    for (const Place& place : places) {
        // The viewer, beside the same game with a short comment.
        ASSERT_TRUE(Load(with(place, "short")));
        const std::vector<std::string> grid = Grid();
        EXPECT_EQ(view->kComment.Text(), "before") << place.name;
        EXPECT_LT(static_cast<double>(peak_of_load(with(place, comment))), 1.1 * size)
            << place.name;
        EXPECT_EQ(Grid(), grid) << place.name;
        EXPECT_EQ(view->kComment.Text(), "before") << place.name;
        ASSERT_TRUE(Load(with(place, shown)));
        EXPECT_EQ(view->kComment.Text(), "before") << place.name;
        if (place.row > 0) {
            ClickCell(place.row, place.col);
            EXPECT_TRUE(view->kComment.Text() == trimmed) << place.name;
        }
        game().ClearGame();
        ui::DoEvents();

        // The editor's list on its grid model, its comment box a text.
        std::unique_ptr<pgn::testing::TestControl> control = pgn::bench::NewEditorControl();
        auto* face = dynamic_cast<table::imlface*>(control.get());
        ASSERT_NE(face, nullptr);
        auto editor = chess::CGame::Create(nullptr, std::make_unique<pgn::bench::Tables>());
        editor->Initialize(control.get());
        int32_t result = -1;
        const std::string text = with(place, comment);
        const size_t load = HeapPeakOf([&] { result = editor->LoadPGNFromBuffer(text); });
        ASSERT_EQ(result, 0) << place.name;
        EXPECT_LT(static_cast<double>(load), 1.1 * size) << place.name;
        EXPECT_EQ(face->Get_CommentBoxText(), "before") << place.name;
        if (place.row > 0) {
            editor->Get_GameLine(1)->Get_MoveList()->SelectCell(place.row, place.col);
            EXPECT_TRUE(face->Get_CommentBoxText() == comment.substr(0, comment.size() - 1))
                << place.name;
        }
        editor->ClearGame();
    }
}

} // namespace
} // namespace quillview::test
