/*
 * Writes a loaded game out as text in a fixed order, so that two loads can be compared as strings.
 * The functions append to the stream they are given and keep no state between calls; texts that
 * may be long go through Shown, which swaps them for size and checksum. DescribeBuffers takes its
 * starting cells from SavePlaces, and DescribeLines hands each cell's record to DescribeRecord.
 */
#include "pgn/testing/gamereport.h"

#include "chess/cgameline.h"
#include "chess/imovelist.h"
#include "chess/ipgnfile.h"
#include "pgn/cpgnfile.h"
#include "pgn/testing/pinsupport.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace pgn::testing {

// A text of 4096 bytes is still quoted whole; one of 4097 becomes its size and Fnv1a value, so a
// difference in long texts shows as a changed number.
std::string Shown(const std::string& s) {
    if (s.size() <= 4096) return "'" + s + "'";
    return "<" + std::to_string(s.size()) + " bytes " + std::to_string(Fnv1a(s)) + ">";
}

void DescribeLoad(std::ostream& out, chess::CGame& game, int32_t result) {
    auto error = game.Get_PGNError();
    out << "result " << result << " error " << Shown(game.Get_PGNErrorText()) << ' '
        << error->Get_Error() << ' ' << error->Get_GameLineIndex() << ' ' << error->Get_MoveColor()
        << ' ' << error->Get_MoveNumber() << ' ' << Shown(error->Get_PGNMove()) << " game result "
        << Shown(game.Get_Result()) << " mode " << game.Get_GameMode() << " key "
        << game.Get_CurrentKey() << " type " << game.Get_PGNFileType() << " lines "
        << game.Get_GameLines() << '\n';
    // The cast is unchecked: the game must have a file, and its control must have made it as a
    // pgn::cpgnfile, as TestControl does.
    auto& file = static_cast<pgn::cpgnfile&>(*game.Get_PGNFile());
    out << "encoding " << static_cast<int>(file.Get_Encoding()) << " lf " << file.Get_LineEndsLF()
        << '\n';
}

void DescribeLines(std::ostream& out, chess::CGame& game, bool cells, int32_t last) {
    // A last beyond the end is cut to the line count: 5 of a 3-line game writes 3, and 0 writes
    // all 3.
    const int32_t lines = last > 0 ? std::min(last, game.Get_GameLines()) : game.Get_GameLines();
    for (int32_t i = 1; i <= lines; ++i) {
        std::shared_ptr<chess::cgameline> line = game.Get_GameLine(i);
        if (!line) {
            out << "line " << i << " missing\n";
            continue;
        }
        out << "line " << i << ' ' << line->Get_GamelineKey() << ' ' << line->Get_FirstMoveNumber()
            << ' ' << line->Get_FirstMoveColor() << ' ' << line->Get_IsThreat() << ' '
            << Shown(line->Get_Comment()) << " fen " << line->Get_FENString() << '\n';
        std::shared_ptr<chess::imovelist> list = line->Get_MoveList();
        if (!list) continue;
        // Gathered apart first, so that Shown can shorten a line's whole list at once.
        std::ostringstream text;
        if (cells)
            text << "at " << list->CurrentRow() << ',' << list->CurrentCol() << " rows "
                 << list->LastGridRow() << ':';
        for (int32_t row = 0; row <= list->LastGridRow(); ++row)
            for (int32_t col = 0; col <= 2; ++col) {
                chess::imovecell* cell = list->MoveCell(row, col);
                if (!cell) continue;
                if (cells)
                    text << ' ' << row << ',' << col << ':' << cell->CellType() << ':'
                         << cell->Text();
                if (auto d = cell->MoveDetail()) DescribeRecord(text, *d);
            }
        out << Shown(text.str()) << '\n';
    }
}

std::vector<std::pair<int32_t, int32_t>> SavePlaces(chess::CGame& game) {
    std::vector<std::pair<int32_t, int32_t>> moves;
    if (std::shared_ptr<chess::cgameline> main = game.Get_GameLine(1))
        if (std::shared_ptr<chess::imovelist> list = main->Get_MoveList())
            for (int32_t row = 1; row <= list->LastGridRow(); ++row)
                for (int32_t col = 1; col <= 2; ++col)
                    if (chess::imovecell* cell = list->MoveCell(row, col))
                        if (cell->CellType() == chess::ctMove) moves.emplace_back(row, col);
    // Up to three moves are all returned; of four, indexes 0, 2 and 3 are, of five 0, 2 and 4.
    if (moves.size() <= 3) return moves;
    return {moves.front(), moves[moves.size() / 2], moves.back()};
}

void DescribeBuffers(std::ostream& out, chess::CGame& game) {
    // Row 0, column 0 stands for the whole game and goes first.
    std::vector<std::pair<int32_t, int32_t>> froms = {{0, 0}};
    for (auto place : SavePlaces(game))
        froms.push_back(place);
    for (int32_t format : {chess::pqxpfImport, chess::pqxpfExport})
        for (auto [row, col] : froms) {
            std::string text;
            const int32_t rc = game.GetSaveBuffer(text, row, col, false, format);
            out << "buffer " << format << ' ' << row << ',' << col << " rc " << rc << ' '
                << Shown(text) << '\n';
        }
    const int32_t lines = game.Get_GameLines();
    // Of 250 lines, 1 to 100 and 151 to 250 are written; up to 200 lines none is left out.
    for (int32_t i = 1; i <= lines; ++i)
        if (i <= 100 || i > lines - 100)
            out << "variation " << i << ' ' << Shown(game.VariationBuffer(i)) << '\n';
}

} // namespace pgn::testing
