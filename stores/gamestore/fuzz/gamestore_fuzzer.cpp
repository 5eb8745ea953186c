// Opens a library file made of the input bytes and reads every cell and column.
#include "stores/gamestore/gamestore.h"
#include "stores/segstore/segstore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A scratch file for the input; a plain array outlives every static object at exit.
char g_path[] = "/tmp/gamestore_fuzz_XXXXXX";

const char* library_path() {
    static const bool made = [] {
        int fd = mkstemp(g_path);
        if (fd < 0) std::abort();
        close(fd);
        std::atexit([] { unlink(g_path); });
        return true;
    }();
    (void)made;
    return g_path;
}

void read_segments(int32_t h) {
    SegInfo si{};
    if (msr_VBGetSegInfo(h, 0, 1, &si) != 0 || si.DataLength <= 0 || si.DataLength > (1 << 20))
        return;
    std::vector<uint8_t> data(size_t(si.DataLength));
    msr_ReadData(h, 0, 1, 0, si.DataLength, data.data(), 0);
    msr_ReadData(h, 0, 1, si.DataLength / 2, si.DataLength - si.DataLength / 2, data.data(), 0);
}

// Reads every column, cell and the builder record of an open library.
void read_library(int16_t id) {
    int16_t columns = 0;
    cgla_ColCount(id, &columns);
    char title[80];
    for (int16_t c = 0; c < columns; ++c)
        cgla_ColIndexTitle(id, c, title);
    int32_t cells = 0;
    cgla_CellCount(id, &cells);
    for (int32_t n = 1; n <= cells; ++n) {
        CellLongInfo info;
        cgla_GetCellLongInfo(id, n, &info);
        for (int16_t mode = 0; mode <= 2; ++mode) {
            int32_t h = 0;
            if (cgla_LoadPccr(id, n, mode, &h) == 0) {
                if (mode == 0) read_segments(h);
                msr_ReleaseMsr(h);
            }
        }
        std::string key(info.info.key, 40);
        int32_t h = 0;
        if (cgla_PrlToPccr(id, key.c_str(), std::string(info.info.title, 80).c_str(), 0, &h) == 0)
            msr_ReleaseMsr(h);
    }
    uint8_t builder[2048];
    int32_t length = 0;
    cgla_GetBuilderMsr(id, builder, &length);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = library_path();
    int fd = open(path, O_WRONLY | O_TRUNC);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += size_t(n);
    }
    close(fd);

    int16_t id = 0;
    if (cgla_OpenPrl(path, "", 1, &id) == 0) {
        read_library(id);
        cgla_ClosePrl(id);
    }
    // What still reads of a damaged library.
    (void)cgla_IsPrlFile(path);
    PrlSalvage report{};
    if (cgla_SalvagePrl(path, "", &id, &report) == 0) {
        read_library(id);
        cgla_ClosePrl(id);
    }
    return 0;
}
