// One line of play of a game: the main line ("MAIN") or a variation or threat line (four
// digits). It owns its board, its move list and its move executor, keeps its start position
// (board image, colour and number of its first move, how the start was chosen, an optional
// FEN object), the castling rights and en passant square of the position it shows, the
// comment before its first move, its threat flag and the key of the line it branches from.
// It plays moves into its move list and writes itself as PGN movetext.
//
// Made by CGame::CreateGameLine: key first, then Initialize. FreeObjects unties it; the
// destructor does nothing of its own.
#pragma once

#include "chess/boardarray.h"
#include "chess/bstatic.h"
#include "chess/gamelink.h"
#include "chess/igameline.h"
#include "chess/shorttext.h"
#include "common/cdebug.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {
class cdebug;
}

namespace chess {

class CBoard;
class CGame;
class CMoveDetail;
class cfen;
class cgamemove;
class csquare;
class igamecontrol;
class igametables;
class imovelist;
class imovecell;
struct NextMove;

// The standard start image.
extern const std::string kStartImage;
// The set-up tag the writer puts before a position's FEN tag.
extern const std::string kSetupTag;
// The FEN tag of the standard start, which a line's FEN tag is not written as.
extern const std::string kDefaultFENTag;

class cgameline : public igameline {
public:
    cgameline();
    ~cgameline() override;
    cgameline(const cgameline&) = delete;
    cgameline& operator=(const cgameline&) = delete;

    // Identity and links.
    std::string Get_GamelineKey();
    // The same in place, read without the tracer.
    const std::string& GamelineKey() const { return gameline_key_; }
    // Trimmed and upper-cased; "MAIN" makes the line the main line.
    void Let_GamelineKey(const std::string& key);
    // Let_GamelineKey for a line not yet initialized that does not trace: a key of digits and
    // capitals only (trimmed, upper-case) is taken as it is. False when the key is not such a
    // key; the line's key is then unchanged.
    bool TakeGamelineKey(std::string_view key);
    // TakeGamelineKey of "MAIN" for 1, else of LineKey(n) (n from 2 to 9999), written in place.
    bool TakeNumber(int32_t n);
    // These four read the line in place when untraced.
    bool Get_IsMain() { return Tracer().Tracing() ? traced_is_main() : is_main_; }
    bool Get_IsThreat();
    void Let_IsThreat(bool threat);
    bool Get_IsCurrent() override;
    // The game's line with BackLineKey, looked up at each call; nullptr when none.
    std::shared_ptr<cgameline> Get_BackLine();
    // A null line is refused (error convention) and the key stays.
    void Let_BackLine(const std::shared_ptr<cgameline>& line);
    std::string Get_BackLineKey() const { return back_line_key_; }
    const std::string& BackLineKey() const { return back_line_key_; }
    // Let_BackLine for an untraced line whose back line the game holds: its key as given.
    void TakeBackLineKey(const std::string& key) { back_line_key_ = key; }
    std::shared_ptr<igame> Get_Game() override;
    std::shared_ptr<CGame> Get_CGame();
    // The game while it lives, no reference taken; nullptr once it is gone.
    CGame* LiveGame() const { return live_game(); }
    igamecontrol* Get_quillpad();
    std::shared_ptr<CBoard> Get_Board() final {
        return Tracer().Tracing() ? traced_board() : board_;
    }
    // The board in place, read without the tracer.
    CBoard* Board() const { return board_.get(); }
    const std::shared_ptr<CBoard>& SharedBoard() const { return board_; }
    // The list that holds the line's records, untraced: the raw list in the viewer, else the
    // move list.
    imovelist* Records() const { return records(); }
    // True while the record of a move this line's board has just played is handed to the
    // line's list: until the list has placed it, the board holds the position after it.
    bool HandsOver(const CMoveDetail& record) const { return handing_over_ == &record; }
    // The line's move list; in the viewer the list shown, a selection of the raw list.
    std::shared_ptr<imovelist> Get_MoveList() {
        return Tracer().Tracing() ? traced_move_list() : move_list_;
    }
    // The same in place, read without the tracer.
    imovelist* MoveList() const { return move_list_.get(); }
    // Viewer only: the raw move list, which holds every cell (nullptr in the editor), and the
    // line's position in the game, which the game keeps up to date.
    std::shared_ptr<imovelist> Get_RawMoveList() {
        return Tracer().Tracing() ? traced_raw_move_list() : raw_move_list_;
    }
    int32_t Get_Index();
    void Let_Index(int32_t index);
    bool Get_IsViewer() const { return viewer_; }
    std::string Get_Module() const { return "cgameline"; }

    // Start position.
    std::string Get_StartingBoard();
    void Let_StartingBoard(const std::string& image);
    // Let_StartingBoard for an untraced load, the start given as the men of a stored board
    // (complete, each code a character's): the line shares them and writes their image only
    // when it is asked for.
    void TakeStartingMen(const BoardStore& men);
    // While nothing traces and the line's board holds the men of store (every entry): the
    // record of the next move found on the board shares store as its board before.
    // held: the caller set the board's squares from men (only the entry before them is
    // compared).
    void ShareBoardBefore(const BoardStore& men, bool held = false);
    // The first read that finds them empty takes the current castling text / e.p. square.
    std::string Get_StartingFlags();
    std::string Get_StartingEP();
    std::shared_ptr<cfen> Get_FEN();
    void Let_FEN(const std::shared_ptr<cfen>& fen);
    // The FEN tag of the start position; empty only for the standard start in every field
    // (board, White to move at move 1, "KQkq", no e.p. square). Rights and e.p. square are
    // those the first move was made with (before it, the ones captured or shown now); a
    // variation's board is the one before its first move.
    std::string Get_FENString();
    int32_t Get_FirstMoveNumber() override;
    // Also relabels the number cell of row 1 of the main line's move list.
    void Let_FirstMoveNumber(int32_t number);
    int32_t Get_FirstMoveColor() override;
    void Let_FirstMoveColor(int32_t color);
    int32_t Get_BoardSetup() override;
    // The New Game dialog for this line.
    void EditBoardSetup();
    // A board set up by hand becomes the start position.
    void StartPlay();
    void SetStartingPosition();
    void NewGame();

    // Position shown.
    std::string Get_EPSquare() override;
    // An empty text is stored as "-".
    void Let_EPSquare(const std::string& square) override;
    std::string Get_CastlingFlags() override;
    // The e.p. square and the castling text in place, for the reader's move loop.
    const std::string& EPSquareText() const { return ep_square_; }
    const std::string& CastlingText() const { return castling_flags_; }
    // The same two as a move record keeps them (an empty e.p. square as "-").
    const ShortText& EPShortText() { return ep_text(); }
    const ShortText& CastlingShortText() { return rights_text(); }
    // Also sets the four castling rights from the letters present.
    void Let_CastlingFlags(const std::string& flags) override;
    // "K", "Q", "k" or "q" clears that right; then the text is rebuilt from the rights.
    void StrikeCastlingFlag(const std::string& flag) override;
    // StrikeCastlingFlag for each of the letters in turn, in one step while untraced.
    void StrikeCastlingLetters(const char* letters);
    // The four rights, in "KQkq" order.
    bool Get_CastlingRight(char letter);

    // Board access; a square is a name ("a1".."h8") or a number 1..64.
    std::string Get_Man(const BStatic::SquareValue& square);
    void Let_Man(const BStatic::SquareValue& square, const std::string& man);
    int32_t Get_ManColor(const BStatic::SquareValue& square);
    std::string Get_BoardImage();
    // At least 64 characters; a shorter image is refused and the board keeps its men.
    void Let_BoardImage(const std::string& image);
    BoardArray Get_BoardArray();
    void Let_BoardArray(std::span<const int32_t> board);
    void ChessFontChanged();
    int32_t Get_AbstractionType();
    void Let_AbstractionType(int32_t type);

    // Display and life cycle.
    std::string Get_Comment();
    // The comment in place, read without the tracer.
    const std::string& Comment() const { return comment_; }
    // Stored trimmed.
    void Let_Comment(const std::string& comment);
    // Let_Comment for a line that does not trace, keeping the text it is given (trimmed in
    // place) instead of a copy.
    void TakeComment(std::string&& comment);
    // The numeric annotation glyphs that stand at the line's start, before its first move.
    const std::string& Get_Glyphs() const { return glyphs_; }
    void Let_Glyphs(const std::string& glyphs) { glyphs_ = glyphs; }
    // Repaints the grid from this line's list. In the viewer a variation opens at its home
    // cell unless keepCell is true.
    void ShowGameLine(bool keepCell = false);
    // True when the line holds one move only (White's in row 1, or Black's after the dots)
    // and no variation starts at row 1.
    bool OneMoveOnly();
    void ClearLine();
    void Initialize(const std::shared_ptr<CGame>& game);
    void FreeObjects();
    // FreeObjects for a line its game keeps for a later line (CGame::ClearGame): while nothing
    // traces and nothing else holds the line's board, the board and the move executor stay
    // with the line. False when they cannot: the line is then freed as FreeObjects frees it.
    bool Park();
    // A parked line made new again, as its constructor makes it, with what Park kept:
    // Initialize then takes the board as a spare board and the executor as it is.
    void Renew();

    // Moves (0 recorded or nothing to record, 1 not recorded).
    int32_t MovePiece(const std::string& from, const std::string& to, const std::string& promote,
                      const std::string& comment, const std::string& opinion, int32_t kingStatus);
    // MovePiece for a move a decoder found and checked on the line's board (cpgnmove with
    // PlayMove off): the mover's king is not tested again. The move is recorded in record
    // (a fresh one when null), which holds the move's comment; it is filled as MovePiece
    // fills its own and handed to the move list.
    int32_t MoveCheckedPiece(const std::string& from, const std::string& to,
                             const std::string& promote, const std::string& opinion,
                             std::shared_ptr<CMoveDetail> record);
    // MoveCheckedPiece for an ordinary move (no castling, e.p. capture or promotion) that the
    // loader found legal on the board's men, by square numbers; sole: no other man of its
    // kind may make it. Played and recorded without square or man objects, for untraced
    // loads only. next (if any): the line has a next move, which may take the stalemate test
    // (NextMove), where the move is played quietly.
    int32_t MoveFoundPiece(int32_t from, int32_t to, bool sole, std::shared_ptr<CMoveDetail> record,
                           NextMove* next = nullptr);
    // The same for a castling cpgnmove::FindCastling found (the king's squares), while
    // PlaysFoundQuietly for its record.
    int32_t MoveFoundCastling(int32_t from, int32_t to, std::shared_ptr<CMoveDetail> record);
    // The same for a promotion cpgnmove::FindPromotion found (man: what the pawn becomes).
    int32_t MoveFoundPromotion(int32_t from, int32_t to, char man,
                               std::shared_ptr<CMoveDetail> record);
    // Whether a found move for record (null: a fresh one) is played quietly: the game lives
    // and plays, and neither the line, its board, the record nor the game traces.
    bool PlaysFoundQuietly(const CMoveDetail* record);
    // The status of the other king after the line's last move, found once the move after it
    // was refused (NextMove): the executor and the move list take it.
    void MendKingStatus(int32_t status);
    // glyphs: the numeric annotation glyphs that follow the null move.
    int32_t NullMove(const std::string& from, const std::string& to, int32_t color,
                     const std::string& promote, const std::string& comment,
                     const std::string& opinion, int32_t kingStatus,
                     const std::string& glyphs = std::string());
    void AddNullMove();
    void ManMoved(const std::string& sourceSquare, const std::string& sourceMan,
                  const std::string& targetSquare, const std::string& targetMan);
    int32_t MakeANMove(const std::string& sourceSquare, const std::string& targetSquare);
    void PlacePiece(const std::string& man, const std::string& square);
    void RemovePiece(const std::string& square);

    // Movetext from a start cell ((0, 0) or a move cell) in the export form (200) or the
    // import form (any other value). From a move cell whose position before the move is not
    // the standard start it begins with the set-up tag and that position's FEN tag (each
    // followed by a blank in the export form, by CR LF in the import form). The import text
    // begins with CR LF. Never the result, never the line's own start tags.
    std::string Get_SaveBuffer(int32_t row, int32_t col, int32_t format);
    // The two halves of Get_SaveBuffer, for the PGN writer, which puts the one set-up/FEN
    // pair of the text it writes into its tag section: the FEN tag of the position before
    // the move in (row, col), empty for row 0 and for the standard start; and the movetext
    // alone.
    std::string Get_PositionFENString(int32_t row, int32_t col);
    std::string Get_MoveText(int32_t row, int32_t col, int32_t format);
    std::string Get_PGNBuffer();
    void Let_PGNBuffer(const std::string& text);
    std::string Get_DefaultFENTag() const { return kDefaultFENTag; }

    common::cdebug& Tracer() { return tracer_ ? *tracer_ : fallback_tracer(); }

private:
    bool traced_is_main();
    std::shared_ptr<CBoard> traced_board();
    std::shared_ptr<imovelist> traced_move_list();
    std::shared_ptr<imovelist> traced_raw_move_list();
    static common::cdebug& fallback_tracer();
    // FreeObjects' parts: the lists freed; the FEN object, the control and the game let go.
    void free_lists();
    void free_links();
    std::string castling_string();
    // The game while it lives, looked at without taking a reference to it.
    CGame* live_game() const { return game_ptr_ && !game_.expired() ? game_ptr_ : nullptr; }
    // The list the line's records go to: the raw list in the viewer, else the move list.
    imovelist* records() const { return viewer_ ? raw_move_list_.get() : move_list_.get(); }
    // A cell that holds one of the line's moves: the viewer shows its null moves as dots.
    static bool holds_move(imovecell& cell);
    void draw_captured_men();
    // The live game's tables (nullptr for none), asked through its traced getter only where
    // the game traces.
    igametables* game_tables();
    // ClearLine; a board known to be empty is cleared only where it shows.
    void clear_line(bool board_empty);
    bool pgn_loading();
    bool may_show_grid();
    int32_t game_mode();
    // started: the list is known to have fixed the line's start (fix_start) already.
    // The record is moved on to the list, not copied.
    int32_t hand_over(std::shared_ptr<CMoveDetail>&& record, bool started = false);
    // Before the first move of list: the start's rights and e.p. square taken from the line's
    // where none are kept yet, as Get_StartingFlags and Get_StartingEP take them (take_start).
    // Inline where the moves are played, its only callers.
    void fix_start(imovelist* list);
    void take_start();
    // Before the castling text changes: a hand over keeps the text it is to put back.
    // What StrikeCastlingFlag does for each of the letters, the text written once.
    void strike_rights(const char* letters);
    void keep_castling() {
        if (castling_kept_ && !*castling_kept_) *castling_kept_ = castling_flags_;
    }
    int32_t move_piece(const std::string& from, const std::string& to, const std::string& promote,
                       const std::string* comment, const std::string& opinion, int32_t kingStatus,
                       std::shared_ptr<CMoveDetail> held);
    // Records the move play makes (through game_move_) in record, which fill_before filled
    // with what stands before it, and hands it over; 1 when play refuses it. from and to: the
    // move's squares (1 to 64), for its boards to be kept as a found move's are; 0 for a
    // record whose boards are kept as set.
    template <class Play>
    int32_t record_move(std::shared_ptr<CMoveDetail> record, int32_t color, Play&& play,
                        int32_t from = 0, int32_t to = 0);
    // The board's man codes, through the traced getter only while the board traces.
    std::span<const int32_t> board_codes();
    void fill_before(CMoveDetail& record, const std::string& from, const std::string& to,
                     const std::string& promote, const std::string* comment,
                     const std::string& opinion);
    csquare* square_named(const std::string& name);
    // What a found move's record takes from the line while nothing traces: the e.p. square
    // and the rights as records store them, made again after a change of the text.
    const ShortText& ep_text() {
        if (!ep_text_ok_) {
            ep_text_.assign_or_dash(ep_square_);
            ep_text_ok_ = true;
        }
        return ep_text_;
    }
    const ShortText& rights_text() {
        if (!rights_text_ok_) {
            rights_text_.assign_rights(castling_flags_);
            rights_text_ok_ = true;
        }
        return rights_text_;
    }
    // The moves played the found move's way: an ordinary one, a castling, a promotion.
    enum class FoundKind { Plain, Castling, Promotion };
    // MoveFoundPiece (MoveFoundCastling, MoveFoundPromotion for the other kinds) while neither
    // the record, its game nor the board traces. tracer: the game's; man: a promotion's.
    template <FoundKind Kind>
    void move_found_quietly(int32_t from, int32_t to, bool sole, char man,
                            std::shared_ptr<CMoveDetail>& record, common::cdebug& tracer,
                            int32_t& result, NextMove* next = nullptr);
    template <FoundKind Kind>
    int32_t move_found_at_once(int32_t from, int32_t to, char man,
                               std::shared_ptr<CMoveDetail>& record);
    std::string save_buffer_export(int32_t row, int32_t col);
    std::string save_buffer_import(int32_t row, int32_t col);
    std::string variation_text(CMoveDetail& record, int32_t format, bool& threat);

    igamecontrol* control_ = nullptr;
    std::weak_ptr<CGame> game_;
    CGame* game_ptr_ = nullptr; // what game_ points to, read only while it lives
    GameLink game_link_;        // game_ as the records link to it
    std::shared_ptr<CBoard> board_;
    std::shared_ptr<imovelist> move_list_;
    std::shared_ptr<imovelist> raw_move_list_;
    // The numbers and flags together: a game holds many lines.
    int32_t index_ = 0;
    int32_t board_setup_ = 0;
    int32_t first_move_color_ = 1;
    int32_t first_move_number_ = 1;
    bool viewer_ = false;
    bool is_main_ = false;
    bool is_threat_ = false;
    bool own_starting_board_ = false;
    std::string gameline_key_;
    std::string back_line_key_;
    std::string pgn_buffer_;
    // The start image: the standard one until a line is given its own. One given as men
    // (TakeStartingMen) is written out when first asked for.
    const std::string& starting_board() const {
        if (!own_starting_board_) return kStartImage;
        if (!starting_men_.view().empty()) {
            starting_board_ = BStatic::BoardArrayToImage(starting_men_.view());
            starting_men_ = BoardStore();
        }
        return starting_board_;
    }
    // The start image is not copied: a line holds only an image of its own.
    void set_starting_board(const std::string& image) {
        starting_men_ = BoardStore();
        own_starting_board_ = image != kStartImage;
        if (own_starting_board_) starting_board_ = image;
    }
    mutable std::string starting_board_;
    // The men of a start given as men, shared with the board store it came from.
    mutable BoardStore starting_men_;
    std::string starting_flags_;
    std::string starting_ep_;
    std::string ep_square_;
    std::string castling_flags_;
    ShortText ep_text_;
    ShortText rights_text_;
    bool ep_text_ok_ = false;
    bool rights_text_ok_ = false;
    // The board's entries after the found move recorded last, while the board's men stand as
    // they stood then (its change count then, and the board).
    BoardStore last_after_;
    uint64_t last_after_at_ = 0;
    std::weak_ptr<CBoard> last_after_board_;
    std::string comment_;
    std::string glyphs_;
    std::shared_ptr<cfen> fen_;
    bool white_king_side_ = true;
    bool white_queen_side_ = true;
    bool black_king_side_ = true;
    bool black_queen_side_ = true;
    std::unique_ptr<cgamemove> game_move_;
    BoardArray board_codes_; // reused by board_codes
    // The record hand_over is placing.
    const CMoveDetail* handing_over_ = nullptr;
    // Where hand_over keeps the castling text from before its first change (keep_castling).
    std::optional<std::string>* castling_kept_ = nullptr;
    common::cdebug* tracer_ = nullptr;
    // Set by Renew until Initialize takes the board and the executor kept.
    bool renewed_ = false;
    // The move list Park kept, freed already, and the control that made it: Initialize takes
    // it again from the same control instead of a new one.
    std::shared_ptr<imovelist> kept_list_;
    igamecontrol* kept_list_control_ = nullptr;
};

// The movetext writer's helpers, exposed for their tests.
namespace movetext {
// Lines of at most 80 characters, broken at the last blank; a word of more than 80
// characters stands whole on a line of its own.
std::string save_import_breakline(const std::string& text);
// The same appended to out.
void append_import_breakline(std::string& out, std::string_view text);
// The text ending with CR LF / beginning with CR LF.
std::string crlf_right(const std::string& text);
std::string crlf_left(const std::string& text);
// A comment as written between braces: a "}" inside it would end it early.
std::string CommentText(const std::string& comment);
// Blanks (only) removed at both ends.
std::string Trim(const std::string& text);
// The same, in place.
std::string_view TrimView(std::string_view text);
} // namespace movetext

} // namespace chess
