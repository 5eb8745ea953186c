// Moves records and segment bytes between files and segstore for a record client, with the
// password number the client has set. Every member returns the segstore status; none
// raises.
#pragma once

#include <cstdint>
#include <string>

namespace common {

class cmsra;

class cmsrafile {
public:
    // Copies a byte range of any file (bytes -1: to its end) into segment seg.
    int16_t LoadData(cmsra& client, const std::string& filname, int16_t seg, int32_t srcoffset,
                     int32_t bytes, int32_t tgtoffset, int16_t cprs);
    // Writes a byte range of segment seg into the file at tgtoffset, creating the file
    // when it is missing.
    int16_t SaveData(cmsra& client, const std::string& filname, int16_t seg, int32_t srcoffset,
                     int32_t bytes, int32_t tgtoffset);
    int16_t SetPW(int32_t hpw) {
        password_number_ = hpw;
        return 0;
    }
    // Reads a record file in load mode memtype; on success the new handle becomes the
    // client's Msr, otherwise the client keeps its record.
    int16_t LoadMsr(cmsra& client, const std::string& filname, int16_t memtype);
    // Writes the client's whole image to the file.
    int16_t SaveMsr(cmsra& client, const std::string& filname);

private:
    int32_t password_number_ = 0;
};

} // namespace common
