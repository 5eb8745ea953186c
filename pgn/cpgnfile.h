// The PGN side of one game: its tag pairs and load error record (both live as long as the
// game), the form and file of the last text loaded or saved, the text of the last load
// error, and a fresh loader for each load and a fresh writer for each save.
//
// One operation at a time, through the game's PGNWork (a file object without a game keeps
// its own): while a load runs (its window-event yields may call back in), every other load or
// save is refused: a load answers lrLoadCancelled, SaveFile and GetSaveBuffer answer 1 with
// nothing written. Only CancelLoad reaches the running load.
#pragma once

#include "chess/ipgnfile.h"
#include "chess/pgnwork.h"
#include "kernel/file_stamp.h"
#include "kernel/textcode.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgntags.h"

#include <cstdint>
#include <memory>
#include <string>

namespace chess {
class CBoard;
}

namespace pgn {

class cpgnload;

class cpgnfile : public chess::ipgnfile {
public:
    cpgnfile();
    ~cpgnfile() override;

    void Let_Game(chess::CGame* game) override { game_ = game; }
    chess::CGame* Get_Game() const { return game_; }
    chess::ipgntags* Get_PGNTags() override { return &tags_; }
    cpgntags& Tags() { return tags_; }
    void Let_AllowRetry(bool allow) override { allow_retry_ = allow; }
    bool Get_AllowRetry() const { return allow_retry_; }
    // The viewer's file object runs the viewer's loader (pass 4, its text form).
    void Let_Viewer(bool viewer) { viewer_ = viewer; }
    // The viewer's file object, or the file object of a viewer control's game.
    bool Get_Viewer() override;

    int32_t LoadFromFile(const std::string& path) override;
    int32_t LoadFile(const std::string& text) override;
    void CancelLoad() override;
    // True while a load runs.
    bool Get_Loading() const { return running_loader_ != nullptr; }

    std::string Get_ErrorText() override { return error_text_; }
    std::shared_ptr<chess::ipgnerror> Get_PGNError() override { return error_; }
    CPGNError& Error() { return *error_; }
    std::string Get_FileName() const { return file_name_; }
    int32_t Get_FileType() override { return file_type_; }
    void Let_FileType(int32_t type) { file_type_ = type; }

    // 0 written; 1 not written (the old file stays as it was).
    int32_t SaveFile(const std::string& path, int32_t row, int32_t col, int32_t format) override;
    int32_t GetSaveBuffer(std::string& text, int32_t row, int32_t col, int32_t format) override;
    std::string Get_Module() const { return "cpgnfile"; }
    // The encoding of the game's text as loaded (UTF-8 for a game not loaded); a save
    // writes the game in it.
    kernel::Encoding Get_Encoding() const override { return encoding_; }
    bool Get_ChangedOnDisk(const std::string& path) override { return read_.ChangedBy(path); }
    void AcceptDiskChange() override { read_.Take(read_.Path()); }
    // Whether the game's text as loaded ended its lines with LF alone; a save writes the
    // game's lines so (CR LF for a game not loaded).
    bool Get_LineEndsLF() const { return line_ends_lf_; }
    // The board the loads decode their variations' first moves on, made on first use and
    // kept from load to load.
    std::shared_ptr<chess::CBoard> ScratchBoard();

private:
    int32_t load(const std::string* path, const std::string* text);
    chess::PGNWork& work();

    chess::CGame* game_ = nullptr;
    cpgntags tags_;
    std::shared_ptr<CPGNError> error_ = std::make_shared<CPGNError>();
    std::string file_name_;
    kernel::ReadFile read_; // the file last loaded or saved
    int32_t file_type_ = chess::pqxpfNoFile;
    bool allow_retry_ = false;
    bool viewer_ = false;
    std::string error_text_;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
    bool line_ends_lf_ = false;
    cpgnload* running_loader_ = nullptr; // the load CancelLoad reaches
    chess::PGNWork own_work_;
    std::shared_ptr<chess::CBoard> scratch_board_;
};

// Registers the PGN file object's maker with the chess model (keeps the progress maker).
void RegisterPGN();

} // namespace pgn
