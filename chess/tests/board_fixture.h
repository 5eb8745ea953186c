// Stand-ins for the game, line and display tables a board is bound to, recording what the
// board does with the square labels, and a fixture with a board and a tracer whose error
// reports are counted.
#pragma once

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/csquare.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/itbl.h"
#include "common/blanks.h"
#include "common/cdebug.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace chess::testing {

struct AbendLog : common::IPGNControlAbend {
    std::vector<std::string> Calls; // "module.routine number"
    void PGNControlAbend(const std::string& szModule, const std::string& szRoutine, int32_t,
                         int32_t lErrorNumber, const std::string&) override {
        Calls.push_back(szModule + "." + szRoutine + " " + std::to_string(lErrorNumber));
    }
};

struct RecordingLabel : isquarelabel {
    int32_t Index = 0;
    std::string Caption;
    int32_t BackColor = -1;
    int CaptionWrites = 0;
    int BackColorWrites = 0;
    // The table's label stamp, moved on by a change of colour; nullptr: none kept.
    uint64_t* Stamp = nullptr;
    int32_t Get_Index() override { return Index; }
    std::string Get_Caption() override { return Caption; }
    void Let_Caption(const std::string& caption) override {
        Caption = caption;
        ++CaptionWrites;
    }
    int32_t Get_BackColor() override { return BackColor; }
    void Let_BackColor(int32_t color) override {
        if (Stamp && color != BackColor) ++*Stamp;
        BackColor = color;
        ++BackColorWrites;
    }
};

// The men of "KQRBNPkqrbnp" drawn as "kqrbnplwtvmo".
struct LetterFont : ichessfont {
    std::string Get_FontCharacter(const std::string& man) override {
        std::string t = common::TrimBlanks(man);
        if (t.empty()) return {};
        size_t at = std::string("KQRBNPkqrbnp").find(t.front());
        return at == std::string::npos ? "" : std::string(1, "kqrbnplwtvmo"[at]);
    }
};

struct RecordingTblBoard : itblboard {
    std::array<RecordingLabel, 65> Labels;
    bool LineLocked = false;
    int32_t HighlightColor = 0x00FFFF;
    RecordingTblBoard() {
        for (int32_t i = 0; i <= 64; ++i)
            Labels[i].Index = i;
    }
    isquarelabel* Get_BoardSquare(int32_t square) override {
        if (square < 1 || square > 64) kernel::Raise(9, "CTblBoard", "Subscript out of range");
        return &Labels[square];
    }
    void Let_LineLocked(bool locked) override { LineLocked = locked; }
    int32_t Get_HighlightColor() override { return HighlightColor; }
    // From now on the table keeps a label stamp, as the control's does.
    void KeepStamp() {
        static uint64_t stamps = 0; // a table made anew has a stamp of its own
        Stamp = stamps += 1000000;
        for (RecordingLabel& l : Labels)
            l.Stamp = &Stamp;
    }
    uint64_t Get_LabelStamp() override { return Stamp; }
    uint64_t Stamp = 0;
};

struct RecordingTbl : itbl {
    RecordingTblBoard Board;
    LetterFont Font;
    itblboard* Get_TblBoard() override { return &Board; }
    ichessfont* Get_ChessFont() override { return &Font; }
};

struct ScriptedGame : igame {
    bool PGNLoading = false;
    itbl* Tbl = nullptr;
    bool Get_PGNLoading() override { return PGNLoading; }
    bool Get_AlwaysOnTop() override { return false; }
    ichesscontrol* Get_AXControl() override { return nullptr; }
    itbl* Get_tbl() override { return Tbl; }
    std::shared_ptr<igameline> GamelineKeyToObject(const std::string&) override { return {}; }
};

struct ScriptedLine : igameline {
    std::shared_ptr<igame> Game;
    bool IsCurrent = true;
    int32_t FirstMoveColor = 1;
    std::string EPSquare = "-";
    std::string CastlingFlags = "KQkq";
    std::shared_ptr<CBoard> Get_Board() override { return {}; }
    std::shared_ptr<igame> Get_Game() override { return Game; }
    bool Get_IsCurrent() override { return IsCurrent; }
    std::string Get_CastlingFlags() override { return CastlingFlags; }
    void Let_CastlingFlags(const std::string& flags) override { CastlingFlags = flags; }
    void StrikeCastlingFlag(const std::string&) override {}
    std::string Get_EPSquare() override { return EPSquare; }
    void Let_EPSquare(const std::string& square) override { EPSquare = square; }
    int32_t Get_BoardSetup() override { return 1; }
    int32_t Get_FirstMoveColor() override { return FirstMoveColor; }
    int32_t Get_FirstMoveNumber() override { return 1; }
};

// A tracer whose error reports land in abends; no message box is shown.
class TracedTest : public ::testing::Test {
protected:
    TracedTest() : tracer(::testing::TempDir()) {
        tracer.SetAbendNotify(&abends);
        kernel::SetPrompts(&prompts);
        BStatic::Tracer = &tracer;
    }
    ~TracedTest() override {
        BStatic::Tracer = nullptr;
        kernel::SetPrompts(nullptr);
    }

    AbendLog abends;
    kernel::ScriptedPrompts prompts;
    common::cdebug tracer;
};

// A board on that tracer.
class BoardTest : public TracedTest {
protected:
    BoardTest() : board(std::make_unique<CBoard>(&tracer)) {}
    ~BoardTest() override {
        if (board) board->FreeObjects();
    }

    // Men as "Qd4 Ke1 ke8": letter and square, blank-separated.
    void Place(const std::string& men) {
        std::istringstream in(men);
        std::string token;
        while (in >> token)
            board->Let_ANMan(token.substr(1), token.substr(0, 1));
    }
    csquare& Sq(const std::string& name) { return *board->Get_ANSquare(name); }
    // The short move and move type of the move from one square to another.
    std::pair<std::string, int32_t> Judge(const std::string& from, const std::string& to) {
        Sq(from).ExecuteMove(Sq(to));
        return {Sq(from).Get_ShortMove(), Sq(from).Get_MoveType()};
    }

    std::unique_ptr<CBoard> board;
};

// A board bound to a line of a game whose table records the labels.
class BoundBoardTest : public BoardTest {
protected:
    BoundBoardTest() {
        game->Tbl = &tbl;
        line.Game = game;
        board->Setup(&line);
        board->InitControls();
    }
    RecordingLabel& Label(const std::string& name) {
        return tbl.Board.Labels[BStatic::ANSquareIndex(name)];
    }

    RecordingTbl tbl;
    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>();
    ScriptedLine line;
};

} // namespace chess::testing
