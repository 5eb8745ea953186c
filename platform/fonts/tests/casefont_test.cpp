#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

QString fontPath() {
    const char* bin = std::getenv("ORVANTA_BIN");
    return QString::fromUtf8(bin ? bin : ".") + "/casefont.ttf";
}

QApplication& app() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fonts_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: its teardown after main is not safe.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// The pixels of a label showing one character in the given family.
QImage drawLabel(const QString& family, QChar ch) {
    QLabel label{QString(ch)};
    QFont font(family);
    font.setPixelSize(48);
    label.setFont(font);
    label.setFixedSize(64, 64);
    label.setAlignment(Qt::AlignCenter);
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(CaseFont, RegistersOneFaceNamedChessCases) {
    app();
    int id = QFontDatabase::addApplicationFont(fontPath());
    ASSERT_GE(id, 0) << fontPath().toStdString();
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Chess Cases"});
}

TEST(CaseFont, TwelveLettersDrawTwelveDistinctMen) {
    app();
    ASSERT_GE(QFontDatabase::addApplicationFont(fontPath()), 0);
    const QString letters = "kqrbnplwtvmo";
    QRawFont raw(fontPath(), 48);
    ASSERT_TRUE(raw.isValid());
    std::set<QByteArray> images;
    for (QChar ch : letters) {
        EXPECT_TRUE(raw.supportsCharacter(ch)) << ch.toLatin1();
        QImage img = drawLabel("Chess Cases", ch);
        QImage blank(img.size(), img.format());
        blank.fill(img.pixel(0, 0));
        EXPECT_NE(img, blank) << "letter " << ch.toLatin1() << " draws nothing";
        images.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    }
    EXPECT_EQ(images.size(), 12u);
    // The men are the font's own glyphs, not a fallback's letters.
    EXPECT_FALSE(raw.supportsCharacter(QChar('a')));
    EXPECT_NE(drawLabel("Chess Cases", 'q'), drawLabel("DejaVu Sans", 'q'));
}
