#include "ui/app.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/ui_private.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

using namespace ui;

namespace {

std::string fontPath() {
    const char* bin = std::getenv("ORVANTA_BIN");
    return std::string(bin ? bin : ".") + "/casefont.ttf";
}

// A label showing one character of the chess font, as the chess-font test window does.
class fFont : public Form {
public:
    fFont() : Form("fFont") {
        Move(0, 0, 3000, 3000);
        kManLabel.Move(0, 0, 1200, 1200);
        kManLabel.SetBackColor(vbWhite);
        kManLabel.SetFontName("Chess Cases");
        kManLabel.SetFontSize(24);
    }
    Label kManLabel{*this, "kManLabel"};
};

QByteArray pixels(const Label& label) {
    QImage img = detail::Grab(label).convertToFormat(QImage::Format_RGB32);
    return QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
}

struct ChessFont : ::testing::Test {
    static void SetUpTestSuite() {
        StartApp();
        added = AddFontFile(fontPath());
    }
    static inline int32_t added = -1;
};

} // namespace

TEST_F(ChessFont, FileRegistersTheOneFaceChessCases) {
    EXPECT_EQ(added, 1) << fontPath();
    EXPECT_TRUE(FontExists("Chess Cases"));
    EXPECT_EQ(InstalledFontName("chess cases"), "Chess Cases");
}

TEST_F(ChessFont, TwelveLettersRenderAsTwelveDistinctGlyphs) {
    fFont f;
    f.Show();
    ASSERT_EQ(f.kManLabel.FontName(), "Chess Cases");
    f.kManLabel.SetCaption(" ");
    DoEvents();
    QByteArray blank = pixels(f.kManLabel);
    std::set<QByteArray> seen;
    for (char letter : std::string("kqrbnplwtvmo")) {
        f.kManLabel.SetCaption(std::string(1, letter));
        f.kManLabel.Refresh();
        QByteArray img = pixels(f.kManLabel);
        EXPECT_NE(img, blank) << "letter " << letter << " draws nothing";
        seen.insert(img);
    }
    EXPECT_EQ(seen.size(), 12u);
    // The men are the font's own drawings: the plain letter looks different.
    f.kManLabel.SetCaption("q");
    f.kManLabel.Refresh();
    QByteArray queen = pixels(f.kManLabel);
    f.kManLabel.SetFontName("DejaVu Sans");
    f.kManLabel.Refresh();
    EXPECT_NE(pixels(f.kManLabel), queen);
}

// An automatically sized man is one em tall, with the man centred in it: boards laid out
// from it get squares a little larger than their men.
TEST_F(ChessFont, AManFillsAnEmTallCentredLine) {
    fFont f;
    f.Show();
    f.kManLabel.SetFontSize(18);
    f.kManLabel.SetAutoSize(true);
    QFont face("Chess Cases");
    face.setPointSizeF(18);
    const int em = QFontInfo(face).pixelSize();
    for (char letter : std::string("kqrbnplwtvmo")) {
        SCOPED_TRACE(testing::Message() << "letter " << letter);
        f.kManLabel.SetCaption(std::string(1, letter));
        f.kManLabel.Refresh();
        QImage img = detail::Grab(f.kManLabel).convertToFormat(QImage::Format_RGB32);
        ASSERT_NEAR(img.height(), em, 1);
        int top = img.height(), bottom = -1, left = img.width(), right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        ASSERT_GE(bottom, top);
        int above = top, below = img.height() - 1 - bottom;
        EXPECT_GE(std::min(above, below), 1);
        EXPECT_LE(std::abs(above - below), 2);
        EXPECT_LE(std::abs(left - (img.width() - 1 - right)), 2);
        EXPECT_GE(bottom - top + 1, em * 2 / 3);
    }
    // A letter the face lacks is drawn from another face, but the line keeps its height.
    float man = f.kManLabel.Height();
    f.kManLabel.SetCaption("K");
    EXPECT_EQ(f.kManLabel.Height(), man);
}
