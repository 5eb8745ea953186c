// Loads the input as a record file (the first byte picks the load mode), saves it and
// loads the saved file again.
#include "exercise.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string temp_path(const char* tag) {
    return "/tmp/segstore_fuzz_" + std::to_string(getpid()) + tag;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const std::string input = temp_path(".in"), output = temp_path(".out");
    FILE* f = std::fopen(input.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    int32_t h = 0;
    if (msr_LoadMsrFile(&h, 0, input.c_str(), data[0] % 3) == 0 && h) {
        exercise_record(h);
        if (msr_SaveMsrFile(h, 0, output.c_str()) == 0) {
            int32_t again = 0;
            if (msr_LoadMsrFile(&again, 0, output.c_str(), 0) != 0)
                std::abort(); // saved files reopen
            msr_ReleaseMsr(again);
        }
        msr_ReleaseMsr(h);
    }
    std::remove(input.c_str());
    std::remove(output.c_str());
    return 0;
}
