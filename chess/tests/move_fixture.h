// A game line with its own board, its game and a control whose promotion picker answers
// from a script, and helpers that set and read positions as FEN.
#pragma once

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cfen.h"
#include "chess/csquare.h"
#include "chess/ichesscontrol.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/ipromotedialog.h"
#include "common/cdebug.h"
#include "kernel/prompt.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace chess::movetest {

// Joins the module, routine and error number of a report into one string and drops the other two
// arguments. Module M, routine R and number 5 give "M.R 5", so a test can compare whole entries.
struct AbendCount : common::IPGNControlAbend {
    std::vector<std::string> Calls; // "module.routine number"
    void PGNControlAbend(const std::string& szModule, const std::string& szRoutine, int32_t,
                         int32_t lErrorNumber, const std::string&) override {
        Calls.push_back(szModule + "." + szRoutine + " " + std::to_string(lErrorNumber));
    }
};

// Holds references to the control's own script, record and font name, so what a dialog used up or
// noted is still there once the dialog is gone. The control must outlive the dialog.
struct PromotePicker : ipromotedialog {
    std::deque<std::string>& Answers;
    std::vector<std::string>& Asked;
    std::string& Font;
    PromotePicker(std::deque<std::string>& a, std::vector<std::string>& q, std::string& f)
        : Answers(a), Asked(q), Font(f) {}
    void SetChessFont(const std::string& fontName) override { Font = fontName; }
    void SetLeftAndTop(int32_t, int32_t) override {}
    std::string answer(const char* side) {
        // The question is noted before the script is looked at, so one that gets no pick is
        // counted too. A script of Q, N answers Q, then N, then an empty string.
        Asked.push_back(side);
        if (Answers.empty()) return {};
        std::string a = Answers.front();
        Answers.pop_front();
        return a;
    }
    std::string AskWhitePiece(bool) override { return answer("white"); }
    std::string AskBlackPiece(bool) override { return answer("black"); }
};

struct PlayControl : ichesscontrol {
    std::deque<std::string> Answers; // promotion picks; empty: none picked
    std::vector<std::string> Asked;  // "white" / "black" per question
    std::string FontUsed;
    std::string Get_ChessFontName() override { return "Chess Cases"; }
    std::unique_ptr<ipromotedialog> NewPromoteDialog() override {
        return std::make_unique<PromotePicker>(Answers, Asked, FontUsed);
    }
    std::unique_ptr<inewgamedialog> NewNewGameDialog() override { return nullptr; }
};

struct PlayGame : igame {
    bool PGNLoading = false;
    PlayControl Control;
    bool Get_PGNLoading() override { return PGNLoading; }
    bool Get_AlwaysOnTop() override { return false; }
    ichesscontrol* Get_AXControl() override { return &Control; }
    std::shared_ptr<igameline> GamelineKeyToObject(const std::string&) override { return {}; }
};

// Castling rights in "KQkq" order, "-" for none; the en passant square, "-" for none.
struct PlayLine : igameline {
    std::shared_ptr<CBoard> Board;
    std::shared_ptr<PlayGame> Game;
    std::string Flags = "KQkq";
    std::string EP = "-";
    std::shared_ptr<CBoard> Get_Board() override { return Board; }
    std::shared_ptr<igame> Get_Game() override { return Game; }
    bool Get_IsCurrent() override { return true; }
    std::string Get_CastlingFlags() override { return Flags; }
    void Let_CastlingFlags(const std::string& flags) override { Flags = flags; }
    // Rebuilds the rights in the fixed order, and flag may name several letters at once: "KQkq"
    // struck by "KQ" leaves "kq", and striking those as well gives "-". Rights that are already
    // "-" stay so.
    void StrikeCastlingFlag(const std::string& flag) override {
        std::string kept;
        for (char c : std::string("KQkq"))
            if (Flags.find(c) != std::string::npos && flag.find(c) == std::string::npos) kept += c;
        Flags = kept.empty() ? "-" : kept;
    }
    std::string Get_EPSquare() override { return EP; }
    void Let_EPSquare(const std::string& square) override { EP = square.empty() ? "-" : square; }
    int32_t Get_BoardSetup() override { return 1; }
    int32_t Get_FirstMoveColor() override { return 1; }
    int32_t Get_FirstMoveNumber() override { return 1; }
};

class MoveTest : public ::testing::Test {
protected:
    MoveTest() : tracer(::testing::TempDir()) {
        tracer.SetAbendNotify(&abends);
        kernel::SetPrompts(&prompts);
        BStatic::Tracer = &tracer;
        line.Game = game;
        line.Board = std::make_shared<CBoard>(&tracer);
        board = line.Board.get();
    }
    ~MoveTest() override {
        // The board is freed while the tracer and prompts are still in place. Both pointers are
        // then reset because they refer to members of this object, which are destroyed after this
        // body.
        board->FreeObjects();
        BStatic::Tracer = nullptr;
        kernel::SetPrompts(nullptr);
    }

    // Sets the board, rights and en passant square from a bare FEN text.
    void Load(const std::string& fen) {
        // A failed ASSERT returns from Load alone, before the board or line is touched, and the
        // calling test runs on. The side to move in the text is not kept, which is why Fen takes
        // it as an argument.
        cfen f;
        f.Let_FENString(fen);
        ASSERT_EQ(f.Get_ErrorText(), "") << fen;
        board->Let_BoardImage(f.Get_B64Board());
        line.Flags = f.Get_CastlingFlags().empty() ? "-" : f.Get_CastlingFlags();
        line.EP = f.Get_EPSquare().empty() ? "-" : f.Get_EPSquare();
    }
    // The first four FEN fields of the line: board, side, rights, en passant square.
    std::string Fen(int32_t sideToMove) {
        cfen f;
        f.Let_B64Board(BStatic::BoardArrayToImage(board->Get_BoardArray()));
        return f.Get_FENBoard() + (sideToMove == 1 ? " w " : " b ") + line.Flags + " " + line.EP;
    }
    std::string Board() { return BStatic::BoardArrayToImage(board->Get_BoardArray()); }
    csquare& Sq(const std::string& name) { return *board->Get_ANSquare(name); }

    // The order matters: members are destroyed from the last one up, so the line lets go of its
    // board before the tracer given to that board ends, and the tracer ends before the record it
    // reports to.
    AbendCount abends;
    kernel::ScriptedPrompts prompts;
    common::cdebug tracer;
    std::shared_ptr<PlayGame> game = std::make_shared<PlayGame>();
    PlayLine line;
    // Borrowed from line.Board, which owns the object; it does not follow if the line is given
    // another board.
    CBoard* board = nullptr;
};

} // namespace chess::movetest
