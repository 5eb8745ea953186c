// Records of the book file as images (texts of bytes): made from a text in segment 1, read
// back, and the info block's two segments. Every record made here is released before the
// call returns; errors of the record client are raised.
#pragma once

#include <string>

namespace library {

// A record of the type with two segments, the text in segment 1, compressed when asked.
std::string MakeCglImage(const std::string& text, bool compress);
// Segment 1 of the image; "" for an empty image.
std::string ImageSegment(const std::string& image, int segment);
// A record with segment 0 uncompressed and segment 1 compressed.
std::string MakeTwoSegmentImage(const std::string& type, const std::string& segment0,
                                const std::string& segment1);

} // namespace library
