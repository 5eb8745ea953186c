// The game line's moves: played on its board by its move executor, recorded in a fresh move
// record and handed to its move list; null moves; men put on and taken off squares.
#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cgamemove.h"
#include "chess/cgamemove_found.h"
#include "chess/cmovedetail.h"
#include "chess/csquare.h"
#include "chess/imovelist.h"
#include "chess/menrules.h"
#include "common/cdebug.h"
#include "common/sametext.h"
#include "common/scopedvalue.h"

#include <algorithm>
#include <cassert>

namespace chess {

namespace {
constexpr const char* kModule = "cgameline";
} // namespace

// The board's men: read through the getter when traced, else in place.
std::span<const int32_t> cgameline::board_codes() {
    if (!board_->Tracer().Tracing()) return board_->ManCodes();
    board_codes_ = board_->Get_BoardArray();
    return board_codes_;
}

// The board's square of a name, through the traced getter when traced.
csquare* cgameline::square_named(const std::string& name) {
    if (board_->Tracer().Tracing()) return board_->Get_ANSquare(name);
    return board_->SquareAt(BStatic::SquareIndex(name));
}

// Fields 1 to 9 of a record: what stands before the move. Without a comment the record
// keeps its own.
void cgameline::fill_before(CMoveDetail& record, const std::string& from, const std::string& to,
                            const std::string& promote, const std::string* comment,
                            const std::string& opinion) {
    if (game_ptr_ && !game_.expired())
        record.Let_Game(game_link_, *game_ptr_);
    else
        record.Let_Game(nullptr);
    record.Let_Before(from, to, promote, board_codes(), ep_square_, castling_flags_, opinion);
    if (comment) record.Let_Comment(*comment);
}

// What the getters of the start do, without them while the line does not trace.
void cgameline::take_start() {
    if (Tracer().Tracing()) {
        Get_StartingFlags();
        Get_StartingEP();
        return;
    }
    if (starting_flags_.empty()) starting_flags_ = castling_flags_;
    if (starting_ep_.empty()) starting_ep_ = ep_square_;
}

// Every move asks; only the line's first one (list holds none yet) takes the start.
inline void cgameline::fix_start(imovelist* list) {
    if (list && list->Get_LastMoveColor() == 0) [[unlikely]]
        take_start();
}

// The move list re-selects cells while it places the record; the castling text the move
// left is put back afterwards (the four rights are not touched). It is kept only where it
// changes.
[[gnu::always_inline]] inline int32_t cgameline::hand_over(std::shared_ptr<CMoveDetail>&& record,
                                                           bool started) {
    imovelist* list = records();
    if (!list) return 1;
    // The first move fixes the rights and e.p. square the line starts with.
    if (!started) fix_start(list);
    std::optional<std::string> flags;
    common::ScopedValue<std::optional<std::string>*> keeping(castling_kept_, &flags);
    common::ScopedValue<const CMoveDetail*> placing(handing_over_, record.get());
    int32_t result = list->TakeRecord(std::move(record));
    if (flags && !common::SameText(castling_flags_, *flags)) {
        castling_flags_ = *flags;
        rights_text_ok_ = false;
    }
    return result;
}

int32_t cgameline::MovePiece(const std::string& from, const std::string& to,
                             const std::string& promote, const std::string& comment,
                             const std::string& opinion, int32_t kingStatus) {
    return move_piece(from, to, promote, &comment, opinion, kingStatus, nullptr);
}

namespace {
[[gnu::noinline]] const std::string& trim_into(const std::string& name, std::string& scratch) {
    scratch = movetext::Trim(name);
    return scratch;
}

// The square name without blanks around it: the text itself when it has none.
inline const std::string& trimmed(const std::string& name, std::string& scratch) {
    if (name.empty() || (name.front() != ' ' && name.back() != ' ')) return name;
    return trim_into(name, scratch);
}
} // namespace

template <class Play>
int32_t cgameline::record_move(std::shared_ptr<CMoveDetail> record, int32_t color, Play&& play,
                               int32_t from, int32_t to) {
    // Untraced, the boards are kept as a found move's record keeps them: the board before
    // shared with the record the line played last while the men stand as it left them.
    const bool quiet =
        from != 0 && !Tracer().Tracing() && !board_->Tracer().Tracing() && !record->Traced();
    const bool sameBoard =
        !last_after_board_.owner_before(board_) && !board_.owner_before(last_after_board_);
    const bool same = quiet && sameBoard && last_after_at_ == board_->Facts().Version();
    // The rights and e.p. square of the start, before the executor changes them.
    fix_start(records());
    play();
    const std::string& san = game_move_->Get_PGNMove();
    if (san.empty()) return 1;
    record->Let_After(color, san, ep_square_, game_move_->Get_KingStatus(), board_codes(),
                      castling_flags_);
    if (quiet) {
        record->KeepBoardsAsMove(same ? &last_after_ : nullptr, from, to);
        last_after_ = record->AfterStore();
        last_after_at_ = board_->Facts().Version();
        if (!sameBoard) last_after_board_ = board_;
    }
    const int32_t result = hand_over(std::move(record));
    // While the game loads, the squares of lines that show nothing go in turn.
    if (game_ptr_ && !game_.expired() && game_ptr_->Get_PGNLoading()) board_->KeepSquaresInTurn();
    return result;
}

int32_t cgameline::move_piece(const std::string& from, const std::string& to,
                              const std::string& promote, const std::string* comment,
                              const std::string& opinion, int32_t kingStatus,
                              std::shared_ptr<CMoveDetail> held) {
    // An error on the way counts as not recorded (1).
    return common::Guarded(
        Tracer(), kModule, "MovePiece", int32_t{1},
        [&](int32_t& result) {
            std::string fs, ts;
            const std::string& f = trimmed(from, fs);
            const std::string& t = trimmed(to, ts);
            // A man put back on its own square is no move.
            if (common::SameText(f, t)) {
                result = game_mode() == pqxgmPlay ? 1 : 0;
                return;
            }
            if (game_mode() != pqxgmPlay) {
                std::string man = Get_Man(f);
                PlacePiece(man, t);
                RemovePiece(f);
                result = 0;
                return;
            }
            if (!board_ || !game_move_) return;
            csquare* fromSq = square_named(f);
            csquare* toSq = square_named(t);
            if (!fromSq || !toSq) return;
            if (!held) held = std::make_shared<CMoveDetail>();
            fill_before(*held, f, t, promote, comment, opinion);
            result = record_move(
                std::move(held), fromSq->Get_ManColor(),
                [&] { game_move_->Move(*fromSq, *toSq, promote); }, fromSq->Get_SquareIndex(),
                toSq->Get_SquareIndex());
        },
        from, to, promote, kingStatus);
}

int32_t cgameline::MoveCheckedPiece(const std::string& from, const std::string& to,
                                    const std::string& promote, const std::string& opinion,
                                    std::shared_ptr<CMoveDetail> record) {
    // The record keeps its own comment (a fresh one has none).
    const int32_t kingStatus = record ? record->Get_KingStatus() : int32_t{ksSafe};
    if (!game_move_)
        return move_piece(from, to, promote, nullptr, opinion, kingStatus, std::move(record));
    struct checked {
        cgamemove& executor;
        ~checked() { executor.Let_MovesChecked(false); }
    } scope{*game_move_};
    game_move_->Let_MovesChecked(true);
    return move_piece(from, to, promote, nullptr, opinion, kingStatus, std::move(record));
}

template <cgameline::FoundKind Kind>
[[gnu::always_inline]] inline void
cgameline::move_found_quietly(int32_t from, int32_t to, bool sole, char man,
                              std::shared_ptr<CMoveDetail>& record, common::cdebug& tracer,
                              int32_t& result, NextMove* next) {
    // The board before is the one the last found move left while no man has changed since.
    const MenFacts& facts = board_->Facts();
    const bool sameBoard =
        !last_after_board_.owner_before(board_) && !board_.owner_before(last_after_board_);
    const bool same = last_after_at_ == facts.Version() && sameBoard;
    const std::span<const int32_t> before = board_->ManCodes();
    record->TakeFoundBefore(game_link_, &tracer, static_cast<uint32_t>(from),
                            static_cast<uint32_t>(to), same ? &last_after_ : nullptr, before,
                            ep_text(), rights_text());
    const int32_t color = menrules::ColorOf(before[static_cast<size_t>(from)]);
    imovelist* list = records();
    fix_start(list);
    // The executor writes the text into the record, or leaves it owed there.
    std::string& san = record->FoundPGNMove();
    // The game, live and untraced here, is asked once whether it loads: a loading game's
    // board shows nothing, and its squares go in turn.
    const bool loading = game_ptr_->PGNLoading();
    if constexpr (Kind == FoundKind::Castling)
        game_move_->PlayFoundCastling(from, to, san, record->FoundOwedText(), loading);
    else if constexpr (Kind == FoundKind::Promotion)
        game_move_->PlayFoundPromotion(from, to, man, san, record->FoundOwedText());
    else if (!game_move_->PlayFoundMove(from, to, sole, san, record->FoundOwedText(), loading,
                                        next))
        return;
    // The record traces as its game does.
    if (tracer.Tracing())
        record->Let_After(color, std::string(record->PGNMove()), ep_square_,
                          game_move_->Get_KingStatus(), board_codes(), castling_flags_);
    else if constexpr (Kind != FoundKind::Plain)
        record->TakeFoundAfter(color, ep_text(), game_move_->Get_KingStatus(), board_->ManCodes(),
                               rights_text(), man);
    else
        record->TakeFoundAfter(color, ep_text(), game_move_->Get_KingStatus(), from, to,
                               rights_text());
    assert(std::ranges::equal(record->AfterBoard(), board_->ManCodes()));
    last_after_ = record->AfterStore();
    last_after_at_ = facts.Version();
    if (!sameBoard) last_after_board_ = board_;
    // The start was fixed above, unless the executor changed the list.
    result = hand_over(std::move(record), list == records());
    if (loading) board_->KeepSquaresInTurn();
}

int32_t cgameline::MoveFoundPiece(int32_t from, int32_t to, bool sole,
                                  std::shared_ptr<CMoveDetail> record, NextMove* next) {
    return common::Guarded(Tracer(), kModule, "MovePiece", int32_t{1}, [&](int32_t& result) {
        // game_mode, with the game looked at once.
        const bool live = game_ptr_ && !game_.expired();
        if (!live || game_ptr_->GameMode() != pqxgmPlay || !board_ || !game_move_) return;
        if (!record) record = std::make_shared<CMoveDetail>();
        if (!board_->Tracer().Tracing() && !common::TracerRef(record->Tracer()).get().Tracing()) {
            common::cdebug& tracer = game_ptr_->Tracer();
            if (!tracer.Tracing()) {
                move_found_quietly<FoundKind::Plain>(from, to, sole, 0, record, tracer, result,
                                                     next);
                return;
            }
        }
        fill_before(*record, BStatic::SquareNames[from], BStatic::SquareNames[to], std::string(),
                    nullptr, std::string());
        result = record_move(std::move(record), menrules::ColorOf(board_->ManCodes()[from]),
                             [&] { game_move_->MoveFound(from, to, sole); });
    });
}

template <cgameline::FoundKind Kind>
int32_t cgameline::move_found_at_once(int32_t from, int32_t to, char man,
                                      std::shared_ptr<CMoveDetail>& record) {
    return common::Guarded(Tracer(), kModule, "MovePiece", int32_t{1}, [&](int32_t& result) {
        assert(PlaysFoundQuietly(record.get()));
        if (!record) record = std::make_shared<CMoveDetail>();
        move_found_quietly<Kind>(from, to, true, man, record, game_ptr_->Tracer(), result);
    });
}

int32_t cgameline::MoveFoundCastling(int32_t from, int32_t to,
                                     std::shared_ptr<CMoveDetail> record) {
    return move_found_at_once<FoundKind::Castling>(from, to, 0, record);
}

int32_t cgameline::MoveFoundPromotion(int32_t from, int32_t to, char man,
                                      std::shared_ptr<CMoveDetail> record) {
    return move_found_at_once<FoundKind::Promotion>(from, to, man, record);
}

bool cgameline::PlaysFoundQuietly(const CMoveDetail* record) {
    if (!game_ptr_ || game_.expired() || game_ptr_->GameMode() != pqxgmPlay || !board_ ||
        !game_move_)
        return false;
    const common::TracerRef recordTracer(record ? record->Tracer() : BStatic::Tracer);
    return !Tracer().Tracing() && !board_->Tracer().Tracing() && !recordTracer.get().Tracing() &&
           !game_ptr_->Tracer().Tracing();
}

void cgameline::MendKingStatus(int32_t status) {
    if (game_move_) game_move_->MendKingStatus(status);
    if (imovelist* list = records()) list->KingStatusMended(status);
}

int32_t cgameline::NullMove(const std::string& from, const std::string& to, int32_t color,
                            const std::string& promote, const std::string& comment,
                            const std::string& opinion, int32_t kingStatus,
                            const std::string& glyphs) {
    return common::Guarded(
        Tracer(), kModule, "NullMove", int32_t{1},
        [&](int32_t& result) {
            if (game_mode() != pqxgmPlay) {
                result = 0;
                return;
            }
            if (!board_) return;
            auto held = std::make_shared<CMoveDetail>();
            CMoveDetail& record = *held;
            // The viewer keeps nothing of a null move but its colour.
            if (viewer_)
                fill_before(record, "", "", "", nullptr, "");
            else
                fill_before(record, from, to, promote, &comment, opinion);
            if (!viewer_ && !glyphs.empty()) record.Let_Glyphs(glyphs);
            if (viewer_) record.Let_EPSquare(mdbaBefore, "");
            record.Let_MoveColor(color);
            record.Let_PGNMove("nul");
            record.Let_EPSquare(mdbaAfter, ep_square_);
            record.Let_AfterBoard(board_codes());
            record.Let_CastlingFlags(mdbaAfter, castling_flags_);
            result = hand_over(std::move(held));
        },
        from, to, color, kingStatus);
}

void cgameline::AddNullMove() {
    common::Guarded(Tracer(), kModule, "AddNullMove", [&] {
        if (viewer_ || game_mode() != pqxgmPlay || !board_ || !records()) return;
        auto held = std::make_shared<CMoveDetail>();
        CMoveDetail& record = *held;
        record.Let_Game(game_.lock());
        record.Let_MoveSquare(mdbaBefore, "");
        record.Let_MoveSquare(mdbaAfter, "");
        record.Let_PromoteTo("");
        record.Let_BeforeBoard(board_codes());
        record.Let_EPSquare(mdbaBefore, "");
        record.Let_CastlingFlags(mdbaBefore, castling_flags_);
        record.Let_Opinion("");
        record.Let_Comment("");
        const int32_t last = records()->Get_LastMoveColor();
        // The first move of the line is made by the line's first-move colour.
        record.Let_MoveColor(last == 0 ? first_move_color_ : BStatic::OtherColor(last));
        record.Let_PGNMove("nul");
        record.Let_EPSquare(mdbaAfter, "");
        record.Let_KingStatus(game_move_ ? game_move_->Get_KingStatus() : 0);
        record.Let_AfterBoard(board_codes());
        record.Let_CastlingFlags(mdbaAfter, castling_flags_);
        hand_over(std::move(held));
    });
}

void cgameline::ManMoved(const std::string& sourceSquare, const std::string& sourceMan,
                         const std::string& targetSquare, const std::string& targetMan) {
    common::Guarded(
        Tracer(), kModule, "ManMoved",
        [&] {
            if (!(sourceMan.empty() && targetMan.empty())) {
                if (!sourceSquare.empty() && targetSquare.empty())
                    RemovePiece(sourceSquare);
                else if (!sourceSquare.empty() && !targetSquare.empty())
                    MovePiece(sourceSquare, targetSquare, "", "", "", 0);
                else if (sourceSquare.empty() && !targetSquare.empty())
                    PlacePiece(sourceMan, targetSquare);
            }
            draw_captured_men();
        },
        sourceSquare, sourceMan, targetSquare, targetMan);
}

int32_t cgameline::MakeANMove(const std::string& sourceSquare, const std::string& targetSquare) {
    return common::Guarded(
        Tracer(), kModule, "MakeANMove", int32_t{0},
        [&] {
            if (!sourceSquare.empty() && !targetSquare.empty())
                MovePiece(sourceSquare, targetSquare, "", "", "", 0);
            draw_captured_men();
            return 0;
        },
        sourceSquare, targetSquare);
}

void cgameline::PlacePiece(const std::string& man, const std::string& square) {
    common::Guarded(
        Tracer(), kModule, "PlacePiece",
        [&] { Let_Man(movetext::Trim(square), movetext::Trim(man)); }, man, square);
}

void cgameline::RemovePiece(const std::string& square) {
    common::Guarded(
        Tracer(), kModule, "RemovePiece", [&] { Let_Man(movetext::Trim(square), std::string()); },
        square);
}

} // namespace chess
