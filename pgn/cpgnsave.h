// The writer of one save: a game as PGN text in the import form (100, and any value but
// 200) or the export form (200): the tag pairs, the Setup and FEN tags of a set-up start,
// the main line's movetext from a cell of its grid on (row 0, column 0: the whole line), a
// blank and the result ("*" when it is not known); CR LF line ends, and a file ends with
// one in either form. Writes the text to a
// file through a temporary file in the same folder, renamed over the target, so that a
// failed save keeps the old file.
#pragma once

#include <cstdint>
#include <string>

namespace chess {
class CGame;
}

namespace pgn {

class cpgnfile;

class cpgnsave {
public:
    void Let_Game(chess::CGame* game) { game_ = game; }
    // 0 written, 1 not (the file at the path is left as it was).
    int32_t SavePGNFile(const std::string& path, cpgnfile& file, int32_t format, int32_t row,
                        int32_t col);
    std::string GetSaveBuffer(cpgnfile& file, int32_t format, int32_t row, int32_t col);
    std::string Get_Module() const { return "cpgnsave"; }

    // Replaces the file at path by the bytes; false (the old file untouched) on failure.
    static bool ReplaceFile(const std::string& path, const std::string& bytes);

private:
    std::string assemble(cpgnfile& file, int32_t format, int32_t row, int32_t col);
    std::string make_pgn_buffer(int32_t row, int32_t col);

    chess::CGame* game_ = nullptr;
    cpgnfile* file_ = nullptr;
    int32_t format_ = 100;
};

} // namespace pgn
