/*
 * Keeps a line's moves as a grid of rows with three cells: number, White, Black. AddRecord copies
 * a record it takes, works out its row and number from the last move placed, and selects the new
 * cell, which puts the line's board in the position after the move. insert_spawn opens a
 * placeholder cell and makes it current, and the next AddRecord fills that cell instead of adding
 * a move. Initialize must come first, as records are refused while no line is set. The rest makes
 * games, files and long move texts.
 */
#include "pgn/testing/pgntesting.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "kernel/runtime_error.h"
#include "pgn/cpgnfile.h"

namespace pgn::testing {

SimpleMovelist::Row SimpleMovelist::number_row(const std::string& number) {
    Row row;
    row[0] = std::make_unique<SimpleMovecell>(chess::ctNumber, number);
    return row;
}

void SimpleMovelist::Initialize(chess::cgameline& line) {
    // The line is set before clearing, because the header's caption depends on whether it is the
    // main line.
    line_ = &line;
    ClearMovelist();
}

void SimpleMovelist::FreeObjects() {
    rows_.clear();
    last_record_.reset();
    line_ = nullptr;
    // Only a list that will be initialized again starts its counts afresh; otherwise the cursor,
    // result and counters stay readable after the line is let go.
    if (serves_again) {
        row_ = col_ = 0;
        last_color_ = last_number_ = last_row_ = last_col_ = 0;
        result_.clear();
        flushes_ = threats_ = records_ = 0;
    }
}

void SimpleMovelist::ClearMovelist() {
    rows_.clear();
    last_record_.reset();
    Row header;
    header[0] = std::make_unique<SimpleMovecell>(
        chess::ctHeader, line_ && line_->Get_IsMain() ? "[Home]" : "[Back]");
    header[1] = std::make_unique<SimpleMovecell>(chess::ctHeader, "White");
    header[2] = std::make_unique<SimpleMovecell>(chess::ctHeader, "Black");
    rows_.push_back(std::move(header));
    row_ = col_ = 0;
    last_color_ = last_number_ = last_row_ = last_col_ = 0;
    result_.clear();
}

void SimpleMovelist::InitFirstRow() {
    // Does nothing once there is a row beside the header, so a second call adds no second row.
    if (!line_ || rows_.size() > 1) return;
    rows_.push_back(number_row(std::to_string(line_->Get_FirstMoveNumber()) + "."));
    if (line_->Get_FirstMoveColor() == 2)
        rows_[1][1] = std::make_unique<SimpleMovecell>(chess::ctDots, "...");
}

chess::imovecell* SimpleMovelist::MoveCell(int32_t row, int32_t col) {
    // Null is the answer both outside the grid and for an empty cell in it.
    if (row < 0 || col < 0 || col > 2 || row >= static_cast<int32_t>(rows_.size())) return nullptr;
    return rows_[row][col].get();
}

int32_t SimpleMovelist::LastGridCol() {
    if (rows_.empty()) return 1;
    const auto& cell = rows_.back()[2];
    return cell && (cell->CellType() == chess::ctMove || cell->CellType() == chess::ctSpawn ||
                    cell->CellType() == chess::ctResult)
               ? 2
               : 1;
}

void SimpleMovelist::KingStatusMended(int32_t status) {
    // The record is shared with the cell it was placed in, so the cell shows the new status too.
    if (last_record_) last_record_->Let_KingStatus(status);
}

int32_t SimpleMovelist::AddRecord(chess::CMoveDetail& record) {
    // With refuse_after at 2, two records are counted and the third answers 1; -1 never refuses.
    if (!line_ || (refuse_after >= 0 && records_ >= refuse_after)) return 1;
    ++records_;
    std::shared_ptr<chess::CMoveDetail> copy = record.CopyObject();
    last_record_ = copy;
    SimpleMovecell* selected = static_cast<SimpleMovecell*>(MoveCell(row_, col_));
    // The cursor sits on an unfilled spawn right after insert_spawn. Filling it leaves last_color_
    // and its fellows alone, so the line goes on from the move before the spawn.
    if (selected && selected->CellType() == chess::ctSpawn && selected->Text() == "???") {
        selected->Let_Detail(copy);
        selected->Let_Text(copy->Get_PGNMove());
        // The variation is numbered from the move it replaces; a threat, the side's next
        // move, one on.
        if (auto game = line_->Get_CGame())
            if (auto v = game->GamelineKeyToLine(copy->Get_VaryLineKey()))
                v->Let_FirstMoveNumber(last_number_ + (v->Get_IsThreat() ? 1 : 0));
        return 0;
    }
    const int32_t color = copy->Get_MoveColor();
    // Sides must alternate, starting with the line's first colour; a second White move in a row
    // answers 1.
    const int32_t expected =
        last_color_ == 0 ? line_->Get_FirstMoveColor() : chess::BStatic::OtherColor(last_color_);
    if (color != expected) return 1;
    // The number rises after Black's move: from 12 with Black to move, the moves are numbered 12,
    // 13, 13.
    const int32_t number = last_color_ == 0   ? line_->Get_FirstMoveNumber()
                           : last_color_ == 2 ? last_number_ + 1
                                              : last_number_;
    const std::string numberText = std::to_string(number) + ".";
    int32_t row;
    // Row 1 made by InitFirstRow takes the first move.
    const bool fresh = last_color_ == 0 && rows_.size() == 2 && !rows_[1][2] &&
                       (!rows_[1][1] || rows_[1][1]->CellType() == chess::ctDots);
    if (color == 1) {
        if (fresh) {
            rows_[1][0]->Let_Text(numberText);
        } else {
            rows_.push_back(number_row(numberText));
        }
        row = static_cast<int32_t>(rows_.size()) - 1;
        rows_[row][1] = std::make_unique<SimpleMovecell>(chess::ctMove, copy->Get_PGNMove());
        rows_[row][1]->Let_Detail(copy);
    } else {
        // Black shares White's row only while that is the last one. With 1. e4 in row 1 and a
        // spawn in row 2, e5 goes to row 3 as "1. ... e5".
        if (last_color_ == 1 && last_row_ == static_cast<int32_t>(rows_.size()) - 1) {
            row = last_row_;
        } else {
            if (fresh)
                rows_[1][0]->Let_Text(numberText);
            else
                rows_.push_back(number_row(numberText));
            row = static_cast<int32_t>(rows_.size()) - 1;
            rows_[row][1] = std::make_unique<SimpleMovecell>(chess::ctDots, "...");
        }
        rows_[row][2] = std::make_unique<SimpleMovecell>(chess::ctMove, copy->Get_PGNMove());
        rows_[row][2]->Let_Detail(copy);
    }
    last_color_ = color;
    last_number_ = number;
    last_row_ = row;
    last_col_ = color == 1 ? 1 : 2;
    SelectCell(row, last_col_);
    if (auto game = line_->Get_CGame()) game->Let_Changed(true);
    return 0;
}

void SimpleMovelist::SelectCell(int32_t row, int32_t col) {
    row_ = row;
    col_ = col;
    if (!line_) return;
    chess::imovecell* cell = MoveCell(row, col);
    std::shared_ptr<chess::CMoveDetail> md = cell ? cell->MoveDetail() : nullptr;
    // Selecting a move restores the position after it; cell 0,0 restores the starting one, and
    // other cells leave the board alone.
    if (cell && cell->CellType() == chess::ctMove && md) {
        if (auto board = line_->Get_Board()) board->Let_BoardArray(md->Get_AfterBoard());
        line_->Let_EPSquare(md->Get_EPSquare(chess::mdbaAfter));
        line_->Let_CastlingFlags(md->Get_CastlingFlags(chess::mdbaAfter));
    } else if (row == 0 && col == 0) {
        std::string start = line_->Get_StartingBoard();
        // The image has one character for each of the 64 squares; a text of another length is
        // passed over.
        if (start.size() == 64)
            if (auto board = line_->Get_Board()) board->Let_BoardImage(start);
    }
}

void SimpleMovelist::insert_spawn(bool threat) {
    if (throw_on_spawn) kernel::Raise(91, "SimpleMovelist", "no spawn");
    // A spawn needs a move to stand against, so before the first one nothing is opened.
    if (last_color_ == 0) return;
    size_t at = static_cast<size_t>(last_row_) + 1;
    // Earlier spawns of the same move are stepped over, so variations stand in the order they were
    // opened.
    while (at < rows_.size() && rows_[at][0] && rows_[at][0]->Text().rfind("---", 0) == 0)
        ++at;
    Row row = number_row("---");
    row[last_col_] = std::make_unique<SimpleMovecell>(chess::ctSpawn, "???");
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    if (threat) ++threats_;
    // Rows after the spawn moved down one.
    row_ = static_cast<int32_t>(at);
    col_ = last_col_;
}

// Gives the move due next, not the one placed: B1 after 1. e4, W2 after 1... e5.
std::string SimpleMovelist::Get_LastMoveColorAndNumber() {
    if (last_color_ == 0)
        return (line_ && line_->Get_FirstMoveColor() == 2 ? "B" : "W") +
               std::to_string(line_ ? line_->Get_FirstMoveNumber() : 1);
    if (last_color_ == 1) return "B" + std::to_string(last_number_);
    return "W" + std::to_string(last_number_ + 1);
}

std::string SimpleMovelist::Describe() {
    std::string out;
    for (size_t r = 1; r < rows_.size(); ++r)
        for (int c = 0; c < 3; ++c) {
            const auto& cell = rows_[r][c];
            if (!cell) continue;
            std::string t = cell->Text();
            if (cell->CellType() == chess::ctSpawn) t = "(" + t + ")";
            if (cell->CellType() == chess::ctNumber && t == "---") t = "---";
            if (!out.empty()) out += ' ';
            out += t;
        }
    return out;
}

std::shared_ptr<chess::ipgnfile> TestControl::NewPGNFile() {
    return std::make_shared<pgn::cpgnfile>();
}

std::shared_ptr<chess::CGame> NewGame(TestControl& control) {
    std::shared_ptr<chess::CGame> game = chess::CGame::Create();
    game->Initialize(&control);
    return game;
}

// Four plies bring both knights home, so the cycle can repeat from the starting position. Three
// numbered plies with nothing after them give "1. Nf3 Nf6 2. Ng1 ", closing blank included.
std::string LongLine(size_t plies, bool numbered, const std::string& after) {
    static const char* const kMoves[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    std::string text;
    for (size_t ply = 0; ply < plies; ++ply) {
        if (numbered && ply % 2 == 0) text += std::to_string(ply / 2 + 1) + ". ";
        text += kMoves[ply % 4];
        text += after;
        text += ply % 16 == 15 ? "\r\n" : " ";
    }
    return text;
}

} // namespace pgn::testing
