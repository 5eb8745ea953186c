// Writes 20 MB of PGN-like text into records, compresses and reads it back; prints the
// coding and decoding speeds and the compression ratio.
#include "stores/segstore/segstore.h"
#include "stores/segstore/tests/test_data.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const size_t total = 20u << 20;
    // The optional argument is the segment size in bytes. The default of 1 MiB gives 20 records; a
    // size that does not divide 20 MiB loses the remainder, so 3 MiB gives 6 records, or 18 MiB.
    const size_t segment = argc > 1 ? size_t(std::atol(argv[1])) : 1u << 20;
    const int rounds = 3;
    const size_t records = total / segment;
    std::vector<std::string> texts;
    for (size_t i = 0; i < records; ++i)
        texts.push_back(pgn_text(segment, uint32_t(i + 1)));

    // The record table holds 99 records: larger counts go through in groups.
    const size_t group = 90;
    // Times are summed over the groups of a round and the fastest round counts, which drops rounds
    // slowed by other load. 1e9 seconds is just a start value.
    double best_code = 1e9, best_decode = 1e9;
    int64_t stored = 0;
    std::string back(segment, '\0');
    for (int round = 0; round < rounds; ++round) {
        double code = 0, decode = 0;
        // Reset in each round, so the printed ratio rests on one pass over the records.
        stored = 0;
        for (size_t first = 0; first < records; first += group) {
            size_t count = std::min(group, records - first);
            std::vector<int32_t> handles(count);
            for (size_t i = 0; i < count; ++i) {
                if (msr_CreateMsr("BENCH", 0, 0, 2, &handles[i]) ||
                    msr_WriteData(handles[i], 0, 1, texts[first + i].data(), 0, int32_t(segment),
                                  0)) {
                    std::fprintf(stderr, "bench: cannot fill record %zu\n", first + i);
                    return 1;
                }
            }
            // Creating and filling the records stays outside the coding time.
            auto start = std::chrono::steady_clock::now();
            for (int32_t h : handles)
                if (msr_SetDataCprs(h, 0, 1, -1)) return 1;
            code += seconds_since(start);
            for (int32_t h : handles) {
                SegInfo info;
                msr_VBGetSegInfo(h, 0, 1, &info);
                // The stored size includes the block index, so the ratio counts that overhead too.
                stored += info.StoredSize;
            }
            for (size_t i = 0; i < count; ++i) {
                // The clock restarts for each record to keep the comparison below out of the
                // decoding time.
                start = std::chrono::steady_clock::now();
                if (msr_ReadData(handles[i], 0, 1, 0, int32_t(segment), back.data(), 0)) return 1;
                decode += seconds_since(start);
                if (back != texts[first + i]) {
                    std::fprintf(stderr, "bench: record %zu read back differently\n", first + i);
                    return 1;
                }
            }
            for (int32_t h : handles)
                msr_ReleaseMsr(h);
        }
        best_code = std::min(best_code, code);
        best_decode = std::min(best_decode, decode);
    }
    // A megabyte here is 1e6 bytes, so the default 20 MiB prints as 21.0 MB.
    const double mb = double(records * segment) / 1e6;
    std::printf("data: %.1f MB in %zu segments of %zu bytes\n", mb, records, segment);
    std::printf("coding: %.1f MB/s\n", mb / best_code);
    std::printf("decoding: %.1f MB/s\n", mb / best_decode);
    std::printf("ratio: %.3f\n", double(stored) / double(records * segment));
    return 0;
}
