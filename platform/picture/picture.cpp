/*
 * Captures controls as pictures and saves pictures to files, both for direct callers and for the
 * ImageBox object driven by member name. Captures go through CaptureWindow, and saves end in one
 * helper that turns the writer's failure texts into numbered runtime errors.
 */
#include "picture/picture.h"

#include "picture/imagewriter.h"
#include "ui/ui_private.h"

#include <QPainter>

namespace picture {
namespace {

constexpr const char* kSource = "Picture";

// Raises 481 for an empty picture, 380 for an unknown file type and 75 when writing fails. The
// first two are checked before the disk is touched.
void save(const ui::Picture& picture, const std::string& path, detail::Format format) {
    const QImage& image = ui::detail::ImageOf(picture);
    if (image.isNull()) kernel::Raise(481, kSource, "Invalid picture");
    if (format == detail::Format::Unknown)
        kernel::Raise(380, kSource, "Invalid property value: the file type of " + path);
    std::string failure = detail::WriteImage(image, path, format);
    if (!failure.empty()) kernel::Raise(75, kSource, "Path/File access error: " + failure);
}

// Only a container has a separate client widget; for other controls the client flag has no effect.
QWidget* sourceOf(const ui::Control& control, bool client) {
    auto* container = dynamic_cast<const ui::Container*>(&control);
    if (client && container) return ui::detail::ClientOf(*container);
    return ui::detail::WidgetOf(control);
}

} // namespace

ui::Picture CaptureWindow(const ui::Control& control, bool client, int32_t left, int32_t top,
                          int32_t width, int32_t height) {
    QWidget* w = sourceOf(control, client);
    if (!w || width <= 0 || height <= 0) return {};
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::black);
    QRect wanted(left, top, width, height);
    // The result keeps the requested size, and whatever lies outside the widget stays black. With
    // left -10 and width 50 on a widget 100 wide, 40 columns are grabbed and drawn from x = 10.
    QRect part = wanted.intersected(w->rect());
    if (!part.isEmpty()) {
        QPainter p(&out);
        p.drawPixmap(part.topLeft() - wanted.topLeft(), w->grab(part));
    }
    return ui::detail::MakePicture(out);
}

ui::Picture CaptureControl(const ui::Control& control) {
    QWidget* w = sourceOf(control, true);
    if (!w) return {};
    return CaptureWindow(control, true, 0, 0, w->width(), w->height());
}

// Writes BMP whatever the extension of path says.
void SavePicture(const ui::Picture& picture, const std::string& path) {
    save(picture, path, detail::Format::Bmp);
}

void SavePictureFile(const ui::Picture& picture, const std::string& path) {
    save(picture, path, detail::FormatOfPath(path));
}

void ImageBox::SaveToFile(const std::string& path) const {
    SavePictureFile(picture_, path);
}

// Handles SaveToFile with exactly one argument; other names or argument counts go to the base
// class.
com::Variant ImageBox::Invoke(const std::string& member, std::vector<com::Variant>& args) {
    if (com::SameName(member, "SaveToFile") && args.size() == 1) {
        SaveToFile(com::ToString(args[0]));
        return {};
    }
    return Dispatch::Invoke(member, args);
}

} // namespace picture
