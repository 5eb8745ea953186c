// Loads an ovb book from the input: whatever the bytes, the load answers with a result and
// a loaded book reads back every chapter.
#include "library/covb1.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/book_fuzzer_" + std::to_string(getpid()) + ".ovb";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    library::covb1 book;
    if (book.LoadBook(path, true) == 0) {
        for (int32_t i = 0; i <= book.Get_Chapters(); ++i) {
            (void)book.Get_ChapterTitle(i);
            (void)book.Get_ChapterGamesBuffer(i);
        }
        (void)book.Get_Book()->Get_Authors();
        (void)book.Get_File()->Get_FileId1();
        (void)book.Get_Publisher()->Get_Address(4);
    }
    ::unlink(path.c_str());
    return 0;
}
