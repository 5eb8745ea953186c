// A scratch folder for library files and helpers to make and read records.
#pragma once

#include "stores/gamestore/gamestore.h"
#include "stores/segstore/segstore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gamestore_test {

using Bytes = std::vector<uint8_t>;

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string file(const std::string& name) const { return dir_ + "/" + name; }
    Bytes read_file(const std::string& path) const;
    void write_file(const std::string& path, const Bytes& bytes) const;

    // Creates and opens a library without a password (mode 2 unless told).
    int16_t create_open(const std::string& name, int16_t mode = 2);
    // Files in the folder, hidden working copies included (lock files are not counted).
    int entries() const;

    std::string dir_;
};

// Runs body in a child process; its exit status (its result), -1 when it did not exit.
int in_child(const std::function<int()>& body);
// Whether a folder entry is the lock file of a library.
bool is_lock_file(const std::string& name);
// A two-segment record with the text in segment 1; the caller releases it.
int32_t make_msr(const std::string& text, bool compress = true, const std::string& seg0 = "");
// Segment 1 of a record as text.
std::string msr_text(int32_t handle);
// Stores text as the cell (key, title); the status of the store.
int32_t put_text(int16_t id, const char* key, const char* title, const std::string& text);
// Reads the cell's segment 1; empty with a failed status.
int32_t get_text(int16_t id, const char* key, const char* title, std::string& text);

// Number of cells of an open library; -1 when it cannot be asked.
int32_t cell_count(int16_t id);

int32_t header32(const Bytes& file, int offset);
int16_t header16(const Bytes& file, int offset);
void set32(Bytes& file, int offset, int32_t value);
void set16(Bytes& file, int offset, int16_t value);

} // namespace gamestore_test
