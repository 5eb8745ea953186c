// A control face for the tables' tests: the constituent controls as the editor control
// designs them, bound to a table root the way the control binds them, and a scripted game
// (with one line whose board draws on the square labels) and control.
#pragma once

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/igame.h"
#include "chess/igamecontrol.h"
#include "chess/igameline.h"
#include "chess/testing/startline.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "controls/table/ctblsquare.h"
#include "controls/table/itblgame.h"
#include "grid/flexgrid.h"
#include "ui/app.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

#include <memory>
#include <string>

namespace tabletest {

// Twips per pixel across. The value is set by InitStatic in Face's constructor, so a test should
// have a face before it converts lengths with it.
inline float Px() {
    return chess::BStatic::TwipsPerPixelX;
}
inline float PxY() {
    return chess::BStatic::TwipsPerPixelY;
}

// Registers the suite's chess font once; true when "Chess Cases" can be used.
inline bool ChessCasesAvailable() {
    // The static initialiser runs on the first call only, so the font file is added once per
    // process. The name is looked up again on return, because adding a file does not prove that it
    // holds a font called "Chess Cases".
    static bool added = ui::AddFontFile(ORVANTA_FONT_FILE) > 0 || ui::FontExists("Chess Cases");
    return added && ui::FontExists("Chess Cases");
}

// The chess model's view of the game and its one line, whose board draws on the labels.
class ModelLine : public chess::igame,
                  public chess::testing::StartLine,
                  public std::enable_shared_from_this<ModelLine> {
public:
    bool Get_PGNLoading() override { return false; }
    bool Get_AlwaysOnTop() override { return false; }
    chess::ichesscontrol* Get_AXControl() override { return nullptr; }
    chess::itbl* Get_tbl() override { return tbl; }
    // No key leads to a line here; the one scripted line is reached through Game::line.
    std::shared_ptr<chess::igameline> GamelineKeyToObject(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<chess::CBoard> Get_Board() override { return board; }
    // shared_from_this needs an object already held by a shared_ptr, so a ModelLine must be made
    // with make_shared, as Game does, and never on the stack.
    std::shared_ptr<chess::igame> Get_Game() override { return shared_from_this(); }

    // Not owned. Face sets it before the model's board is set up with this line.
    chess::itbl* tbl = nullptr;
    std::shared_ptr<chess::CBoard> board = std::make_shared<chess::CBoard>();
};

// The game and the control as the tables see them.
class Game : public table::itblgame, public table::itblcontrol {
public:
    int32_t Get_GameMode() override { return mode; }
    int32_t Get_Orientation() override { return orientation; }
    // The value is stored before the table root is told, so a table that asks the game during that
    // call already gets the new orientation. Without a table root only the value changes.
    void Let_Orientation(int32_t o) override {
        orientation = o;
        if (tbl) tbl->Let_Orientation(o);
    }
    bool Get_PGNLoading() override { return loading; }
    // Only changes to true are counted; a reset leaves the counter alone.
    void Let_Changed(bool c) override {
        if (c) ++changedCalls;
    }
    table::itblcontrol* Get_AXControl() override { return this; }
    // Clearing hasLine lets a test play the state without a current line: the tables get null
    // although the line object still exists.
    chess::CBoard* Get_CurrentBoard() override { return hasLine ? line->board.get() : nullptr; }
    void HighlightCurrentMove() override { line->board->HighlightMoveSquares(from, to); }
    void RestoreGrid() override { ++restoreCalls; }

    int32_t Get_ctlWidth() override { return ctlWidth; }
    int32_t Get_ctlHeight() override { return ctlHeight; }
    // Stands in for the control's own sizing: the table picture becomes three pixels larger than
    // its content both ways. At 15 twips a pixel, a content width of 6000 gives 6045. Both kTable
    // and tbl must be set before a layout gets here.
    void ShrinkTable() override {
        kTable->Move(0, 0, tbl->Get_TableWidth() + 3 * ui::Screen().TwipsPerPixelX(),
                     tbl->Get_TableHeight() + 3 * ui::Screen().TwipsPerPixelY());
        ++shrinkCalls;
    }

    table::ctbl* tbl = nullptr;
    ui::PictureBox* kTable = nullptr;
    std::shared_ptr<ModelLine> line = std::make_shared<ModelLine>();
    bool hasLine = true;
    int32_t mode = 2;
    int32_t orientation = 1;
    bool loading = false;
    int32_t ctlWidth = 9000, ctlHeight = 6000;
    int changedCalls = 0, restoreCalls = 0, shrinkCalls = 0;
    // Square names such as "e2" and "e4", set by a test and passed on by HighlightCurrentMove.
    std::string from, to;
};

// The editor control as a CGame sees it, and as its tables see it.
class GameControl : public chess::igamecontrol, public Game {
public:
    std::string Get_ChessFontName() override { return tbl->Get_ChessFont()->Get_Font()->Name(); }
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override { return nullptr; }
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override { return nullptr; }
    bool Get_GameChanged() override { return gameChanged; }
    void Let_GameChanged(bool c) override { gameChanged = c; }
    // Ignores the mode a CGame announces, so the mode the scripted game returns does not follow
    // it.
    void Let_GameMode(int32_t) override {}
    void MoveSelectChange(int32_t&, int32_t&) override {}
    std::shared_ptr<chess::imovelist> NewMovelist() override { return nullptr; }
    using Game::Get_AXControl;
    bool gameChanged = false;
};

// The face: the editor control's constituent controls, bound as the control binds them.
struct Face {
    // withGame: the tables belong to a real CGame instead of the scripted game.
    explicit Face(bool chessCases = false, bool withBox = true, bool withGame = false)
        : own(std::make_unique<table::ctbl>(nullptr, withBox)), tbl(own.get()) {
        ui::StartApp();
        // Has to come before the first use of Px() a few lines down, which reads the values stored
        // here.
        chess::BStatic::InitStatic(ui::Screen().TwipsPerPixelX(), ui::Screen().TwipsPerPixelY());
        form.Move(0, 0, 12000, 8000);
        kTable.SetBorderStyle(0);
        kTable.SetBackColor(ui::RGB(128, 0, 0));
        kBoard.SetBackColor(ui::vbWhite);
        kDivider.SetBorderStyle(0);
        kDivider.Move(0, 0, 5 * Px(), 1000);
        kComment.SetMultiLine(true);
        kBox.SetBackColor(ui::vbWindowBackground);
        // Only the first element of a control array is designed by hand. The others are loaded in
        // bind(), so the design has to be complete by then.
        designSquare(kSquareLabel[1]);
        for (auto* a : {&kRankLabel, &kFileLabel}) {
            ui::Label& l = (*a)[0];
            l.SetAlignment(ui::vbCenter);
            l.SetBackStyle(ui::vbTransparent);
            l.SetFontSize(9.75f);
        }
        kTakenLabel[0].SetFontName("Courier New");
        ui::Label& man = kBoxLabel[0];
        man.SetBorderStyle(1);
        man.SetAlignment(ui::vbCenter);
        man.SetBackColor(ui::vbWindowBackground);
        man.SetForeColor(ui::vbWindowText);
        man.SetFontName("Courier New");
        man.SetFontSize(12);
        man.SetAutoSize(true);
        man.SetDragMode(ui::vbAutomatic);
        kBoxClearLabel.SetBorderStyle(1);
        kBoxClearLabel.SetAlignment(ui::vbCenter);
        kBoxClearLabel.SetCaption("X");
        kBoxClearLabel.SetForeColor(0x0000C0);
        kBoxClearLabel.SetFontName("Courier New");
        kBoxClearLabel.SetFontSize(12);
        kBoxClearLabel.SetFontBold(true);
        kBoxClearLabel.SetAutoSize(true);

        game = std::make_unique<GameControl>();
        // The game, its line and the tables refer to each other by plain pointers, which are set
        // before Initialize hands the game to the tables.
        game->tbl = tbl;
        game->kTable = &kTable;
        game->line->tbl = tbl;
        // With a real game the table root changes owner: own is empty afterwards, and the face
        // goes on through the plain pointer tbl. Otherwise the face keeps it and the scripted game
        // is attached directly.
        if (withGame)
            cgame = chess::CGame::Create(nullptr, std::move(own));
        else
            tbl->Initialize(game.get());
        // Font name and font string go together, since the string says which character of this
        // font draws which man. Without the font both stay at their defaults.
        if (chessCases && ChessCasesAvailable()) {
            tbl->Get_ChessFont()->Get_Font()->SetName("Chess Cases");
            tbl->Get_ChessFont()->Let_FontString("kqrbnplwtvmo");
        }
        bind();
        // The real game is attached only now, when all controls are bound. The early return leaves
        // the scripted line's board without setup, so model() is of no use in a face built with
        // withGame.
        if (withGame) {
            cgame->Initialize(game.get());
            return;
        }
        chess::CBoard& model = *game->line->board;
        // The board learns its line first, because the line leads it to the tables whose labels it
        // draws on.
        model.Setup(game->line.get());
        model.InitControls();
    }

    // The game (and with it its tables and lines) goes while the controls still stand.
    ~Face() { cgame.reset(); }

    static void designSquare(ui::Label& l) {
        l.SetBorderStyle(1);
        l.SetAlignment(ui::vbCenter);
        l.SetDragMode(ui::vbAutomatic);
        l.SetCaption("K");
    }

    // quillpad.init_game_table.
    void bind() {
        tbl->Let_kTable(&kTable);
        tbl->Let_kDivider(&kDivider);
        table::CTblBoard& b = *tbl->Get_TblBoard();
        b.Let_kBoard(&kBoard);
        // Squares count from 1 to 64, a1 first. Element 1 already exists from the array's
        // declaration, so loading starts at 2.
        for (int16_t i = 1; i <= 64; ++i) {
            if (i >= 2) kSquareLabel.Load(i);
            b.Get_TblSquare(i)->Let_kBoardSquare(&kSquareLabel[i]);
        }
        // Rank and file labels count from 0, unlike the squares, and element 0 is the designed
        // one.
        for (int16_t i = 0; i <= 7; ++i) {
            if (i >= 1) {
                kRankLabel.Load(i);
                kFileLabel.Load(i);
            }
            b.Let_kRankLabel(i, &kRankLabel[i]);
            b.Let_kFileLabel(i, &kFileLabel[i]);
        }
        kTakenLabel.Load(1);
        tbl->Get_TblTaken()->Let_kTakenLabel(0, &kTakenLabel[0]);
        tbl->Get_TblTaken()->Let_kTakenLabel(1, &kTakenLabel[1]);
        tbl->Get_TblComments()->Let_kCommentText(&kComment);
        // A table root built without a box returns null here, and then the box's controls stay
        // unbound.
        if (table::CTblBox* box = tbl->Get_TblBox()) {
            box->Let_kBox(&kBox);
            for (int16_t i = 0; i < 12; ++i) {
                if (i > 0) kBoxLabel.Load(i);
                box->Let_kBoxSquare(i, &kBoxLabel[i]);
            }
            box->Let_kClearSquare(&kBoxClearLabel);
        }
        tbl->Get_TblGrid()->Let_kMoveGrid(&kMoveGrid);
        // The divider is given to the table root and to the grid; both hold the same control.
        tbl->Get_TblGrid()->Let_kDivider(&kDivider);
    }

    // The control's start-up: colours, measuring, first layout.
    void start() {
        // Colours and man sizes are set first and DrawControl comes last, so that the layout works
        // with measured sizes. The box is skipped where there is none.
        table::CTblBoard& b = *tbl->Get_TblBoard();
        b.Let_HighlightColor(0x80FF80);
        b.Let_BoardColor(ui::RGB(128, 0, 0));
        b.Let_LabelColor(ui::RGB(255, 255, 255));
        tbl->Get_TblTaken()->Let_ManSize(14);
        if (table::CTblBox* box = tbl->Get_TblBox()) box->Let_ManSize(18);
        tbl->DrawControl();
    }

    table::CTblBoard& board() { return *tbl->Get_TblBoard(); }
    // The board of the scripted line, not the one of a CGame.
    chess::CBoard& model() { return *game->line->board; }
    ui::Label& square(int i) { return kSquareLabel[int16_t(i)]; }

    std::unique_ptr<table::ctbl> own;
    // Points to the table root whoever owns it, own or cgame.
    table::ctbl* tbl;
    std::unique_ptr<GameControl> game;
    std::shared_ptr<chess::CGame> cgame;
    // The order of the members matters from here on: a control takes its container in its
    // constructor, so the form comes before the pictures on it, and kTable before kBoard and kBox.
    ui::Form form{"fTest"};
    ui::PictureBox kTable{form, "kTable"};
    ui::PictureBox kDivider{form, "kDivider"};
    ui::TextBox kComment{form, "kComment"};
    ui::FlexGrid kMoveGrid{form, "kMoveGrid"};
    ui::PictureBox kBoard{kTable, "kBoard"};
    // This array starts with element 1, to match the squares' numbers; the other arrays start with
    // element 0.
    ui::ControlArray<ui::Label> kSquareLabel{kBoard, "kSquareLabel", {1}};
    ui::ControlArray<ui::Label> kRankLabel{kBoard, "kRankLabel"};
    ui::ControlArray<ui::Label> kFileLabel{kBoard, "kFileLabel"};
    ui::ControlArray<ui::Label> kTakenLabel{kTable, "kTakenLabel"};
    ui::PictureBox kBox{kTable, "kBox"};
    ui::ControlArray<ui::Label> kBoxLabel{kBox, "kBoxLabel"};
    ui::Label kBoxClearLabel{kBox, "kBoxClearLabel"};
};

} // namespace tabletest
