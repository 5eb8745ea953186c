// A scripted game with its lines for the move-list tests: lines own their lists, the game
// keeps the current line and the off-screen grid, and records what the lists ask of it.
#pragma once

#include "controls/table/cmovelist.h"
#include "controls/table/crawmoves.h"

#include "chess/cmovedetail.h"
#include "chess/cposition.h"
#include "common/cdebug.h"
#include "grid/gridmodel.h"
#include "kernel/prompt.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace table::test {

class Game;

class Line : public imlline {
public:
    Line(Game& game, std::string key, bool viewer);
    imlgame* Get_Game() override;
    bool Get_IsMain() override { return key == "MAIN"; }
    std::string Get_GamelineKey() override { return key; }
    int32_t Get_FirstMoveNumber() override { return firstNumber; }
    void Let_FirstMoveNumber(int32_t n) override { firstNumber = n; }
    int32_t Get_FirstMoveColor() override { return firstColor; }
    void Let_FirstMoveColor(int32_t c) override { firstColor = c; }
    bool Get_IsThreat() override { return threat; }
    void Let_IsThreat(bool t) override { threat = t; }
    imlline* Get_BackLine() override { return back; }
    void Let_BackLine(imlline* l) override { back = l; }
    void Let_BoardImage(const std::string& image) override { board = image; }
    void Let_CastlingFlags(const std::string& f) override { castling = f; }
    void Let_EPSquare(const std::string& s) override { ep = s.empty() ? "-" : s; }
    std::string Get_StartingBoard() override { return startingBoard; }
    bool Get_BoardLocked() override { return locked; }
    void Let_BoardLocked(bool l) override { locked = l; }
    void HighlightMoveSquares(const std::string& from, const std::string& to) override {
        highlight = from.empty() ? "" : from + "-" + to;
    }
    std::string Get_Comment() override { return comment; }
    void Let_Comment(const std::string& c) override { comment = c; }
    CMovelist* Get_MoveList() override { return list.get(); }
    crawmoves* Get_RawMoveList() override { return raw.get(); }

    Game& game;
    std::string key;
    int32_t firstNumber = 1;
    int32_t firstColor = 1;
    bool threat = false;
    imlline* back = nullptr;
    std::string board, castling, ep, startingBoard, comment, highlight;
    bool locked = false;
    std::unique_ptr<CMovelist> list;
    std::unique_ptr<crawmoves> raw;
};

// The game's comment box as a control face shows it: a face the lists may call straight.
class BoxFace : public imlface {
public:
    explicit BoxFace(Game& game) : game_(game) {}
    ui::FlexGridModel* Get_MoveGrid() override;
    bool Get_HighlightMoves() override { return true; }
    std::string Get_CommentBoxText() override;
    void Let_CommentBoxText(const std::string& text) override;
    bool Get_CommentChanged() override;
    void Let_CommentChanged(bool changed) override;

private:
    Game& game_;
};

class Game : public imlgame {
public:
    explicit Game(bool viewer = false, ui::FlexGridModel* moveGrid = nullptr) : viewer(viewer) {
        if (moveGrid) gridp = moveGrid;
        gridp->SetCols(3);
        gridp->SetRows(1);
        main = CreateGameLine("MAIN");
        current = main;
        showLine(main);
    }
    ~Game() override {
        for (auto& l : lines) {
            if (l->list) l->list->FreeObjects();
            if (l->raw) l->raw->FreeObjects();
        }
    }

    imlline* Get_CurrentGameLine() override { return current; }
    bool Get_PGNLoading() override { return loading; }
    bool Get_AlwaysOnTop() override { return false; }
    ui::FlexGridModel* Get_MoveGrid() override { return gridp; }
    bool Get_HighlightMoves() override { return true; }
    std::shared_ptr<chess::igame> Get_RecordGame() override { return nullptr; }
    std::string Get_CommentBoxText() override { return box; }
    void Let_CommentBoxText(const std::string& t) override { box = t; }
    bool Get_CommentChanged() override { return boxChanged; }
    void Let_CommentChanged(bool c) override { boxChanged = c; }
    imlface* Get_Face() override { return &face; }
    void Let_Result(const std::string& r) override;
    void Let_Changed(bool c) override { changed = changed || c; }
    std::string Get_UniqueKey() override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d", ++keys);
        return buf;
    }
    imlline* GamelineKeyToObject(const std::string& key) override {
        for (auto& l : lines)
            if (l && l->key == key) return l.get();
        return nullptr;
    }
    imlline* CreateGameLine(const std::string& key) override;
    void DeleteGameLine(imlline* line) override;
    void SelectGameLineByObject(imlline* line, bool show) override;
    void MoveSelectChange(int32_t& row, int32_t& col) override;
    std::string GetOpinionString(const std::string& opinion, bool) override {
        if (opinionAnswers.empty()) return opinion;
        std::string a = opinionAnswers.front();
        opinionAnswers.pop_front();
        return a;
    }

    Line& line(const std::string& key) { return *static_cast<Line*>(GamelineKeyToObject(key)); }
    Line& cur() { return *static_cast<Line*>(current); }
    CMovelist& list() { return *cur().list; }
    void showLine(imlline* l);

    bool viewer;
    ui::FlexGridModel grid;
    ui::FlexGridModel* gridp = &grid; // the grid the lists are bound to
    std::vector<std::unique_ptr<Line>> lines;
    imlline* main = nullptr;
    imlline* current = nullptr;
    bool loading = false;
    // The moves Play enters are handed over (TakeRecord) instead of copied (AddRecord).
    bool handsOver = false;
    bool changed = false;
    std::string box;
    bool boxChanged = false;
    BoxFace face{*this};
    std::string result;
    int keys = 0;
    int ply = 0; // moves made by Play, telling their boards apart
    std::vector<std::pair<int32_t, int32_t>> selected; // MoveSelected events
    std::deque<std::string> opinionAnswers;
    // A host handler run on every MoveSelected.
    std::function<void(int32_t, int32_t)> onMoveSelected;
};

// What every test needs around a game: scripted prompts, a tracer whose error reports are
// recorded, and the game (editor or viewer).
struct Harness : common::IPGNControlAbend {
    explicit Harness(bool viewer = false, ui::FlexGridModel* moveGrid = nullptr);
    ~Harness() override;
    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                         int32_t number, const std::string&) override {
        abends.push_back(module + "." + routine + " " + std::to_string(location) + " " +
                         std::to_string(number));
    }
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    common::cdebug tracer;
    std::vector<std::string> abends;
    Game game;
};

// A move record: colour, SAN text ("#" at the end: mate; "@" at the end: stalemate, cut
// off), boards told apart by the ply number.
std::shared_ptr<chess::CMoveDetail> MakeMove(int32_t color, std::string san, int ply = 0);

// Runs a script of blank-separated steps on the game's current line:
//   W:e4 B:e5     a White or Black move (AddRecord, TakeRecord where handsOver), "nul" a
//                 null move; W:e4{text} with the comment text
//   sel:r,c       SelectCell            var thr        InsertVariation, InsertThreat
//   delvar delend DeleteVariation, DeleteToEnd   res:1-0 res:   the game's result
//   op:!?  ch:!   SetOpinion, AddOpinionCharacter   bs   BackSpace
//   prev next prevmove nextmove last home    navigation      show:KEY   make a line current
// Returns the results of the AddRecord steps, "0" or "1" each.
std::string Play(Game& game, const std::string& script);

// The list's cells as texts, a row a string "c0|c1|c2"; a place without a cell reads "".
std::vector<std::string> Texts(CMovelist& list);
std::vector<std::string> Texts(crawmoves& list);
// The grid's texts in the same form.
std::vector<std::string> GridTexts(ui::FlexGridModel& grid);

} // namespace table::test
