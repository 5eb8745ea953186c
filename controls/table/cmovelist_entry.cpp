// Entering moves: where a move goes in the grid, the number cells, the move references.
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"
#include "chess/cposition.h"
#include "common/scopedvalue.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"

#include <algorithm>
#include <emmintrin.h>
#include <string_view>

namespace table {

// The record's fields are read in place unless its getters are traced.
std::string MoveText(chess::CMoveDetail& move) {
    return MoveText(move, move.Traced());
}

std::string MoveText(chess::CMoveDetail& move, bool traced) {
    if (traced) return move.Get_PGNMove() + move.Get_Opinion();
    std::string text;
    text.reserve(move.PGNMove().size() + move.Opinion().size());
    text += move.PGNMove();
    text += move.Opinion();
    return text;
}

bool HasComment(chess::CMoveDetail& move, bool traced) {
    return traced ? !move.Get_Comment().empty() : !move.Comment().empty();
}

namespace {
// Whether the 64 men codes from first each fit a board image's character (0 to 255): their
// bits ORed together four at a time, a pass without a branch.
bool ImageableMen(const int32_t* first) {
    __m128i bits = _mm_setzero_si128();
#pragma GCC unroll 16
    for (int32_t i = 0; i < 64; i += 4)
        bits = _mm_or_si128(bits, _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i)));
    const __m128i high = _mm_andnot_si128(_mm_set1_epi32(0xFF), bits);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(high, _mm_setzero_si128())) == 0xFFFF;
}
} // namespace

void ShowBeforeBoard(imlline& line, chess::CMoveDetail& move) {
    if (CMovelist::Get_LoadShortcuts() && !move.Traced() &&
        !common::TracerRef(chess::BStatic::Tracer).get().Tracing()) {
        // The record's men read in place.
        const std::span<const int32_t> board = move.BeforeBoard();
        if (board.size() >= chess::kBoardArraySize && ImageableMen(board.data() + 1)) {
            line.Let_BoardArray(board);
            return;
        }
    }
    line.Let_BoardImage(move.Get_BeforeImage());
}

imlline* CMovelist::vary_line(const chess::CMoveDetail* move) {
    if (!move || !game_) return nullptr;
    // The spawn of a variation entered at once names the line its trip goes to.
    if (move == trip_record_) return trip_list_->Get_Gameline();
    // The key read in place unless the record is traced.
    auto* record = const_cast<chess::CMoveDetail*>(move);
    std::string traced;
    const std::string& key =
        record->Traced() ? (traced = record->Get_VaryLineKey()) : record->VaryLineKey();
    return key.empty() ? nullptr : game_->GamelineKeyToObject(key);
}

int32_t CMovelist::AddRecord(chess::CMoveDetail& move) {
    return add_record(move, nullptr);
}

int32_t CMovelist::TakeRecord(std::shared_ptr<chess::CMoveDetail> move) {
    if (!move) return 1;
    // The plain moves of a quiet load in one pass.
    if (const int32_t entered = enter_quietly(move); entered != kNotEntered) return entered;
    chess::CMoveDetail& record = *move;
    return add_record(record, std::move(move));
}

int32_t CMovelist::add_record(chess::CMoveDetail& move, std::shared_ptr<chess::CMoveDetail> held) {
    return guarded("AddRecord", int32_t{1}, [&] {
        if (!gameline_) return 1; // not bound to a line
        pay_first_row(true);
        const bool loading = game_ && game_->Get_PGNLoading();
        const bool quietly = loading && !viewer_ && load_shortcuts_ &&
                             !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
        // Entering quietly, the comment box's face is found once for its flush and its text.
        common::ScopedValue<imlface*> face(entry_face_, quietly ? game_->Get_Face() : nullptr);
        if (!viewer_) FlushComments();
        // Under a load nothing changes the comment box until the move is selected.
        common::ScopedValue<bool> flushed(comments_flushed_, loading);
        common::ScopedValue<bool> quiet(entering_quietly_, quietly);
        if (grid_rows_ < 2) Let_GridRows(2);
        if (last_move_number_ == 0 && gameline_) start_numbers(gameline_->Get_FirstMoveNumber());
        // A plain move, its comment box flushed.
        if (quietly && held)
            if (const int32_t entered = enter_quietly(held); entered != kNotEntered) return entered;
        // A record given up (and the raw list's, whose variation key is written back) is
        // kept itself.
        last_move_detail_ = held ? std::move(held) : move.CopyObject();
        // Whether the record is traced, asked once for the fields entering it reads.
        record_traced_ = last_move_detail_->Traced();
        // The cell takes the record itself, instead of a copy: its own copy, or one given up
        // (a loader may still read it, but changes it no more). The viewer's raw list, which
        // keeps the record too, copies a traced one, so that the copy's setters are traced.
        record_owned_ = !viewer_ || !record_traced_;
        ever_entered_ = true;
        int32_t result = 0;
        CMovecell* selected = at(current_row_, current_col_);
        bool opensVariation = current_row_ >= 1 && current_col_ >= 1 && selected &&
                              selected->Get_CellType() == ctSpawn && selected->Get_Text() == "???";
        int32_t color =
            record_traced_ ? last_move_detail_->Get_MoveColor() : last_move_detail_->MoveColor();
        const char* refusal = nullptr; // the side to move, where refused
        if (!opensVariation) {
            bool place;
            if (!first_move_added_ && gameline_->Get_IsMain())
                place = color == kWhite ? first_move_color_ == kWhite : first_move_color_ == kBlack;
            else
                place = color == kWhite ? (current_col_ == 0 || current_col_ == 2)
                                        : (current_col_ == 0 || current_col_ == 1);
            if (place) {
                if (color == kWhite) {
                    add_move_white();
                    if (!viewer_) last_move_color_ = kWhite;
                } else {
                    add_move_black();
                    if (!viewer_) last_move_color_ = kBlack;
                    ++last_move_number_;
                }
                first_move_added_ = true;
            } else {
                refusal = color == kWhite ? "Black" : "White";
            }
        } else if ((current_col_ == 1 && color == kWhite) ||
                   (current_col_ == 2 && color == kBlack)) {
            add_move_variation();
        } else {
            refusal = current_col_ == 1 ? "White" : "Black";
        }
        if (refusal) {
            refuse(move, refusal);
            result = 1;
        } else if (game_) {
            game_->Let_Changed(true);
        }
        if (!viewer_ && last_move_detail_) {
            // A record its cell took stays whole.
            if (last_move_detail_.use_count() == 1) last_move_detail_->FreeObjects();
            last_move_detail_.reset();
        }
        record_owned_ = false;
        return result;
    });
}

void CMovelist::refuse(chess::CMoveDetail& move, const std::string& side) {
    if (game_)
        if (imlline* current = game_->Get_CurrentGameLine())
            current->Let_BoardImage(move.Get_BeforeImage());
    kernel::MsgBox(side + " to move.", kernel::vbOKOnly);
}

void CMovelist::write_move_cell(CMovecell& cell) {
    chess::CMoveDetail& move = *last_move_detail_;
    const bool traced = record_traced_;
    if (!traced && !viewer_) {
        // The editor's cell, its text written in place.
        std::shared_ptr<chess::CMoveDetail> record = take_record(false);
        cell.Let_Move(move.PGNMove(), move.Opinion(), std::move(record), !move.Comment().empty());
        return;
    }
    std::string text = MoveText(move, traced);
    if (viewer_ && text == "nul") {
        // The viewer shows a bare null move as dots; the cell still holds the move.
        cell.Let_Text("...");
        cell.Let_CellType(ctDots);
    } else {
        cell.Let_Text(std::move(text));
        cell.Let_CellType(ctMove);
    }
    cell.Let_MoveDetail(take_record(traced));
    cell.Let_Bold(HasComment(move, traced));
}

std::shared_ptr<chess::CMoveDetail> CMovelist::take_record(bool traced) {
    if (!record_owned_) return last_move_detail_->CopyObject();
    record_owned_ = false;
    fill_record_squares(*last_move_detail_, traced);
    return last_move_detail_;
}

void CMovelist::fill_record_squares(chess::CMoveDetail& move, bool traced) {
    // What a copy would change: a square left empty reads "-".
    for (int32_t side : {chess::mdbaBefore, chess::mdbaAfter})
        if (traced ? move.Get_EPSquare(side).empty() : move.EPSquare(side).empty())
            move.Let_EPSquare(side, "-");
}

void CMovelist::add_move_white() {
    // A quiet load writes the number of a row as it makes it.
    bool row_numbered = false;
    if (!first_move_added_) {
        current_row_ = 1;
    } else {
        CMovecell* black = at(current_row_, 2);
        if (black && !black->Get_Text().empty()) {
            row_numbered = add_table_row() && entering_quietly_;
            current_row_ = grid_rows_ - 1;
            if (row_numbered) {
                char digits[16];
                at(current_row_, 0)->Fill(NumberText(last_move_number_, digits), ctNumber);
            }
        }
    }
    current_col_ = 1;
    if (!at(current_row_, 1)) cell_create(current_row_, 1);
    CMovecell& cell = *at(current_row_, 1);
    write_move_cell(cell);
    note_kind(current_row_, cell);
    note_line_start(current_row_, 1);
    last_move_row_ = current_row_;
    if (current_row_ == 1) write_back_cell(cell.Get_Text());
    const int32_t status = king_status();
    select_entered(current_row_, 1);
    // Under a load the number cell changes nothing a second selection of this cell would show.
    if (pgn_loading()) {
        if (!row_numbered) write_move_number();
    } else
        do_std_move_number();
    end_of_game(status, "1-0");
}

void CMovelist::add_move_black() {
    CMovecell* selected = at(current_row_, current_col_);
    bool newRow = current_row_ == 0 || current_row_ < grid_rows_ - 1 ||
                  (selected && selected->Get_CellType() == ctSpawn);
    if (!first_move_added_) {
        current_row_ = 1;
    } else if (newRow) {
        add_table_row();
        int32_t r = previous_move_row(current_row_, 1);
        at(r, 2)->Let_Text("...");
        at(r, 2)->Let_CellType(ctDots);
        current_row_ = grid_rows_ - 1;
        at(current_row_, 1)->Let_Text("...");
        at(current_row_, 1)->Let_CellType(ctDots);
        UpdateGrid();
    }
    // Under a load the selection of the White cell is not shown: only its first-row layout
    // comes before the Black move is written.
    if (pgn_loading()) {
        // A quiet load writes a row's number once: the Black move finds its White move's.
        if (!entering_quietly_ || !numbered(current_row_, last_move_number_)) write_move_number();
        lay_out_first_row(false);
    } else {
        do_std_move_number();
    }
    current_col_ = 2;
    if (!at(current_row_, 2)) cell_create(current_row_, 2);
    CMovecell& cell = *at(current_row_, 2);
    write_move_cell(cell);
    note_kind(current_row_, cell);
    note_line_start(current_row_, 2);
    last_move_row_ = current_row_;
    if (current_row_ == 1 && kind_at(1, 1) == ctDots) write_back_cell(cell.Get_Text());
    const int32_t status = king_status();
    UpdateGrid();
    select_entered(current_row_, 2);
    end_of_game(status, "0-1");
}

int32_t CMovelist::king_status() {
    chess::CMoveDetail& move = *last_move_detail_;
    return record_traced_ ? move.Get_KingStatus() : move.KingStatus();
}

// The last move's record ends the game as it would have, had its status been known when
// the record was entered.
void CMovelist::KingStatusMended(int32_t status) {
    CMovecell* last = Get_LastMoveCell();
    if (last && last->Get_MoveDetail()) last->Get_MoveDetail()->Let_KingStatus(status);
    end_of_game(status, last_move_color_ == kWhite ? "1-0" : "0-1");
}

void CMovelist::end_of_game(int32_t status, const char* mate) {
    if (status != chess::ksMate && status != chess::ksDraw) return;
    if (gameline_->Get_IsMain() && game_)
        game_->Let_Result(status == chess::ksMate ? mate : "1/2-1/2");
}

void CMovelist::add_move_variation() {
    int32_t s = current_row_, c = current_col_;
    CMovecell& spawn = *at(s, c);
    chess::CMoveDetail& move = *last_move_detail_;
    // Whether the record is traced, asked once; untraced its fields are read in place.
    const bool traced = move.Traced();
    if (traced)
        spawn.Let_Text(MoveText(move, true));
    else
        spawn.Let_Text(move.PGNMove(), move.Opinion());
    // The raw list's spawn cell holds the caller's record itself, the editor's as a move's
    // cell does.
    spawn.Let_MoveDetail(viewer_ ? last_move_detail_ : take_record(traced));
    spawn.Let_Bold(HasComment(move, traced));
    bool threat = spawn.Get_IsThreat();
    UpdateGrid();
    // A quiet load shows nothing of the move the variation hangs on: the spawn cell's
    // selection below leaves the list, its board and the comment box as this one would.
    if (first_move_added_ && !entering_quietly_) SelectCell(s - 1, c);
    std::shared_ptr<chess::CMoveDetail> first = spawn.Get_MoveDetail();
    // The spawn's record is the entered one unless a selection gave it another.
    const bool first_traced = first.get() == &move ? traced : first->Traced();
    // Untraced, the key read in place.
    std::string own_key;
    const std::string* key =
        first_traced ? &(own_key = first->Get_VaryLineKey()) : &first->VaryLineKey();
    if (key->empty()) {
        own_key = game_->Get_UniqueKey();
        key = &own_key;
        first->Let_VaryLineKey(own_key);
        named_line(s, c);
    } else {
        note_line_start(s, c);
    }
    imlline* line = trip_list_ ? trip_list_->Get_Gameline() : game_->GamelineKeyToObject(*key);
    if (!line) line = game_->CreateGameLine(*key);
    if (!line) return;
    if (viewer_)
        threat = line->Get_IsThreat();
    else
        line->Let_IsThreat(threat);
    line->Let_FirstMoveColor(c);
    // A quiet trip's spawn row, just opened, shows the number the rows above give.
    line->Let_FirstMoveNumber(trip_list_ && s == spawn_row_ && c == spawn_col_
                                  ? spawn_number_
                                  : previous_move_number(s) + (threat ? 1 : 0));
    line->Let_BackLine(gameline_);
    ShowBeforeBoard(*line, *first);
    // A line a load made holds the comments before its first move already (the reader gave
    // them to it); a variation entered by hand starts without any.
    if (!game_->Get_PGNLoading()) line->Let_Comment("");
    if (trip_list_ && entering_quietly_ && !first_traced && first_row_laid_out()) {
        select_spawn_quietly(s, c, *first);
    } else {
        // Selecting the spawn asks for its line, which the trip knows.
        common::ScopedValue<const chess::CMoveDetail*> named(
            trip_record_, trip_list_ && !first_traced ? first.get() : nullptr);
        SelectCell(s, c);
    }
    // A trip runs only under a load.
    if (!trip_list_ && !game_->Get_PGNLoading()) {
        if (viewer_) {
            if (CMovelist* raw = raw_list_of(line)) raw->add_record(*first, first);
        } else if (CMovelist* list = line->Get_MoveList()) {
            list->AddRecord(*first);
        }
    }
    TripFacts found;
    CMovelist* vary = trip_list_          ? trip_list_
                      : loading_quietly() ? quiet_trip_list(line, found)
                                          : nullptr;
    if (vary) {
        vary->note_trip_spawn(*this, s, c, *first);
        visit_and_return(*vary, trip_list_ ? trip_facts_ : found);
    } else
        game_->SelectGameLineByObject(line, !viewer_);
}

void CMovelist::write_back_cell(const std::string& text) {
    // The spawn a quiet trip noted for this line, holding the text already, is the cell the
    // back line's list would find and leave as it is.
    if (trip_spawn_holds(text)) {
        trip_spawn_ = TripSpawn{};
        return;
    }
    if (imlline* back = gameline_->Get_BackLine()) set_back_cell_text(back, text);
}

bool CMovelist::trip_spawn_holds(const std::string& text) {
    const TripSpawn& spawn = trip_spawn_;
    CMovelist* parent = spawn.list;
    // Entering quietly, the load is untraced and quiet, as trip_spawn_in asks; the list noted
    // is looked at only once known to be the back line's, as set_back_cell_text finds it.
    if (!parent || viewer_ || !entering_quietly_ || spawn.row < 1 || spawn.col == 0) return false;
    if (parent->grid_rows_ <= 1 || !backs_onto(*parent)) return false;
    const CMovecell* cell = parent->at(spawn.row, spawn.col);
    chess::CMoveDetail* move = cell ? cell->Get_MoveDetail().get() : nullptr;
    // The record names this line (StartsLine, untraced).
    return move && move == spawn.record && cell->Get_CellType() == ctSpawn &&
           cell->Get_Text() == text && !move->Traced() && gameline_->IsKeyed(move->VaryLineKey());
}

void CMovelist::set_back_cell_text(imlline* parent, const std::string& text) {
    CMovelist* p = viewer_ ? raw_list_of(parent) : parent->Get_MoveList();
    if (!p || p->grid_rows_ <= 1) return;
    const std::string key = gameline_->Get_GamelineKey();
    int32_t r, c;
    CMovecell* cell = trip_spawn_in(*p, key);
    if (!cell) cell = p->first_cell_starting(key, r, c);
    if (cell) cell->Let_Text(text);
}

void CMovelist::do_std_move_number() {
    int32_t r = current_row_, c = current_col_;
    write_move_number();
    SelectCell(r, c);
}

void CMovelist::write_move_number() {
    int32_t r = current_row_;
    // A quiet load enters the moves in order: a row's number is the list's last move number,
    // the one the rows before it tell.
    int32_t n = r <= 1 || entering_quietly_
                    ? last_move_number_
                    : previous_move_number(r - 1) + (kind_at(r, 1) == ctMove ? 1 : 0);
    if (r >= 1) {
        if (!at(r, 0)) cell_create(r, 0);
        CMovecell& number = *at(r, 0);
        // The raw list keeps a number it already shows.
        if (!viewer_ || number.Get_Text().empty()) {
            // A row's second move finds its number written already.
            char digits[16];
            number.Let_TextAndType(NumberText(n, digits), ctNumber);
        }
    }
    UpdateGrid();
}

void CMovelist::let_row_move_number(int32_t row, int32_t n) {
    std::string text = NumberText(n);
    if (!viewer_ && is_vary_row(row)) text = "--->" + text;
    if (CMovecell* cell = at(row, 0)) cell->Let_Text(text);
}

bool CMovelist::is_vary_row(int32_t row) {
    if (!at(row, 1)) return false;
    return kind_at(row, 1) == ctSpawn || kind_at(row, 2) == ctSpawn;
}

int32_t CMovelist::get_row_move_number(int32_t row) {
    CMovecell* cell = at(row, 0);
    static const std::string kNone;
    const std::string& text = cell ? cell->Get_Text() : kNone;
    if (!viewer_) {
        // The list's own numbers ("12." or "--->12.") read in place.
        std::string_view v = text;
        if (v.size() > 4 && v.compare(0, 4, "--->") == 0) v.remove_prefix(4);
        if (!v.empty()) v.remove_suffix(1);
        if (!v.empty() && v.size() <= 9 &&
            std::all_of(v.begin(), v.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            int32_t n = 0;
            for (char ch : v)
                n = n * 10 + (ch - '0');
            return n;
        }
    }
    std::string s = text;
    if (viewer_) {
        // Skip the viewer's marks: "> " or ">> " on spawn rows, "+ " on rows with variations.
        s = kernel::vb::Trim(s);
        for (char mark : {'>', '+'})
            if (!s.empty() && s[0] == mark) {
                size_t blank = s.find(' ');
                s = blank == std::string::npos ? std::string() : s.substr(blank + 1);
            }
    } else {
        if (s.size() > 4 && s.compare(0, 4, "--->") == 0) s.erase(0, 4);
        if (!s.empty()) s.pop_back();
    }
    return kernel::vb::CLng(kernel::vb::Val(s));
}

int32_t CMovelist::previous_move_number(int32_t row) {
    for (int32_t r = std::min({row, grid_rows_ - 1, move_row_bound_}); r >= 1; --r)
        if (kind_at(r, 1) == ctMove || kind_at(r, 2) == ctMove) return get_row_move_number(r);
    return 0;
}

void CMovelist::get_last_move_rc(int32_t& row, int32_t& col) {
    for (int32_t r = std::min(grid_rows_ - 1, move_row_bound_); r >= 1; --r)
        for (int32_t c = 2; c >= 1; --c)
            if (kind_at(r, c) == ctMove) {
                row = r;
                col = c;
                return;
            }
    row = 0;
    col = 0;
}

CMovecell* CMovelist::Get_SelectedCell() {
    return at(current_row_, current_col_);
}

CMovecell* CMovelist::Get_LastMoveCell() {
    int32_t r, c;
    get_last_move_rc(r, c);
    return at(r, c);
}

std::string CMovelist::Get_LastMoveColorAndNumber() {
    return guarded("Get_LastMoveColorAndNumber", std::string{}, [&] {
        int32_t r, c;
        get_last_move_rc(r, c);
        std::string letter;
        int32_t n;
        if (r > 0) {
            letter = c == 1 ? "B" : "W";
            n = viewer_ ? get_row_move_number(r)
                        : kernel::vb::CLng(kernel::vb::Val(at(r, 0) ? at(r, 0)->Get_Text() : ""));
            if (letter == "W") ++n;
        } else {
            letter = gameline_ && gameline_->Get_FirstMoveColor() == kWhite ? "W" : "B";
            n = gameline_ ? gameline_->Get_FirstMoveNumber() : 0;
        }
        return letter + std::to_string(n);
    });
}

int32_t CMovelist::Get_PlyCount() {
    int32_t n = 0;
    for (int32_t r = 1; r <= std::min(grid_rows_ - 1, move_row_bound_); ++r)
        for (int32_t c = 1; c <= 2; ++c)
            if (kind_at(r, c) == ctMove) ++n;
    return n;
}

} // namespace table
