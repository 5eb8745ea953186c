// The record of one move of a game line: its SAN text, colour, squares, promotion, opinion
// and comment, the boards before and after it, the castling rights and en passant squares
// before and after it, the king status it leaves, the line that branches from it and the
// game it belongs to. Passive: it only makes board images and looks up its variation line.
//
// Hosts read the members marked "public"; the rest serve the control's own classes.
// Paired fields (castling rights, en passant squares, squares, images) are addressed by
// enumBAIndex; any other index is a subscript error (9), reported through the tracer, that
// reads as an empty text and stores nothing.
#pragma once

#include "chess/boardarray.h"
#include "chess/bstatic.h"
#include "chess/cposition.h"
#include "chess/gamelink.h"
#include "chess/owedmovetext.h"
#include "chess/shorttext.h"
#include "common/cdebug.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace chess {

class igame;
class igameline;

// Selects the member of a before/after pair.
enum enumBAIndex : int32_t { mdbaBefore = 0, mdbaAfter = 1 };

class CMoveDetail {
public:
    CMoveDetail() {} // not value-initialized as a whole: a block of records is not zeroed first

    // Public members, in their interface order.
    int32_t Get_KingStatus();
    std::string Get_PromoteTo();
    std::string Get_CastlingFlags(int32_t eBAIndex);
    std::string Get_EPSquare(int32_t eBAIndex);
    // enumWBColor: 1 White, 2 Black, 0 none.
    int32_t Get_MoveColor();
    std::string Get_MoveSquare(int32_t eBAIndex);
    // The 64-character image of the board before or after; any other index gives an empty
    // text without error. A board never set is an error and reads as empty.
    std::string Get_BoardImage(int32_t eBAIndex);
    std::string Get_PGNMove();
    std::string Get_Comment();

    // The owning game (weak link: a record never keeps its game alive).
    std::shared_ptr<igame> Get_Game();
    void Let_Game(const std::shared_ptr<igame>& game);
    // The same from a link to a live game (raw is what it points to), without taking a
    // reference to the game.
    void Let_Game(const GameLink& game, igame& raw);
    // Drops the link to the game; every other field stays.
    void FreeObjects();

    int32_t Get_ChunkIndex();
    void Let_ChunkIndex(int32_t chunkIndex);
    void Let_KingStatus(int32_t status);
    std::string Get_Opinion();
    void Let_Opinion(const std::string& opinion);
    // The numeric annotation glyphs that follow the move ("$1 $14"), written after it as read.
    std::string Get_Glyphs();
    void Let_Glyphs(const std::string& glyphs);
    void Let_PromoteTo(const std::string& man);
    // Stored unchanged: an empty text means no rights.
    void Let_CastlingFlags(int32_t eBAIndex, const std::string& flags);
    // An empty text is stored as "-".
    void Let_EPSquare(int32_t eBAIndex, const std::string& square);
    std::string Get_VaryLineKey();
    void Let_VaryLineKey(const std::string& key);
    // The game's line whose key is VaryLineKey; nullptr without a game or such a line.
    std::shared_ptr<igameline> Get_VaryLine();
    void Let_MoveColor(int32_t color);
    void Let_MoveSquare(int32_t eBAIndex, const std::string& square);
    // Board arrays are copied in and out.
    BoardArray Get_BeforeBoard();
    void Let_BeforeBoard(std::span<const int32_t> board);
    BoardArray Get_AfterBoard();
    // Fields in place, read without the tracer.
    std::span<const int32_t> BeforeBoard() const { return before_board_.view(); }
    std::span<const int32_t> AfterBoard() const { return after_board_.view(); }
    const std::string& PGNMove() const {
        if (owed_text_) [[unlikely]]
            write_owed_text();
        return pgn_move_;
    }
    const std::string& Opinion() const { return opinion_.str(); }
    // SAN text and opinion appended to text, the way a move's cell shows them: SAN text still
    // owed is written there alone, and stays owed.
    void AppendMoveText(std::string& text) const {
        if (owed_text_) {
            char out[OwedMoveText::kLongest];
            text.append(out, owed_text_.Write(out));
        } else {
            text.append(pgn_move_);
        }
        if (const std::string& opinion = opinion_.str(); !opinion.empty()) text.append(opinion);
    }
    const std::string& Comment() const { return comment_.str(); }
    const std::string& Glyphs() const { return glyphs_.str(); }
    const std::string& VaryLineKey() const { return vary_line_key_.str(); }
    int32_t MoveColor() const { return move_color_; }
    int32_t KingStatus() const { return king_status_; }
    // eBAIndex mdbaBefore or mdbaAfter.
    const std::string& EPSquare(int32_t eBAIndex) const { return ep_square_[eBAIndex != 0].str(); }
    const std::string& CastlingFlags(int32_t eBAIndex) const {
        return castling_flags_[eBAIndex != 0].str();
    }
    // True while the record's trace writer traces: its getters are then to be called.
    bool Traced() const { return common::TracerRef(Tracer()).get().Tracing(); }
    void Let_AfterBoard(std::span<const int32_t> board);
    std::string Get_BeforeImage();
    std::string Get_AfterImage();
    void Let_PGNMove(const std::string& move);
    void Let_Comment(const std::string& comment);
    // Let_Comment(comment) while the record does not trace, the text moved in, not copied.
    void TakeComment(std::string&& comment) { comment_.take_string(std::move(comment)); }
    std::string Get_Module() const { return "CMoveDetail"; }
    // The trace writer of the record's game (its control's); without one the chess model's.
    common::cdebug* Tracer() const {
        // The game's writer is looked up once, when the record is given its game; the game
        // is looked at without taking a reference to it.
        common::cdebug* tracer = game_.Live() ? game_tracer_ : nullptr;
        return tracer ? tracer : BStatic::Tracer;
    }

    // A full copy of source (nullptr: nothing changes); values pass unchanged.
    // What a move records before it is played and what it records once played, each in one
    // step, as the single setters set them.
    void Let_Before(const std::string& from, const std::string& to, const std::string& promote,
                    std::span<const int32_t> board, const std::string& epSquare,
                    const std::string& castlingFlags, const std::string& opinion);
    void Let_After(int32_t color, const std::string& pgnMove, const std::string& epSquare,
                   int32_t kingStatus, std::span<const int32_t> board,
                   const std::string& castlingFlags);

    // The same two steps for a found move while neither the record nor its game traces:
    // Let_Game and Let_Before (no promotion, no opinion, the comment kept) with the squares as
    // numbers 1 to 64, then Let_After. Texts come as the setters store them; the board before
    // is same's block when given (a store of the same entries), else board's; the board after
    // is the board before with the man on from moved to to (an ordinary move), its entries
    // made when they are asked for.
    [[gnu::always_inline]] void TakeFoundBefore(const GameLink& game, common::cdebug* gameTracer,
                                                uint32_t from, uint32_t to, const BoardStore* same,
                                                std::span<const int32_t> board,
                                                const ShortText& epSquare,
                                                const ShortText& castlingFlags) {
        game_ = game;
        game_tracer_ = gameTracer;
        move_square_[mdbaBefore].assign_square(from);
        move_square_[mdbaAfter].assign_square(to);
        promote_to_.clear();
        if (same)
            before_board_ = *same;
        else
            before_board_.assign(board);
        ep_square_[mdbaBefore].take(epSquare);
        castling_flags_[mdbaBefore].take(castlingFlags);
        opinion_.clear();
    }
    void TakeFoundAfter(int32_t color, const std::string& pgnMove, const ShortText& epSquare,
                        int32_t kingStatus, int32_t from, int32_t to,
                        const ShortText& castlingFlags) {
        pgn_move_ = pgnMove;
        owed_text_ = OwedMoveText();
        TakeFoundAfter(color, epSquare, kingStatus, from, to, castlingFlags);
    }
    // TakeFoundAfter with the SAN text written in place (FoundPGNMove) or owed already.
    void TakeFoundAfter(int32_t color, const ShortText& epSquare, int32_t kingStatus, int32_t from,
                        int32_t to, const ShortText& castlingFlags) {
        move_color_ = color;
        ep_square_[mdbaAfter].take(epSquare);
        king_status_ = kingStatus;
        after_board_.assign_moved(before_board_, from, to);
        castling_flags_[mdbaAfter].take(castlingFlags);
    }
    // The same for a castling or a promotion: the board after as it stands (board), the man
    // promoted to (0 for none).
    void TakeFoundAfter(int32_t color, const ShortText& epSquare, int32_t kingStatus,
                        std::span<const int32_t> board, const ShortText& castlingFlags,
                        char promoted);
    // The SAN text, for a found move's executor to write in place between TakeFoundBefore and
    // TakeFoundAfter while neither the record nor its game traces; or, where the executor
    // leaves it owed, the facts it is written from when it is first read (FoundOwedText).
    std::string& FoundPGNMove() {
        owed_text_ = OwedMoveText();
        return pgn_move_;
    }
    OwedMoveText& FoundOwedText() { return owed_text_; }
    // The steps of a variation's reference record while neither it nor its game traces, each
    // as the setters named set the fields. First, once it holds all but the notes of the move
    // the variation replaces: no e.p. square and no rights after it, a safe king, for a threat
    // the board after the move as the board before, no opinion, no glyphs, comment (the
    // line's). Then Let_Game, Let_ChunkIndex, Let_PGNMove, Let_EPSquare before and
    // Let_VaryLineKey. Last, for a plain first move found on the men (the men of the board it
    // was found on): its squares (1 to 64), the board after it, no promotion, its text, no
    // opinion.
    void TakeReferenceStart(bool threat, const std::string& comment);
    void TakeReferenceMove(const std::shared_ptr<igame>& game, int32_t chunk,
                           std::string_view pgnMove, const std::string& epBefore,
                           std::string_view lineKey);
    // held: men were set from the board before (only the entry before the squares is
    // compared).
    void TakeReferenceFound(uint32_t from, uint32_t to, std::span<const int32_t> men,
                            std::string_view pgnMove, bool held = false);
    // CopyAllButNotesFrom and TakeReferenceStart at once, leaving what the reference writes
    // itself later (the move's text, squares, board after, promotion, chunk and line key):
    // TakeReplacedMove copies those where the reference stops before writing them.
    void TakeReferenceFrom(const CMoveDetail& source, bool threat, const std::string& comment);
    // The fields TakeReferenceFrom left, as CopyAllButNotesFrom copies them: the squares, the
    // board after and the promotion, and with text the move's text, chunk and line key too.
    void TakeReplacedMove(const CMoveDetail& source, bool text);

    // The boards, set from entries, kept as a found move's record keeps them, with the same
    // entries: the board before as same's store (nullptr: as it is), which holds the same
    // entries; the board after, where it is the board before with the man on from (1 to 64)
    // moved to to and from left empty, as that move. Only while the record does not trace.
    void KeepBoardsAsMove(const BoardStore* same, int32_t from, int32_t to);

    // The boards before and after, as stored.
    const BoardStore& BeforeStore() const { return before_board_; }
    const BoardStore& AfterStore() const { return after_board_; }

    void CopyAllFrom(const CMoveDetail* source);
    // CopyAllFrom while the record does not trace, but for the comment, the opinion and the
    // glyphs, which stay as they are: for a record given notes of its own at once.
    void CopyAllButNotesFrom(const CMoveDetail& source) { copy_all(source, false); }
    // A partial copy: boards, squares, SAN text, colour, comment, opinion, glyphs, variation key;
    // game, rights, en passant squares, king status, promotion and chunk stay.
    void CopyFrom(const CMoveDetail* source);
    // A new record filled through its own setters (so an empty en passant text becomes "-").
    std::shared_ptr<CMoveDetail> CopyObject();

private:
    // Raises the subscript error 9 for an index other than 0 and 1.
    bool index_ok(int32_t eBAIndex, const char* procedure);
    std::string image_of(const BoardStore& board);
    // Let_Game's fields: a record that links to that game already keeps its link.
    void link_game(const std::shared_ptr<igame>& game);
    // FreeObjects while the record traces.
    [[gnu::noinline]] void free_objects_traced();
    // The fields CopyAllFrom copies; the comment, the opinion and the glyphs only with notes.
    void copy_all(const CMoveDetail& source, bool notes);
    // The SAN text written from the facts owed, once.
    void write_owed_text() const;
    // The SAN text, either written or owed (owed_text_ set): both change together.
    void take_pgn_move(const CMoveDetail& source) {
        pgn_move_ = source.pgn_move_;
        owed_text_ = source.owed_text_;
    }

    mutable std::string pgn_move_;
    ShortText comment_;
    ShortText opinion_;
    ShortText glyphs_;
    std::array<ShortText, 2> move_square_;
    ShortText promote_to_;
    BoardStore before_board_;
    BoardStore after_board_;
    std::array<ShortText, 2> castling_flags_;
    std::array<ShortText, 2> ep_square_;
    int32_t move_color_ = 0; // enumWBColor
    int32_t king_status_ = ksSafe;
    int32_t chunk_index_ = 0;
    mutable OwedMoveText owed_text_; // the SAN text while it is owed
    // Empty but for a variation's reference: one pointer wide, as a long line holds many.
    ShortText vary_line_key_;
    GameLink game_;                         // the game it points to is read only while it lives
    common::cdebug* game_tracer_ = nullptr; // the game's trace writer
};

} // namespace chess
