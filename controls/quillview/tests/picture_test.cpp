// A picture of the hosted viewer with a variation opened, for a person to look at: the
// board after the selected move with its squares marked, the captured men, the comment
// box and the move grid with its marked rows.
#include "controls/quillview/tests/fixture.h"

#include "controls/table/ctblboard.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace quillview::test {
namespace {

using Picture = ViewHost;

TEST_F(Picture, TheHostedViewerWithAVariationOpened) {
    view->Get_Board()->Let_HighlightMoves(true);
    ASSERT_TRUE(Load("[Event \"Picture\"]\n[White \"White\"]\n[Black \"Black\"]\n[Result \"*\"]\n\n"
                     "1. e4 e5 2. Nf3 Nc6 3. Bb5 (3. Bc4 {the Italian} Bc5 4. c3) (3. d4 exd4) "
                     "3... a6 4. Bxc6 {the exchange variation} dxc6 5. O-O f6 *\n"));
    ClickCell(3, 0);
    ClickCell(4, 1); // the spawn cell of 3. Bc4
    ClickCell(7, 1); // 4. Bxc6 and its comment
    const float px = ui::Screen().TwipsPerPixelX();
    const float wide =
        view->kBoard.Width() + view->kDivider.Width() + view->kMoveGrid.Width() + 4 * px;
    view->Move(0, 0, wide, view->kTable.Height() + 1200);
    form->Move(0, 0, wide + 600, view->Height() + 900);
    ui::DoEvents();
    EXPECT_EQ(Grid()[4], ">> 3.|Bc4|...");
    EXPECT_EQ(view->kComment.Text(), "the exchange variation");
    EXPECT_TRUE(view->kComment.Visible());
    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "quillview_variation.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "quillview_variation.png").string();
    ASSERT_TRUE(ui::test::SavePng(*form, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    EXPECT_TRUE(abends.empty());
}

} // namespace
} // namespace quillview::test
