// Loads fuzzed text through the game's buffer entry point, saves it in both forms and loads
// the saved text again. Any crash, hang or sanitizer report is a finding.
#include "pgn/testing/pgntesting.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The loader's cost grows with the text; long inputs only slow the search.
    if (size > 16384) return 0;
    static pgn::testing::TestControl control;
    static std::shared_ptr<chess::CGame> game = pgn::testing::NewGame(control);
    std::string text(reinterpret_cast<const char*>(data), size);
    game->LoadPGNFromBuffer(text);
    for (int32_t format : {100, 200}) {
        std::string saved;
        game->GetSaveBuffer(saved, 0, 0, false, format);
        pgn::testing::TestControl other;
        auto again = pgn::testing::NewGame(other);
        again->LoadPGNFromBuffer(saved);
    }
    return 0;
}
