// A picture: an image shared by reference (copying a Picture shares the image).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

namespace detail {
struct PictureData;
}

class Picture {
public:
    Picture() = default;
    // Empty when no image is held.
    bool Empty() const { return !data_; }
    explicit operator bool() const { return !Empty(); }
    // Size in pixels and in twips.
    int32_t PixelWidth() const;
    int32_t PixelHeight() const;
    float Width() const;
    float Height() const;
    // The colour of a pixel (0x00BBGGRR); -1 outside the image.
    int32_t Pixel(int32_t x, int32_t y) const;

    std::shared_ptr<detail::PictureData> data_;
};

// Reads a picture file (BMP, PNG, JPG, GIF ...); raises error 53 when the file is missing and
// 481 when it is not a picture. An empty path gives an empty picture.
Picture LoadPicture(const std::string& path);

} // namespace ui
