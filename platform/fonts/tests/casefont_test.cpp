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
