// The loader of one PGN load call: reads the file (or takes the text), prepares the text,
// cuts the variations into numbered line buffers, makes one line parser per buffer, runs
// pass 1 over every line, then pass 2, then pass 3 (the viewer's then pass 4); the game then
// shows what was loaded (CGame::load).
// Answers an enumLoadReturn. Made by the PGN file object for one call and then dropped.
#pragma once

#include "chess/ipgnfile.h"
#include "kernel/textcode.h"
#include "pgn/loadrecords.h"
#include "pgn/pgntext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chess {
class CBoard;
class CGame;
class cpgnmove;
} // namespace chess

namespace pgn {

class CPGNError;
class cpgnfile;
class cpgnline;
class cpgntags;

class cpgnload {
public:
    cpgnload();
    ~cpgnload();
    cpgnload(const cpgnload&) = delete;
    cpgnload& operator=(const cpgnload&) = delete;

    // The game, and the error record to fill (the file object's).
    void Let_Game(const std::shared_ptr<chess::CGame>& game, CPGNError* error);
    // The game shows what is read and ends its loading state itself; else the reader sets the
    // state for the load and ends it.
    void Let_GameShows(bool v) { game_shows_ = v; }
    const std::shared_ptr<chess::CGame>& Get_Game() const { return game_; }
    void Let_AllowRetry(bool v) { allow_retry_ = v; }
    bool Get_AllowRetry() const { return allow_retry_; }
    // The viewer's loader also runs pass 4.
    void Let_Viewer(bool v) { viewer_ = v; }
    bool Get_Viewer() const { return viewer_; }
    CPGNError* Get_PGNError() const { return error_; }
    cpgntags* Get_Tags() const { return tags_; }
    std::string Get_ErrorText() const;
    // The line object of that number; nullptr outside 1 to the line count.
    cpgnline* Get_PGNLine(int32_t n) const;
    int32_t Get_LineCount() const { return line_count_; }
    // The board and the move decoder every line of the load decodes its variations' first
    // moves with, made on first use (the board is the file object's, kept between loads).
    std::shared_ptr<chess::CBoard> ScratchBoard();
    std::shared_ptr<chess::cpgnmove> MoveParser();
    // The next count records of the load's block, for a line's pass 2.
    std::shared_ptr<RecordBlock> LineRecords(size_t count) { return records_.Take(count); }
    std::string Get_Module() const { return "cpgnload"; }

    // The encoding of the text last loaded.
    kernel::Encoding Get_Encoding() const { return encoding_; }
    // Whether the text last loaded ends its lines with LF alone (no CR LF in it).
    bool Get_LineEndsLF() const { return line_ends_lf_; }

    int32_t LoadFromFile(const std::string& path, cpgnfile& file);
    int32_t LoadFromText(const std::string& text, cpgnfile& file);
    void CancelLoad();

private:
    void start(cpgnfile& file);
    // The load route: the text is handed on from step to step. own: the text itself when the
    // load may take it (it reads the same as text).
    int32_t load_from_buffer(std::string_view text, std::string* own);
    int32_t complete_the_load(std::string text);
    int32_t create_pgnlines(std::string text);
    int32_t create_line_buffers(std::string text, std::vector<pgntext::LineText>& buffers);
    void load_pgnlines(std::vector<pgntext::LineText>& buffers);
    int32_t do_pass(int32_t pass);
    // After line cut failed in pass 3: the later lines it or its variations linked are built;
    // next is the line a cancel stopped at, past the last line else. Answers lrMoveError, or
    // lrLoadCancelled.
    int32_t build_after_cut(int32_t cut, int32_t& next);
    // A line built asks nothing more of its pieces.
    void release_built(int32_t n);
    // Whether the stored tags name another variant than standard chess; the game is cleared
    // and the error record names the variant.
    bool refuse_variant();
    // The block of the records pass 1 counted in every line.
    void make_records();
    void do_pass_4();
    void end_loading();
    void free_lines();

    std::shared_ptr<chess::CGame> game_;
    CPGNError* error_ = nullptr;
    bool allow_retry_ = false;
    bool viewer_ = false;
    bool damaged_tags_ = false; // the tag section held a damaged pair
    cpgntags* tags_ = nullptr;
    cpgnfile* pgn_file_ = nullptr;
    std::string file_name_;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
    bool line_ends_lf_ = false;
    int32_t line_count_ = 0;
    std::vector<std::unique_ptr<cpgnline>> pgn_lines_; // slot 0 unused
    // The texts of the lines without storage of their own, one after another.
    std::string line_block_;
    // The game's text and the shapes of its lines, when the lines are cut from it in place
    // (lines_shaped_) rather than written out.
    std::string source_;
    pgntext::LineShapes shapes_;
    bool lines_shaped_ = false;
    cpgnline* active_line_ = nullptr;
    std::shared_ptr<chess::CBoard> scratch_board_;
    bool own_scratch_board_ = false;
    std::shared_ptr<chess::cpgnmove> move_parser_;
    // The records of every line, made once pass 1 has counted them.
    LoadRecords records_;
    bool cancelled_ = false;
    bool game_shows_ = false;
};

} // namespace pgn
