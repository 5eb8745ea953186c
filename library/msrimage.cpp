/*
 * Each function takes one record client from creation or loading to release: it selects a segment,
 * moves the text in or out, and has its result in hand before Record's destructor frees the
 * client.
 */
#include "library/msrimage.h"

#include "common/cmsra.h"

namespace library {
namespace {

// The client's record, released when the scope ends.
class Record {
public:
    ~Record() {
        // An exception leaving a destructor would end the program, so a failed release is dropped
        // here.
        try {
            client.FreeMsr();
        } catch (...) {
        }
    }
    common::cmsra client;
};

} // namespace

std::string MakeCglImage(const std::string& text, bool compress) {
    Record r;
    r.client.CreateMsr("CGL", 2);
    r.client.Let_Segment(1);
    r.client.Let_Compress(compress);
    r.client.PutData(text);
    r.client.Let_Compress(compress);
    return r.client.Get_MsrString();
}

std::string ImageSegment(const std::string& image, int segment) {
    if (image.empty()) return {};
    Record r;
    r.client.Let_MsrString(image);
    r.client.Let_Segment(static_cast<int16_t>(segment));
    std::string data;
    r.client.GetData(data);
    return data;
}

std::string MakeTwoSegmentImage(const std::string& type, const std::string& segment0,
                                const std::string& segment1) {
    Record r;
    r.client.CreateMsr(type, 2);
    r.client.Let_Segment(0);
    r.client.Let_Compress(0);
    r.client.PutData(segment0);
    r.client.Let_Segment(1);
    r.client.Let_Compress(0);
    r.client.PutData(segment1);
    // Segment 1 is still selected, so this is the segment that gets compressed.
    r.client.Let_Compress(1);
    return r.client.Get_MsrString();
}

} // namespace library
