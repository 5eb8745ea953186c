// A plain C++ stand-in for the control around a game, for the tests, the benchmark, the
// fuzzer and annotrim's headless legality check: a grid move list (numbered rows, White and Black
// cells, "---" spawn rows), a progress object that counts what it is asked, and a game control that
// makes them.
#pragma once

#include "chess/cgame.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "chess/ipgnfile.h"
#include "pgn/pgnhooks.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pgn::testing {

class SimpleMovecell : public chess::imovecell, public pgn::ipgnmovecell {
public:
    SimpleMovecell(int32_t type, std::string text) : type_(type), text_(std::move(text)) {}
    int32_t CellType() override { return type_; }
    std::string Text() override { return text_; }
    void Let_Text(const std::string& text) override { text_ = text; }
    std::shared_ptr<chess::CMoveDetail> MoveDetail() override { return detail_; }
    void Let_CellType(int32_t type) override { type_ = type; }
    void Let_Bold(bool bold) override { bold_ = bold; }
    void Let_TextColor(int32_t color) override { color_ = color; }
    bool Bold() const { return bold_; }
    int32_t TextColor() const { return color_; }
    void Let_Detail(std::shared_ptr<chess::CMoveDetail> d) { detail_ = std::move(d); }

private:
    int32_t type_;
    std::string text_;
    std::shared_ptr<chess::CMoveDetail> detail_;
    bool bold_ = false;
    int32_t color_ = -1;
};

class SimpleMovelist : public chess::imovelist, public pgn::ipgnmovelist {
public:
    void Initialize(chess::cgameline& line) override;
    void FreeObjects() override;
    bool ServesAgain() const override { return serves_again; }
    void ClearMovelist() override;
    void RestoreGrid() override {}
    void SaveTopRow() override {}
    void InitFirstRow() override;
    int32_t AddRecord(chess::CMoveDetail& record) override;
    int32_t Get_LastMoveColor() override { return last_color_; }
    void KingStatusMended(int32_t status) override;
    chess::imovecell* MoveCell(int32_t row, int32_t col) override;
    int32_t LastGridRow() override { return static_cast<int32_t>(rows_.size()) - 1; }
    int32_t LastGridCol() override;
    int32_t CurrentRow() override { return row_; }
    int32_t CurrentCol() override { return col_; }
    void SelectCell(int32_t row, int32_t col) override;
    bool CanDeletePrevious() override { return false; }
    void SetResult(const std::string& result) override { result_ = result; }
    void FlushComments() override { ++flushes_; }
    void InsertVariation() override { insert_spawn(false); }
    void InsertThreat() override { insert_spawn(true); }
    std::string Get_LastMoveColorAndNumber() override;

    // Knobs for failure tests: AddRecord refuses every record after this many (-1: none);
    // opening a spawn throws.
    int32_t refuse_after = -1;
    bool throw_on_spawn = false;
    // Whether a line its game keeps takes the list again; freed, it then forgets its counts.
    bool serves_again = false;

    std::string Result() const { return result_; }
    int32_t Flushes() const { return flushes_; }
    int32_t Threats() const { return threats_; }
    // The moves as "1. e4 e5 2. Nf3" with spawn rows as "--- (d4)"; for checks in tests.
    std::string Describe();

private:
    using Row = std::array<std::unique_ptr<SimpleMovecell>, 3>;
    void insert_spawn(bool threat);
    Row number_row(const std::string& number);

    chess::cgameline* line_ = nullptr;
    std::vector<Row> rows_;
    int32_t row_ = 0, col_ = 0;
    int32_t last_color_ = 0, last_number_ = 0, last_row_ = 0, last_col_ = 0;
    std::string result_;
    int32_t flushes_ = 0;
    int32_t threats_ = 0;
    int32_t records_ = 0;
    // The copy of the last record placed.
    std::shared_ptr<chess::CMoveDetail> last_record_;
};

class RecordingProgress : public chess::iprogress, public pgn::ipgnprogress {
public:
    void Let_Game(chess::CGame*) override {}
    void Let_UsrProgress(const std::any& box) override { box_ = box; }
    std::any Get_UsrProgress() override { return box_; }
    void ShowProgress(int32_t i, int32_t n) override {
        ++shows;
        last_step = i;
        last_steps = n;
    }
    void Hide() override { ++hides; }
    int32_t shows = 0, hides = 0, last_step = 0, last_steps = 0;

private:
    std::any box_;
};

class TestControl : public chess::igamecontrol {
public:
    std::string Get_ChessFontName() override { return "Chess Cases"; }
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override { return nullptr; }
    // The New Game dialog: none unless a maker is given.
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override {
        return new_game_dialog ? new_game_dialog() : nullptr;
    }
    bool Get_GameChanged() override { return changed; }
    void Let_GameChanged(bool c) override { changed = c; }
    void Let_GameMode(int32_t mode) override { modes.push_back(mode); }
    void MoveSelectChange(int32_t&, int32_t&) override {}
    bool Get_MoveSelectedHeard() override { return false; }
    std::shared_ptr<chess::imovelist> NewMovelist() override {
        auto list = std::make_shared<SimpleMovelist>();
        list->refuse_after = refuse_after;
        list->throw_on_spawn = throw_on_spawn;
        list->serves_again = lists_serve_again;
        return list;
    }
    std::shared_ptr<chess::ipgnfile> NewPGNFile() override;
    std::shared_ptr<chess::iprogress> NewProgress() override { return progress; }

    std::function<std::unique_ptr<chess::inewgamedialog>()> new_game_dialog;
    bool changed = false;
    int32_t refuse_after = -1;
    bool throw_on_spawn = false;
    bool lists_serve_again = false;
    std::vector<int32_t> modes;
    std::shared_ptr<RecordingProgress> progress = std::make_shared<RecordingProgress>();
};

// A game bound to the control.
std::shared_ptr<chess::CGame> NewGame(TestControl& control);

// The moves of a long line of plies plies (Nf3 Nf6 Ng1 Ng8 over and over), each with its
// number (White's) before it where numbered and after it what follows, sixteen to a text line.
std::string LongLine(size_t plies, bool numbered, const std::string& after);

} // namespace pgn::testing
