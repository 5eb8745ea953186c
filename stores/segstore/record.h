// The open records: a table of 99 slots, serial handles, the frame of checks every
// record export runs, and the image of a record as a global memory block.
#pragma once

#include "image.h"
#include "lzw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace segstore {

struct MsrRecord {
    int32_t handle = 0;
    uint32_t image = 0; // memory variable holding the image; the record owns it
    uint32_t reserved = 0;
    int16_t load_mode = 0;
    int16_t wrong_passwords = 0;
    LzwWorkspace* workspace = nullptr;
    MsrPfx pfx{}; // working prefix, unscrambled
    int base = 0; // offset of the magic in the image block (0 or 4)
};

struct Library {
    MsrRecord* slots[MSR_MAX_RECORDS + 1] = {}; // 1..99; 0 unused
    int32_t serial = 0;
    LzwWorkspace workspace;
    bool have_workspace = false;
    uint32_t workspace_blocks[3] = {};
    std::string version_text;
    int16_t os_kind = 0;
    int16_t zulu = 0;
};

Library& library();

// First occupied slot whose record has the handle; nullptr for none (and for 0).
MsrRecord* find_msr(int32_t handle);
// The lowest free slot with a new record and the next serial handle. 0, -999 or 124.
int take_msr_slot(MsrRecord*& record);
// Frees the record (with its image) of the first slot that holds this handle.
void release_msr(int32_t handle);
// Frees the record's slot but not its image (which stays the caller's).
void release_msr_keep_image(int32_t handle);
void release_all();

int check_msr_password(MsrRecord& record, int32_t pw);
int check_segment(const MsrRecord& record, int32_t seg);
// The frame: lookup and password, then (for open_segment) the segment check.
int open_record(int32_t handle, int32_t pw, MsrRecord*& record);
int open_segment(int32_t handle, int32_t pw, int32_t seg, MsrRecord*& record);

uint8_t* image_bytes(const MsrRecord& record); // the magic
int64_t image_held(const MsrRecord& record);   // bytes of the block from the magic
uint8_t* segment_bytes(const MsrRecord& record, int seg);

// An image read from outside whose block lacks room for the trailer is moved into a
// block of its logical size (the old block is then freed). 0 or 124.
int give_trailer_room(uint32_t& block, int& base, const MsrPfx& pfx);
// Takes a slot for a new record; on a failure other than a full table *out_handle
// becomes 0.
int begin_new_record(int32_t* out_handle, MsrRecord*& record);

// Writes the working prefix (scrambled) and the trailer into the image, where they fit.
void msr_scramble_header(MsrRecord& record);
// Bytes of the image a caller may see: the logical size, or what the block holds of it.
int64_t visible_size(const MsrRecord& record);

// Puts new stored bytes for a segment into the image (a new block at its final size) and
// updates the descriptor. The old block is freed; on failure nothing changes (124).
int replace_stored(MsrRecord& record, int seg, const std::vector<uint8_t>& stored,
                   int32_t data_length);
// Stores new data for a segment (block index included) and refreshes the time stamp
// unless told not to.
int store_anew(MsrRecord& record, int seg, const uint8_t* data, int32_t length, bool compress,
               bool stamp = true);
// Reads a checked range of segment 1 into target.
int read_range(const MsrRecord& record, int32_t offset, int32_t count, uint8_t* target);
// Reads a range of segment 1 into a caller's buffer, which is left untouched on failure.
int read_range_safely(const MsrRecord& record, int32_t offset, int32_t count, uint8_t* target);
// The whole data of segment 1 as a plain copy of `length` bytes (zero-filled past the
// old data). 0, 124 or the read's status.
int plain_copy(const MsrRecord& record, int32_t length, std::vector<uint8_t>& copy);

} // namespace segstore
