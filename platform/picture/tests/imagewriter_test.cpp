/*
 * Writes drawn images to real files in a temporary folder and reads them back with Qt to compare
 * content type, size and pixels. FormatOfPath picks the format from the file name and WriteImage
 * takes it as an argument, so a test can also pass a format that does not fit. WriteImage reports
 * by text: empty means success, anything else a failure.
 */
#include "picture/imagewriter.h"

#include "kernel/tests/synccalls.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace picture::detail;

namespace {

// The process id in the folder name keeps test runs going on at the same time out of each other's
// files.
struct Files : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("orvanta_pic_" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) { return (folder / name).string(); }
};

// With manyColours no two pixels of a 123 x 77 image are alike, which gives 9471 colours, far
// above the 256 a GIF palette holds. Otherwise it draws squares of 8 pixels in two colours: (0,0)
// sums to 0 and is light, (8,0) sums to 1 and is green.
QImage board(int w, int h, bool manyColours) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(
                x, y,
                manyColours ? qRgb(x % 256, y % 256, (x * y) % 256)
                            : (((x / 8) + (y / 8)) % 2 ? qRgb(118, 150, 86) : qRgb(238, 238, 210)));
    return img;
}

} // namespace

TEST(PictureFormat, FromTheExtensionWithoutCase) {
    struct Case {
        const char* path;
        Format format;
    };
    // In "/a.png/b" the dot belongs to the folder, so it must not count as an extension.
    const Case cases[] = {{"/a/b.bmp", Format::Bmp},      {"/a/b.Gif", Format::Gif},
                          {"/a/b.JPG", Format::Jpg},      {"b.png", Format::Png},
                          {"/a/b.jpeg", Format::Unknown}, {"/a.png/b", Format::Unknown},
                          {"/a/b", Format::Unknown}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatOfPath(c.path), c.format) << c.path;
}

TEST_F(Files, EachFormatReadsBackWithItsSize) {
    struct Case {
        const char* name;
        const char* format; // as the reader detects it from the content
        bool manyColours;
    };
    const Case cases[] = {{"d.bmp", "bmp", false},
                          {"d.gif", "gif", false},
                          {"d.jpg", "jpeg", false},
                          {"d.png", "png", false},
                          {"many.gif", "gif", true}};
    for (const auto& c : cases) {
        kernel::test::SyncCalls calls;
        ASSERT_EQ(WriteImage(board(123, 77, c.manyColours), path(c.name), FormatOfPath(c.name)), "")
            << c.name;
        // Synced before the rename and the folder after: a power cut keeps a whole picture.
        EXPECT_EQ(calls.Missing(path(c.name)), "") << c.name;
        QString file = QString::fromStdString(path(c.name));
        EXPECT_EQ(QImageReader::imageFormat(file).toStdString(), c.format) << c.name;
        QImage back(file);
        EXPECT_EQ(back.size(), QSize(123, 77)) << c.name;
    }
    // A picture of few colours keeps them exactly in GIF, BMP and PNG.
    QImage img = board(64, 64, false);
    for (const char* name : {"d.bmp", "d.gif", "d.png"}) {
        WriteImage(img, path(name), FormatOfPath(name));
        // JPG is left out because its compression changes pixels. The conversion is needed because
        // a reader may return a palette image, and QImage compares unlike formats as different.
        EXPECT_EQ(QImage(QString::fromStdString(path(name))).convertToFormat(QImage::Format_RGB32),
                  img)
            << name;
    }
}

TEST_F(Files, AFailedWriteKeepsTheOldFile) {
    std::ofstream(path("old.png")) << "old";
    // Three ways to fail: an image without pixels, a format that is none, and a folder that does
    // not exist.
    EXPECT_NE(WriteImage(QImage(), path("old.png"), Format::Png), "");
    EXPECT_NE(WriteImage(board(8, 8, false), path("old.png"), Format::Unknown), "");
    EXPECT_NE(WriteImage(board(8, 8, false), (folder / "missing" / "x.png").string(), Format::Png),
              "");
    std::ifstream in(path("old.png"));
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
    for (auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().filename(), "old.png") << "no temporary file is left";
}
