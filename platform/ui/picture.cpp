#include "ui/picture.h"

#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/ui_private.h"

#include <QImageReader>

#include <filesystem>

namespace ui {

int32_t Picture::PixelWidth() const {
    return data_ ? data_->image.width() : 0;
}
int32_t Picture::PixelHeight() const {
    return data_ ? data_->image.height() : 0;
}
float Picture::Width() const {
    return detail::TwX(PixelWidth());
}
float Picture::Height() const {
    return detail::TwY(PixelHeight());
}

int32_t Picture::Pixel(int32_t x, int32_t y) const {
    if (!data_ || !data_->image.valid(x, y)) return -1;
    return detail::FromQColor(QColor(data_->image.pixel(x, y)));
}

Picture LoadPicture(const std::string& path) {
    StartApp();
    if (path.empty()) return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        kernel::Raise(errFileNotFound, "LoadPicture", "File not found");
    QImageReader reader(QString::fromStdString(path));
    QImage img = reader.read();
    if (img.isNull()) kernel::Raise(errInvalidPicture, "LoadPicture", "Invalid picture");
    return detail::MakePicture(img);
}

namespace detail {

const QImage& ImageOf(const Picture& p) {
    static const QImage empty;
    return p.data_ ? p.data_->image : empty;
}

Picture MakePicture(const QImage& image) {
    Picture p;
    if (!image.isNull()) {
        p.data_ = std::make_shared<PictureData>();
        p.data_->image = image;
    }
    return p;
}

} // namespace detail
} // namespace ui
