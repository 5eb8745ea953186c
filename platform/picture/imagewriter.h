// Private: writing images as picture files. Qt types; for the picture library and its tests.
#pragma once

#include <QImage>

#include <string>

namespace picture::detail {

enum class Format { Unknown, Bmp, Gif, Jpg, Png };

// The format an extension names ("bmp", "GIF", "jpg", "png"; anything else is Unknown).
Format FormatOfPath(const std::string& path);

// Writes the image in the format to a temporary file beside path (a link is followed)
// and renames it over path, so a failure keeps an old file. Returns an empty text, or why
// it failed.
std::string WriteImage(const QImage& image, const std::string& path, Format format);

// The GIF writer (giflib), onto an open file: exact colours for up to 256 of them,
// quantised otherwise.
std::string WriteGif(const QImage& image, int fd);

} // namespace picture::detail
