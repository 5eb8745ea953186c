/*
 * Captures a shown form and its label, saves the pictures through the free functions and through
 * ImageBox, and loads them again to check size and colour. Positions are given in twips and
 * pictures are measured in pixels, so the expected sizes depend on the conversion between the two.
 */
#include "picture/picture.h"

#include "kernel/tests/raised.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/tests/shownform.h"
#include "ui/ui_private.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace ui;

namespace {

// A diagram-like form: a board label and a caption.
class fDiagram : public Form {
public:
    fDiagram() : Form("fDiagram") {
        Move(0, 0, 4500, 3600);
        // 2400 twips come out as 160 pixels (15 twips to a pixel), the width the tests below
        // expect of the board.
        kBoard.Move(300, 300, 2400, 2400);
        kBoard.SetBackColor(RGB(118, 150, 86));
        kCaption.Move(300, 2800, 2400, 300);
        kCaption.SetCaption("White to move");
    }
    Label kBoard{*this, "kBoard"};
    Label kCaption{*this, "kCaption"};
};

struct Captured : test::ShownForm<fDiagram> {
    fs::path folder = fs::temp_directory_path() / ("orvanta_cap_" + std::to_string(getpid()));
    void SetUp() override {
        fs::create_directories(folder);
        ShownForm::SetUp();
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const std::string& name) { return (folder / name).string(); }
};

} // namespace

TEST_F(Captured, FormSavedInEveryFormatReadsBackWithItsSize) {
    Picture pic = picture::CaptureControl(f);
    ASSERT_FALSE(pic.Empty());
    int32_t w = pic.PixelWidth(), h = pic.PixelHeight();
    // The scale size is the form's inner area, so the capture must leave out title bar and
    // borders.
    EXPECT_EQ(w, detail::PxX(f.ScaleWidth()));
    EXPECT_EQ(h, detail::PxY(f.ScaleHeight()));
    for (const char* name : {"d.png", "d.BMP", "d.gif", "d.jpg"}) {
        picture::SavePictureFile(pic, path(name));
        Picture back = LoadPicture(path(name));
        EXPECT_EQ(back.PixelWidth(), w) << name;
        EXPECT_EQ(back.PixelHeight(), h) << name;
    }
    // The extension "pic" names no format; SavePicture does not look at it, while SavePictureFile
    // would raise 380.
    picture::SavePicture(pic, path("plain.pic"));
    EXPECT_EQ(LoadPicture(path("plain.pic")).PixelWidth(), w) << "SavePicture writes a bitmap";
}

TEST_F(Captured, RectangleOfAControlAndWhatLiesOutside) {
    // The board label's middle is its own colour; a rectangle reaching past it is black there.
    Picture pic = picture::CaptureWindow(f.kBoard, true, 0, 0, 160, 170);
    ASSERT_EQ(pic.PixelWidth(), 160);
    ASSERT_EQ(pic.PixelHeight(), 170);
    const QImage& img = detail::ImageOf(pic);
    // The label is 160 pixels high and the rectangle 170: row 80 lies inside the label, row 165
    // below it. Black there shows that the form behind the label is not copied.
    EXPECT_EQ(QColor(img.pixel(80, 80)), QColor(118, 150, 86));
    EXPECT_EQ(QColor(img.pixel(80, 165)), QColor(Qt::black));
}

TEST_F(Captured, ImagingControlWritesByExtension) {
    picture::ImageBox box;
    box.SetPicture(picture::CaptureControl(f.kBoard));
    // Invoke takes its arguments by non-const reference, so they need a named vector.
    std::vector<com::Variant> args{path("board.png")};
    box.Invoke("SaveToFile", args);
    EXPECT_EQ(LoadPicture(path("board.png")).PixelWidth(), 160);
    // "jpeg" is not among the accepted extensions, only "jpg" is. The error must come before a
    // file is created, as the next check shows.
    EXPECT_EQ(kernel::test::ErrorOf([&] { box.SaveToFile(path("board.jpeg")); }), 380);
    EXPECT_FALSE(fs::exists(path("board.jpeg")));
    EXPECT_EQ(kernel::test::ErrorOf([&] { picture::SavePicture(Picture(), path("x.bmp")); }), 481);
    EXPECT_EQ(kernel::test::ErrorOf([&] { box.SaveToFile(path("no/such/folder/b.png")); }), 75);
}
