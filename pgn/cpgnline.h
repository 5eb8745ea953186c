// One flattened PGN line of a game being loaded: line 1 holds the tag pairs and the main
// line, every other line one variation headed by a reference to its parent. Pass 1 cuts the
// text into typed chunks; pass 2 stores the tag pairs, sets up the main line's start, gives
// every move a record and the line's game line the comments before its first move (which the
// game line keeps from then on); pass 3 plays the moves on the line's game line and links each
// variation to the move it replaces; pass 4 (viewer only) marks the rows that carry
// variations. The loader makes one per line buffer and drives it; the passes themselves never
// yield to window events (the loader yields after each line), and each pass stops at the chunk
// after a cancel request. Each pass has a file of its own (cpgnline_pass1.cpp to _pass4.cpp, the
// references of pass 3 in cpgnline_variation.cpp).
#pragma once

#include "chess/boardarray.h"
#include "chess/nextmove.h"
#include "chess/spareblocks.h"
#include "pgn/loadrecords.h"
#include "pgn/pgnlexer.h"
#include "pgn/pgntext.h"

#include <array>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chess {
class CBoard;
class CGame;
class CMoveDetail;
class cgameline;
class cpgnmove;
class imovelist;
} // namespace chess

namespace pgn {

class CPGNError;
class cpgnload;
class ipgnmovelist;

// The list that holds a line's move records: the viewer's raw list, else the move list.
std::shared_ptr<chess::imovelist> RecordList(chess::cgameline& line);

struct Chunk {
    Chunk() = default;
    Chunk(int32_t k, std::string_view t) : kind(k), text(t) {}
    int32_t kind = Ignore;
    // A part of the line's buffer, a constant ("nul", "*", a glyph written as text), or the
    // line's copy of a move whose marks were taken out: valid while the line keeps its pieces.
    std::string_view text;
    // The chunk's move record (pass 2), a record of its line's block.
    chess::CMoveDetail* detail = nullptr;
};

class cpgnline : public chess::MadeFromSpares<cpgnline> {
public:
    cpgnline();
    ~cpgnline();
    cpgnline(const cpgnline&) = delete;
    cpgnline& operator=(const cpgnline&) = delete;

    // Binds the line to its number, the game (which makes its game line) and the loader.
    void Initialize(int32_t index, const std::shared_ptr<chess::CGame>& game, cpgnload* loader);
    void Let_LineBuffer(std::string text);
    // The line's text as the variations were cut: its own, or a part of the loader's block,
    // which outlives the line's pieces.
    void Let_LineBuffer(pgntext::LineText&& text);
    // The line's text as parts of the game's text (line n of shapes), both kept by the loader
    // while the line keeps its pieces: the line is cut part by part, its text written out
    // only where that cut cannot stand for the cut of the whole.
    void Let_LineParts(std::string_view text, const pgntext::LineShapes& shapes, size_t n);
    std::string Get_LineBuffer() const;

    // Each answers a load result: 0, 3 (a move error, pass 3) or 4 (cancelled).
    int32_t DoPass1();
    int32_t DoPass2();
    int32_t DoPass3();
    void DoPass4();
    void CancelLoad() { cancel_requested_ = true; }
    void FreeObjects();
    // Lets go of the pieces of the text and the position pass 3 needed, once the line is built.
    void ReleasePieces();

    int32_t Get_Index() const { return index_; }
    bool IsNullLine() const { return move_count_ < 1; }
    const std::shared_ptr<chess::cgameline>& Get_Gameline() const { return gameline_; }
    bool Get_IsThreat() const { return is_threat_; }
    // The text of the line's first move; empty for none.
    const std::string& Get_FirstPGNMove() const;
    // The text of the line's first null move; empty for none.
    const std::string& Get_FirstNullMove() const;
    // The same texts as views of the line's own text, valid while its chunks are.
    std::string_view FirstPGNMoveText() const;
    std::string_view FirstNullMoveText() const;
    // The null moves that stand before the first move.
    int32_t Get_NullMovesBeforeFirst() const;
    void Let_StartMoveNumber(int32_t n) { start_move_number_ = n; }
    int32_t Get_StartMoveNumber() const { return start_move_number_; }
    void Let_StartMoveColor(int32_t c) { start_move_color_ = c; }
    int32_t Get_StartMoveColor() const { return start_move_color_; }
    // traced: whether detail traces (Traced), which the caller knows.
    void Let_StartDetail(chess::CMoveDetail& detail, bool traced);
    // The reference to this line finds the line's first move, untraced, as a plain move on
    // the line's own board set to the record's position before it: the line starts there, and
    // its first move is found once. near: a board whose men differ from that position on a
    // few squares (the parent's), nullptr for none. False when it is no plain move or the line
    // or its board traces; asked only for a record that does not trace.
    bool FindFirstMoveOnOwnBoard(const chess::CMoveDetail& record, int32_t colour,
                                 std::string_view move, bool afterNulls, const chess::CBoard* near,
                                 int32_t& from, int32_t& to);
    // After a pass 3 that stopped before this line played: the line's board as it stood
    // before its first move was found on it.
    void UndoFirstMoveFind();
    bool Get_Linked() const { return linked_; }
    void Let_Linked(bool v) { linked_ = v; }
    std::string Get_Module() const { return "cpgnline"; }

    // The chunk table: entries 1 to Get_ChunkCount().
    int32_t Get_ChunkCount() const { return chunk_count_; }
    const Chunk& Get_Chunk(int32_t i) const { return chunks_[i]; }
    int32_t Get_MoveCount() const { return move_count_; }
    // The records pass 2 gives the line's chunks, as pass 1 counted them.
    size_t RecordCount() const { return record_count_; }

    // The helpers of pass 1, on a text.
    static std::string p1_strip_crap(const std::string& text);
    static size_t p1_matching_tag_bracket(std::string_view text);
    static bool p1_is_number(const std::string& text);
    static std::string p1_split_number_move(const std::string& text);
    static std::string p1_split_null_move(const std::string& text);
    static std::string p1_strip_move_suffix(const std::string& text);
    static std::string p3_strip_opinion(const std::string& text);
    // The same as a view of text.
    static std::string_view strip_opinion_view(std::string_view text);

private:
    // Pass 3's steps: the line's moves played and its variations linked; result 3 for an error,
    // 4 for a cancel.
    void build_line(int32_t& result);
    void mark_failure();
    // A step (a move, or pass 3) that ends by an error is recorded as a failure.
    template <class Body> void move_step(Body&& body);

    // What the line knew of its pieces forgotten, before they are cut again.
    void forget_pieces();
    void format_error(const char* text);
    // A chunk's record handed on as a shared pointer that keeps its line's block.
    std::shared_ptr<chess::CMoveDetail> shared_record(int32_t chunk) const;
    // The text of a comment chunk that is most of a long buffer, in the buffer's own storage:
    // the buffer keeps the rest of its text, and the other pieces are pointed at it there.
    std::string take_buffer_for(int32_t chunk);
    void p2_add_fen(const std::string& text);
    bool prepare_error(CPGNError& error, int32_t color, int32_t i);
    void p3_add_move(int32_t color, int32_t i);
    // FindPlainMove on the line's board with the e.p. square ep, which the reference to the
    // line may have done already for its first move.
    bool find_plain(int32_t color, int32_t chunk, std::string_view text, std::string_view ep,
                    int32_t& from, int32_t& to, bool& sole);
    // Whether a move follows chunk in the line with no reference, null move or result
    // between.
    bool has_next_move(int32_t chunk) const;
    // The king test the found move of chunk left to the move after it (owed_status_), made
    // and, where the side cannot move, given to the record and the line (0: none owed).
    void settle_status(int32_t chunk);
    [[gnu::noinline]] bool p3_found_at_once(int32_t color, int32_t i, std::string_view text);
    void take_line_state();
    void p3_add_null_move(int32_t color, int32_t i);
    // The reference in chunk i to line n, v (the loader's line n).
    void p3_add_variation(int32_t color, int32_t i, int32_t n, cpgnline* v);
    void p3_fill_null_record(chess::CMoveDetail& r);
    bool p3_recorded(int32_t added, int32_t chunk);
    void p3_not_recorded(int32_t chunk);
    void p3_set_error_info(int32_t chunk);
    // The error record takes the text of the move prepare_error left it waiting for.
    void settle_error_move();
    void play_mode();
    // The board a variation's first move is decoded on: the loader's.
    chess::CBoard& scratch_board();

    int32_t index_ = 0;
    std::string buffer_;
    // The line's text: buffer_, or a part of the loader's block of line texts.
    std::string_view text_;
    // The shapes of the game's lines when the line is given as parts of text_ (nullptr when its
    // text is written out), and the line's shape among them.
    const pgntext::LineShapes* shapes_ = nullptr;
    size_t shape_ = 0;
    size_t rest_ = 0; // start of what pass 1 has not consumed
    size_t end_ = 0;  // end of the trimmed buffer
    std::shared_ptr<chess::cgameline> gameline_;
    std::shared_ptr<chess::CGame> game_;
    cpgnload* loader_ = nullptr;
    std::shared_ptr<chess::CBoard> board_;
    std::shared_ptr<chess::cpgnmove> move_parser_;
    bool cancel_requested_ = false;
    // Slot 0 unused; empty before pass 1 and once released.
    std::vector<Chunk, chess::SpareArrayAllocator<Chunk>> chunks_;
    int32_t chunk_count_ = 0;
    // The block the chunks' records are in (pass 2): a part of the loader's, else its own.
    std::shared_ptr<RecordBlock> records_;
    // The texts of the pieces that are no part of buffer_ (moves whose marks were taken out).
    std::forward_list<std::string> own_texts_;
    // The first move and the first null move of the table (0 none), and their texts as asked.
    int32_t first_move_chunk_ = 0;
    int32_t first_null_chunk_ = 0;
    mutable std::string first_move_text_;
    mutable std::string first_null_text_;
    // The chunk whose move text the error record is still to take (0 none).
    int32_t error_move_chunk_ = 0;
    size_t record_count_ = 0; // the chunks that take a move record (pass 2)
    // The comment chunk pass 2 gives the buffer's storage (0 none): one that is most of a long
    // buffer, so that its text is not held twice.
    int32_t long_comment_chunk_ = 0;
    int32_t move_count_ = 0;
    // The first move as the reference to the line found it on the line's board: it holds
    // while the board's men stand as they stood then (its facts' version) and the move is
    // tried again with the same colour and e.p. square.
    struct FirstFound {
        const chess::CBoard* board = nullptr;
        uint64_t version = 0;
        int32_t chunk = 0;
        int32_t colour = 0;
        int32_t from = 0;
        int32_t to = 0;
        bool sole = false;
        // The e.p. square (a square name at most).
        uint8_t ep_size = 0;
        std::array<char, 2> ep{};
    };
    FirstFound first_found_;
    // The king test the last found move left to the next move, and its chunk (0 none).
    chess::NextMove owed_status_;
    int32_t owed_status_chunk_ = 0;
    // The men the line's board held before the reference found the first move on it, while
    // nothing has set the board since (its count of array sets after the find) and the line
    // has not set it up itself.
    bool find_undoable_ = false;
    uint64_t sets_after_find_ = 0;
    std::array<int32_t, chess::kBoardArraySize> men_before_find_; // read only while undoable
    // The board stood empty since it was recycled: men_before_find_ is not kept.
    bool before_find_empty_ = false;
    bool is_threat_ = false;
    bool linked_ = false;
    std::string start_board_;
    // A variation's start while untraced: the men of the record of the move it replaces,
    // shared, in place of start_board_ (empty for none).
    chess::BoardStore start_men_;
    int32_t start_move_number_ = 0;
    int32_t start_move_color_ = 0;
    std::string start_castling_flags_;
    std::string start_ep_square_;
    std::string line_glyphs_;
    int32_t last_move_chunk_ = 0;
    // The record list whose spawn side was looked up last (pass 3), and that side.
    chess::imovelist* spawn_list_ = nullptr;
    ipgnmovelist* spawn_side_ = nullptr;
    int32_t colour_to_move_ = 1;
    int32_t move_number_ = 0;
    // The position before the next move (made at the start of pass 3).
    std::array<int32_t, chess::kBoardArraySize> board_before_{};
    std::string castling_flags_;
    std::string ep_square_;
    // Whether the game line's board holds the position before the next move; then
    // board_before_ is that position only once kept (keep_board_before).
    bool line_current_ = false;
    bool before_kept_ = true;
    // Whether the line's rights and e.p. square stand for castling_flags_ and ep_square_, which
    // are not kept meanwhile: set once a move is recorded, until anything but the next move's
    // own steps is to run (unsync_line_state).
    bool line_synced_ = false;
    void unsync_line_state();
    void set_line_board(chess::CBoard& board);
    void keep_board_before();
};

} // namespace pgn
