#include "pgn/cpgnsave.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "common/blanks.h"
#include "common/lineends.h"
#include "kernel/file_replace.h"
#include "kernel/textcode.h"
#include "pgn/cpgnfile.h"
#include "pgn/cpgntags.h"
#include "pgn/pgntrace.h"

namespace pgn {

namespace {
constexpr const char* kModule = "cpgnsave";
const std::string kCrLf = "\r\n";
const std::string kSetup = "[Setup \"1\"]";

} // namespace

bool cpgnsave::ReplaceFile(const std::string& path, const std::string& bytes) {
    // A link is followed; neither a folder nor a write-protected file is replaced; the new
    // file is synced before the rename and the folder after it.
    return kernel::ReplaceFileContents(path, bytes);
}

std::string cpgnsave::assemble(cpgnfile& file, int32_t format, int32_t row, int32_t col) {
    if (game_)
        if (std::shared_ptr<chess::cgameline> current = game_->Get_CurrentGameLine())
            if (std::shared_ptr<chess::imovelist> list = current->Get_MoveList())
                list->FlushComments();
    file_ = &file;
    format_ = (format == chess::pqxpfImport || format == chess::pqxpfExport) ? format
                                                                             : chess::pqxpfImport;
    std::string text = make_pgn_buffer(row, col);
    if (format_ == chess::pqxpfImport) text += kCrLf;
    return text;
}

std::string cpgnsave::make_pgn_buffer(int32_t row, int32_t col) {
    std::string text = common::TrimBlanks(file_->Tags().Get_TagsBuffer(format_));
    std::shared_ptr<chess::cgameline> main = game_ ? game_->Get_GameLine(1) : nullptr;
    // One Setup and FEN pair: the position the text starts from.
    std::string fen = !main      ? std::string()
                      : row == 0 ? main->Get_FENString()
                                 : main->Get_PositionFENString(row, col);
    if (fen.empty()) {
        if (format_ == chess::pqxpfExport) text += kCrLf;
    } else if (format_ == chess::pqxpfImport) {
        text += kSetup + kCrLf + fen + kCrLf;
    } else {
        text += " " + kSetup + " " + fen + kCrLf;
    }
    std::string moves = main ? main->Get_MoveText(row, col, format_) : std::string();
    std::string result = game_ ? common::TrimBlanks(game_->Get_Result()) : std::string();
    // The tags go before the movetext, in the movetext's own room where it has it: a long
    // movetext is not copied once more.
    moves.insert(0, text);
    moves += ' ';
    moves += result.empty() ? std::string(kUnknownResult) : result;
    return moves;
}

int32_t cpgnsave::SavePGNFile(const std::string& path, cpgnfile& file, int32_t format, int32_t row,
                              int32_t col) {
    return common::Guarded(
        PGNTracer(), kModule, "SavePGNFile", int32_t{1},
        [&](int32_t& result) {
            std::string text = assemble(file, format, row, col);
            // A file ends with its line end in either form.
            if (!text.ends_with(kCrLf)) text += kCrLf;
            // Typed text joins the game's own in the encoding the game came in.
            if (!kernel::EnterText(text, file.Get_Encoding())) return;
            // A file read with LF line ends keeps them.
            if (file.Get_LineEndsLF()) text = common::WithLineEnds(text, "\n");
            if (!ReplaceFile(path, text)) return;
            file.Let_FileType(format);
            result = 0;
        },
        path, format, row, col);
}

std::string cpgnsave::GetSaveBuffer(cpgnfile& file, int32_t format, int32_t row, int32_t col) {
    return common::Guarded(
        PGNTracer(), kModule, "GetSaveBuffer", std::string(),
        [&] { return assemble(file, format, row, col); }, format, row, col);
}

} // namespace pgn
