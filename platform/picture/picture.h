// Pictures of windows and picture files. The picture object itself is ui::Picture
// (ui/picture.h, which also reads picture files with ui::LoadPicture).
#pragma once

#include "com/dispatch.h"
#include "ui/picture.h"

#include <cstdint>
#include <string>

namespace ui {
class Control;
}

namespace picture {

// A copy of a rectangle (pixels) of a control as the screen shows it now: of its inner
// area when client is set (a form's client area, a container's inside), else of the whole
// window. The picture has the rectangle's size; what lies outside the window is black.
ui::Picture CaptureWindow(const ui::Control& control, bool client, int32_t left, int32_t top,
                          int32_t width, int32_t height);
// The whole control (a form: its client area).
ui::Picture CaptureControl(const ui::Control& control);

// Writes the picture as a Windows bitmap file. An empty picture raises 481, a file that
// cannot be written 75; a failed write leaves an existing file as it was.
void SavePicture(const ui::Picture& picture, const std::string& path);
// Writes the picture in the format its extension names: BMP, GIF, JPG or PNG (any case);
// another extension raises 380.
void SavePictureFile(const ui::Picture& picture, const std::string& path);

// The imaging control "csXImage.ImageBox": takes a picture and writes it as a file.
class ImageBox : public com::Dispatch {
public:
    const ui::Picture& Picture() const { return picture_; }
    void SetPicture(const ui::Picture& picture) { picture_ = picture; }
    // By the file's extension, as SavePictureFile.
    void SaveToFile(const std::string& path) const;

    com::Variant Invoke(const std::string& member, std::vector<com::Variant>& args) override;

private:
    ui::Picture picture_;
};

} // namespace picture
