#include "boardfixture.h"

#include "picture/picture.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/testing.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace boarddisplay;
using boardtest::BoardFixture;

namespace {

class Picture : public BoardFixture {
protected:
    // Where a person finds the picture: beside the program folder of the build.
    static std::string picture_path(const std::string& name) {
        if (const char* bin = std::getenv("ORVANTA_BIN"))
            return (std::filesystem::path(bin).parent_path() / name).string();
        return (std::filesystem::path(::testing::TempDir()) / name).string();
    }
    static int px(float twips) { return int(std::lround(twips / Globals::TwipsPerPixelX)); }
    static int py(float twips) { return int(std::lround(twips / Globals::TwipsPerPixelY)); }

    // The pixel rectangle of a square label in a picture of the board (with the upper
    // strip above it when taken is set).
    struct Box {
        int left, top, width, height;
    };
    Box square_box(int index, bool taken) {
        ui::Label& l = square_label(index);
        int top = py(l.Top()) + (taken ? py(form.controls.kBoard.Top()) : 0);
        return {px(l.Left()), top, px(l.Width()), px(l.Height())};
    }
    // How many pixels inside the square's border are darker than mid grey.
    static int dark_pixels(const ui::Picture& p, Box b) {
        int n = 0;
        for (int y = b.top + 3; y < b.top + b.height - 3; ++y)
            for (int x = b.left + 3; x < b.left + b.width - 3; ++x) {
                int32_t c = p.Pixel(x, y);
                if ((c & 0xFF) < 96 && ((c >> 8) & 0xFF) < 96 && ((c >> 16) & 0xFF) < 96) ++n;
            }
        return n;
    }
    static int32_t middle(const ui::Picture& p, Box b) {
        return p.Pixel(b.left + b.width / 2, b.top + b.height / 2);
    }
};

} // namespace

TEST_F(Picture, BoardAloneHasTheBoardsSize) {
    board().SetStartingPosition();
    ui::DoEvents();
    ui::Picture pic = board().Picture(false);
    EXPECT_EQ(pic.PixelWidth(), px(form.controls.kBoard.Width()));
    EXPECT_EQ(pic.PixelHeight(), py(form.controls.kBoard.Height()));
    EXPECT_EQ(middle(pic, square_box(16, false)), 0xC0C0C0) << "a3 is dark";
    EXPECT_EQ(middle(pic, square_box(17, false)), 0xFFFFFF) << "b3 is light";
}

// A position with captured men, saved as PNG for a person to look at; the picture read
// back shows a light and a dark square in their colours, men on their squares and the
// captured men in both strips.
TEST_F(Picture, BoardWithCapturedMenSavedAsPng) {
    std::string image = boardtest::ImageOfFen("r1b1k2r/ppp2ppp/2n5/3q4/8/5N2/PPP2PPP/R1BQK2R");
    board().Let_BoardImage(image);
    table.Let_ShowCaptured(true);
    ui::DoEvents();
    ASSERT_NE(captured_label(1).Caption(), "");
    ASSERT_NE(captured_label(2).Caption(), "");
    std::string path = picture_path("boarddisplay_table.png");
    picture::SavePictureFile(board().Picture(true), path);
    ui::Picture pic = ui::LoadPicture(path);
    ASSERT_EQ(pic.PixelWidth(), px(form.controls.kBoard.Width()));
    ASSERT_EQ(pic.PixelHeight(), py(form.controls.kTable.Height()));

    EXPECT_EQ(middle(pic, square_box(16, true)), 0xC0C0C0) << "a3, an empty dark square";
    EXPECT_EQ(middle(pic, square_box(23, true)), 0xFFFFFF) << "h3, an empty light square";
    EXPECT_GT(dark_pixels(pic, square_box(4, true)), 20) << "the White king on e1";
    EXPECT_GT(dark_pixels(pic, square_box(35, true)), 20) << "the Black queen on d5";
    EXPECT_EQ(dark_pixels(pic, square_box(28, true)), 0) << "e4 is empty";
    // Both strips hold men: dark pixels above and below the board.
    Box upper{0, 0, pic.PixelWidth(), py(form.controls.kBoard.Top())};
    Box lower{0, py(captured_label(1).Top()), pic.PixelWidth(), py(captured_label(1).Height())};
    EXPECT_GT(dark_pixels(pic, upper), 20);
    EXPECT_GT(dark_pixels(pic, lower), 20);
    ASSERT_TRUE(ui::test::SavePng(form, picture_path("boarddisplay_window.png")));
}
