// The state of an open library and the helpers that the exports share.
#pragma once

#include <sys/types.h>

#include "stores/gamestore/prl_file.h"
#include "stores/gamestore/prl_format.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamestore {

using Title = std::array<char, kTitleWidth>;

struct CellCache {
    char key[kKeyWidth];
    char title[kTitleWidth];
    int32_t number = 0; // 0 = empty
    CellPlace place;
};

struct PrlState {
    std::string path; // as given, "\" turned into "/"
    PrlFile file;
    int16_t open_mode = 0;
    int16_t version = 1;
    int32_t file_size = 0;
    int16_t compress_index = 0;
    int16_t synch_index = -1;
    int16_t changed = 0;
    std::array<uint8_t, kHeaderSize> header{};
    int32_t free_total = 0;
    int16_t password_needed = 0;
    std::vector<FreeEntry> free_list;
    int32_t end_of_data = 0;
    std::vector<CellRecord> cells;
    int32_t capacity = 0;
    int32_t growth_step = 100;
    std::vector<Title> columns;
    CellCache cache;
    int32_t row_offset = 0, row_size = 0;
    int32_t col_offset = 0, col_size = 0;
    int32_t password_size = 0;
    int32_t removed_rows = 0;
};

// Library ids 1..99.
inline constexpr int kSlots = 99;
PrlState* find_library(int16_t id);
int first_free_slot(); // 0 when all are taken
void install_library(int slot, std::unique_ptr<PrlState> lib);
// The start of every open: a free slot and a state for the file at `path`, which exists and
// is not empty (its size in `size`); 0, or the error of the open.
int32_t start_open(const char* path, int& slot, std::unique_ptr<PrlState>& lib, off_t& size);
// The file the last cgla_CreatePrl made stays held against sweeps of temporaries until this
// process opens it; the open, once it holds the file itself, lets it go.
void let_go_of_new_file(const std::string& path);

// The frame of the exports: lookup only, the password check, the write check.
enum class Check { Lookup, Password, Write };
int32_t check_library(int16_t id, Check check, PrlState*& lib);

// Writes the indexes back (or only marks the library changed while the synch index is off).
int32_t commit(PrlState& lib);

// Unscrambled place of a cell record; zero while the password is still needed.
CellPlace place_of(const PrlState& lib, const CellRecord& r);

// Region placement in the data area.
int32_t allocate_region(PrlState& lib, int32_t length);
void release_region(PrlState& lib, int32_t offset, int32_t length);
void recompute_free_total(PrlState& lib);

// Reads the stored MSR image at a file region ("MSRA" put back in front) into a new record.
int32_t adopt_region(PrlState& lib, int32_t offset, int32_t stored_length, int32_t load_mode,
                     int32_t& handle);
// Whether [offset, offset + length) lies inside [begin, end).
bool in_range(int64_t offset, int64_t length, int64_t begin, int64_t end);
// Adopts a stored record of the given type at a file region and takes its segment 1 whole
// (at most limit bytes): 0, 75 (no such record there) or 80.
int32_t load_record(PrlState& lib, int32_t offset, int32_t size, const char* type, int32_t limit,
                    std::vector<uint8_t>& data);
// The free list of count entries at a file offset, checked against the data area.
int32_t load_free_list(PrlState& lib, int64_t at, int16_t count);
// Cell records: sorted, unique, naming existing columns, their images inside the data area
// and overlapping neither each other nor the free regions. 0 or 75.
int32_t check_cells(const PrlState& lib);
// Reads and checks the header, the password record and the indexes; 0, 75 or 80.
int32_t load_library(PrlState& lib, std::string& stored_password);
// Takes the password given for a library whose stored password is not the empty one.
void check_password(PrlState& lib, const std::string& stored, const char* given);

// Reads segment 1 of a record whole; 75 when it holds more than limit bytes.
int32_t read_segment1(int32_t handle, std::vector<uint8_t>& data, int32_t limit);

} // namespace gamestore
