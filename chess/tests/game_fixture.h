// Stand-ins for what a game and its lines are bound to: a control that records its events,
// display tables that record what they are asked, a grid move list that places records as
// the editor's move list does (rows of number, White and Black cells, spawn rows for
// variations), and a tag set. A fixture holds a game bound to them.
#pragma once

#include "chess/cboard.h"
#include "chess/cfen.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "chess/inewgamedialog.h"
#include "common/cdebug.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chess::gametest {

// Collects the tracer's abnormal-end notices in memory, so a test can compare them or require that
// there were none.
struct AbendLog : common::IPGNControlAbend {
    std::vector<std::string> Calls; // "module.routine number description"
    void PGNControlAbend(const std::string& szModule, const std::string& szRoutine, int32_t,
                         int32_t lErrorNumber, const std::string& text) override {
        // The third argument is left out, so two calls that differ only there give the same text.
        Calls.push_back(szModule + "." + szRoutine + " " + std::to_string(lErrorNumber) + " " +
                        text);
    }
};

struct Label : isquarelabel {
    int32_t Index = 0;
    std::string Caption;
    int32_t Back = 0;
    int32_t Get_Index() override { return Index; }
    std::string Get_Caption() override { return Caption; }
    void Let_Caption(const std::string& c) override { Caption = c; }
    int32_t Get_BackColor() override { return Back; }
    void Let_BackColor(int32_t c) override { Back = c; }
};

struct Font : ichessfont {
    // Returns the man's own text as its character, which lets a test tell the men apart without a
    // real chess font.
    std::string Get_FontCharacter(const std::string& man) override { return man; }
};

// Every request the game makes of its tables, as a line of Log.
struct Tables : igametables, igametblboard, itblboard, itblcaptured, itblcomments, itblgrid {
    // Holds the requests whose order matters to a test. Draws are counted instead, and the lock,
    // comment and grid settings keep just their latest value.
    std::vector<std::string> Log;
    // Sized 65 so that square numbers 1 to 64 index it directly; entry 0 is not handed out by
    // Get_BoardSquare.
    std::array<Label, 65> Labels;
    Font ChessFont;
    // Starts as something other than empty, so a comment that was cleared can be told from one
    // that was never set.
    std::string Comment = "?";
    bool GridVisible = true, DividerVisible = true, GridRedraw = true, BoardVisible = true;
    bool GameLocked = false, CommentLocked = false, ShowGrid = false, ShowBox = false;
    int Draws = 0, CapturedDraws = 0;
    // Null until the game initializes its tables. It does not own the game.
    CGame* Bound = nullptr;

    Tables() {
        for (int i = 0; i < 65; ++i)
            Labels[i].Index = i;
    }
    void note(const std::string& s) { Log.push_back(s); }
    // igametables
    void Initialize(CGame& game) override { Bound = &game; }
    // One object plays every table role, so the getters return this and all requests reach the
    // same Log. The pointers are good only as long as this object lives.
    igametblboard* Get_GameTblBoard() override { return this; }
    itblcaptured* Get_TblTaken() override { return this; }
    itblcomments* Get_TblComments() override { return this; }
    itblgrid* Get_TblGrid() override { return this; }
    void DrawControl() override { ++Draws; }
    void Let_ShowMoveGrid(bool s) override {
        ShowGrid = s;
        note(s ? "ShowMoveGrid" : "HideMoveGrid");
    }
    void Let_ShowChessBox(bool s) override {
        ShowBox = s;
        note(s ? "ShowChessBox" : "HideChessBox");
    }
    void Let_Orientation(int32_t o) override { note("Orientation " + std::to_string(o)); }
    itblboard* Get_TblBoard() override { return this; }
    ichessfont* Get_ChessFont() override { return &ChessFont; }
    // boards
    isquarelabel* Get_BoardSquare(int32_t square) override {
        // Squares outside 1 to 64 give null instead of reading past the labels.
        return square >= 1 && square <= 64 ? &Labels[square] : nullptr;
    }
    void Let_LineLocked(bool l) override { note(l ? "LineLocked" : "LineUnlocked"); }
    int32_t Get_HighlightColor() override { return 0xFF; }
    void Let_GameLocked(bool l) override { GameLocked = l; }
    void Let_BoardVisible(bool v) override {
        BoardVisible = v;
        note(v ? "BoardShown" : "BoardHidden");
    }
    // captured men, comments, grid
    void DrawCapturedMen(CBoard&) override { ++CapturedDraws; }
    void Clear() override { note("CapturedCleared"); }
    void Let_Comment(const std::string& c) override { Comment = c; }
    void Let_CommentLocked(bool l) override { CommentLocked = l; }
    void Let_MoveGridVisible(bool v) override { GridVisible = v; }
    void Let_DividerVisible(bool v) override { DividerVisible = v; }
    void Let_MoveGridRedraw(bool r) override { GridRedraw = r; }
    void Let_MoveGridRow(int32_t r) override { note("MoveGridRow " + std::to_string(r)); }
};

// A default Cell is empty and has no move, so assigning Cell() clears a slot. Copying a cell
// shares its move detail with the copy.
struct Cell : imovecell {
    int32_t Type = ctEmpty;
    std::string Txt;
    std::shared_ptr<CMoveDetail> Md;
    int32_t CellType() override { return Type; }
    std::string Text() override { return Txt; }
    void Let_Text(const std::string& t) override { Txt = t; }
    std::shared_ptr<CMoveDetail> MoveDetail() override { return Md; }
};

// The grid model of one line, placing records as the editor's move list does.
class GridList : public imovelist {
public:
    // Row 0 is the header. In the other rows column 0 is the number, 1 White and 2 Black, so a
    // move's colour is also its column.
    std::vector<std::array<Cell, 3>> Rows;
    int32_t SelRow = 0, SelCol = 0;
    // Colour of the last move placed, 1 or 2, and 0 while the list has none.
    int32_t LastColor = 0;
    // Number the next move will carry. It goes up after a Black move, so both halves of a move
    // share it.
    int32_t NextNumber = 1;
    int Restores = 0, TopRowSaves = 0, Flushes = 0;
    bool ThrowOnAdd = false;     // AddRecord raises an error
    std::function<void()> OnAdd; // run instead of the placed record's selection
    cgameline* Line = nullptr;

    void Initialize(cgameline& line) override {
        // The line must be set before the header is built, because the corner text depends on
        // whether the line is the main one.
        Line = &line;
        header();
    }
    // Releases each move's own references before the rows go. Line is null afterwards, so the list
    // must be initialized again before moves are added.
    void FreeObjects() override {
        for (auto& row : Rows)
            for (auto& c : row)
                if (c.Md) c.Md->FreeObjects();
        Rows.clear();
        Line = nullptr;
    }
    // Deletes the lines that hang from this one before their spawn cells vanish, since the key in
    // the cell is what leads to the line. The header is then rebuilt and the list is empty.
    void ClearMovelist() override {
        std::shared_ptr<CGame> game = Line ? Line->Get_CGame() : nullptr;
        for (auto& row : Rows)
            for (auto& c : row)
                if (c.Type == ctSpawn && c.Md && !c.Md->Get_VaryLineKey().empty()) {
                    if (game)
                        game->DeleteGameLine(game->GamelineKeyToLine(c.Md->Get_VaryLineKey()));
                    // With the key emptied, the cell no longer refers to a line that has been
                    // deleted.
                    c.Md->Let_VaryLineKey("");
                }
        header();
    }
    void RestoreGrid() override { ++Restores; }
    void SaveTopRow() override { ++TopRowSaves; }
    // Drops all rows but the header and opens the first numbered one. A line that starts with
    // Black's move 12 gets "12.", "..." and a free Black cell.
    void InitFirstRow() override {
        Rows.resize(1);
        NextNumber = Line->Get_FirstMoveNumber();
        Rows.push_back(row(number_text(NextNumber)));
        if (Line->Get_FirstMoveColor() == 2) dots(Rows[1][1]);
    }
    // Returns 0 when the move is placed and 1 when it is refused because the other side is to
    // move. A refused move leaves the rows as they were.
    int32_t AddRecord(CMoveDetail& record) override {
        // Raised before anything is touched, so a test can check how the caller copes with a
        // failed add.
        if (ThrowOnAdd) kernel::Raise(5, "GridList", "AddRecord refused");
        std::shared_ptr<CMoveDetail> copy = record.CopyObject();
        const int32_t color = copy->Get_MoveColor();
        // The first record must match the line's starting colour; after that 3 - LastColor swaps 1
        // and 2. After a White move toMove is 2, so a second White move is refused.
        const int32_t toMove = LastColor == 0 ? Line->Get_FirstMoveColor() : 3 - LastColor;
        if (color != toMove) {
            std::shared_ptr<CGame> game = Line->Get_CGame();
            // The move may already have been made on the board, so the current line goes back to
            // the position before it.
            if (game && game->Get_CurrentGameLine())
                game->Get_CurrentGameLine()->Let_BoardImage(copy->Get_BeforeImage());
            // No message while a PGN file is loading; the caller learns of the refusal from the
            // return value alone.
            if (!game || !game->Get_PGNLoading())
                kernel::MsgBox(std::string(toMove == 1 ? "White" : "Black") + " to move.");
            return 1;
        }
        if (Rows.size() < 2) InitFirstRow();
        auto& last = Rows.back();
        // The last row is open if it carries the number now due. Spawn rows ("---") and unnumbered
        // result rows read as 0, so they do not match a normal move number.
        const bool open = last[0].Type == ctNumber && number_of(last[0].Txt) == NextNumber;
        int32_t r = static_cast<int32_t>(Rows.size()) - 1, c = color;
        if (color == 1) {
            // White uses the last row only when both its cells are free, as in the row
            // InitFirstRow leaves; otherwise a new row is added.
            if (!(open && last[1].Type == ctEmpty && last[2].Type == ctEmpty)) {
                Rows.push_back(row(number_text(NextNumber)));
                ++r;
            }
        } else if (!(open && (last[1].Type == ctMove || last[1].Type == ctDots) &&
                     last[2].Type == ctEmpty)) {
            // Black cannot join White's row, for instance because a spawn row follows it. After
            // "4. Nf3" and a variation, the reply goes in a new row "4." with "..." in the White
            // cell.
            Rows.push_back(row(number_text(NextNumber)));
            dots(Rows.back()[1]);
            ++r;
        }
        Rows[r][c].Type = ctMove;
        Rows[r][c].Md = copy;
        // The number and colour are brought up to date before the selection below, because
        // selecting can call into the game, which may query this list.
        if (color == 2) ++NextNumber;
        LastColor = color;
        if (OnAdd)
            OnAdd();
        else
            SelectCell(r, c);
        if (std::shared_ptr<CGame> game = Line->Get_CGame()) game->Let_Changed(true);
        return 0;
    }
    int32_t Get_LastMoveColor() override { return LastColor; }
    imovecell* MoveCell(int32_t r, int32_t c) override {
        // Null for a place outside the grid. The pointer leads into Rows, so it must not be kept
        // across a call that adds, inserts or removes rows.
        if (r < 0 || c < 0 || c > 2 || r >= static_cast<int32_t>(Rows.size())) return nullptr;
        return &Rows[r][c];
    }
    int32_t LastGridRow() override { return static_cast<int32_t>(Rows.size()) - 1; }
    // 2 when the last row's Black cell is in use, otherwise 1, also for a list with only its
    // header. The header row must exist, as the last row is read first.
    int32_t LastGridCol() override {
        int32_t t = Rows.back()[2].Type;
        return Rows.size() > 1 && (t == ctMove || t == ctSpawn || t == ctResult) ? 2 : 1;
    }
    int32_t CurrentRow() override { return SelRow; }
    int32_t CurrentCol() override { return SelCol; }
    // Moves the selection and brings the line to the position it stands for. Selecting a number,
    // dots or spawn cell changes the selection but not the board.
    void SelectCell(int32_t r, int32_t c) override {
        SelRow = r;
        SelCol = c;
        imovecell* cell = MoveCell(r, c);
        // The corner cell stands for the position before the first move, or for the starting board
        // when there is no move yet.
        if (r == 0 && c == 0) {
            std::shared_ptr<CMoveDetail> first = first_move();
            Line->Let_BoardImage(first ? first->Get_BeforeImage() : Line->Get_StartingBoard());
        } else if (cell && cell->CellType() == ctMove) {
            std::shared_ptr<CMoveDetail> md = cell->MoveDetail();
            // Board, en passant square and castling flags are all taken from after the move, so
            // the next move played is judged from the position shown.
            Line->Let_BoardImage(md->Get_AfterImage());
            Line->Let_EPSquare(md->Get_EPSquare(mdbaAfter));
            Line->Let_CastlingFlags(md->Get_CastlingFlags(mdbaAfter));
        }
        std::shared_ptr<CGame> game = Line->Get_CGame();
        // The game hears nothing during a PGN load, when each added move selects its own cell.
        if (game && !game->Get_PGNLoading()) game->MoveSelectChange(r, c);
    }
    bool CanDeletePrevious() override {
        std::shared_ptr<CGame> game = Line->Get_CGame();
        imovecell* cell = MoveCell(SelRow, SelCol);
        // The selection must be a move of the main line while that line is current, and not its
        // first move. Details are compared by identity, so an equal move elsewhere does not count
        // as the first.
        return game && Line->Get_IsMain() && Line->Get_IsCurrent() && cell &&
               cell->CellType() == ctMove && first_move() != cell->MoveDetail();
    }
    // Replaces the result shown at the end of the main line; an empty text just removes it.
    // Variations carry no result, so for them nothing happens.
    void SetResult(const std::string& result) override {
        if (!Line->Get_IsMain()) return;
        for (auto& row : Rows)
            for (auto& c : row)
                if (c.Type == ctResult) c = Cell();
        // Removing the old result can leave a row without content. Such rows are dropped, but the
        // header and the first row stay.
        while (Rows.size() > 2 && Rows.back()[1].Type == ctEmpty && Rows.back()[2].Type == ctEmpty)
            Rows.pop_back();
        if (!result.empty()) {
            if (Rows.size() < 2) Rows.push_back(row(""));
            auto& last = Rows.back();
            // Takes the Black cell if White's is used, else the White cell if that is free. After
            // "30. Kg2 Kg7" both are taken, so an unnumbered row is added and its White cell used;
            // the row is fetched again because adding it may move the others.
            Cell& slot = last[2].Type == ctEmpty && last[1].Type != ctEmpty ? last[2]
                         : last[1].Type == ctEmpty                          ? last[1]
                                                   : (Rows.push_back(row("")), Rows.back()[1]);
            slot.Type = ctResult;
            slot.Txt = result;
        }
        if (std::shared_ptr<CGame> game = Line->Get_CGame()) game->Let_Changed(true);
    }
    void FlushComments() override { ++Flushes; }

    // The move list's variation insertion at the move in (r, c): a spawn row after row r
    // (a Black move after a White one moves below it), a new line made current.
    std::shared_ptr<cgameline> InsertVariation(int32_t r, int32_t c, bool threat) {
        std::shared_ptr<CGame> game = Line->Get_CGame();
        std::shared_ptr<CMoveDetail> md = Rows[r][c].Md;
        std::array<Cell, 3> spawn = row("---");
        spawn[c].Type = ctSpawn;
        // A copy carries the variation's key, so the move itself is not marked as a spawn.
        spawn[c].Md = md->CopyObject();
        std::string key = game->Get_UniqueKey();
        // Without a key nothing has been inserted yet, so the grid is unchanged on this return.
        if (key.empty()) return nullptr;
        spawn[c].Md->Let_VaryLineKey(key);
        std::vector<std::array<Cell, 3>> tail;
        // A White move with a reply is split so that the variation stands between them: "5. Bb5
        // a6" becomes "5. Bb5", the spawn row, then "5. ... a6".
        if (c == 1 && Rows[r][2].Type == ctMove) {
            std::array<Cell, 3> black = row(Rows[r][0].Txt);
            dots(black[1]);
            black[2] = Rows[r][2];
            Rows[r][2] = Cell();
            tail.push_back(black);
        }
        Rows.insert(Rows.begin() + r + 1, spawn);
        // The split-off reply goes below the spawn row, which was inserted first and sits at r +
        // 1.
        Rows.insert(Rows.begin() + r + 2, tail.begin(), tail.end());
        std::shared_ptr<cgameline> v = game->CreateGameLine(key);
        if (!v) return nullptr;
        v->Let_IsThreat(threat);
        v->Let_FirstMoveColor(c);
        // A threat begins one move later than the move it hangs from: at move 7 a variation starts
        // at 7 and a threat at 8.
        v->Let_FirstMoveNumber(number_of(Rows[r][0].Txt) + (threat ? 1 : 0));
        v->Let_BackLine(game->GamelineKeyToLine(Line->Get_GamelineKey()));
        // The variation starts from the position before the move, with the castling and en passant
        // rights of that moment.
        v->Let_BoardImage(md->Get_BeforeImage());
        v->Let_CastlingFlags(md->Get_CastlingFlags(mdbaBefore));
        v->Let_EPSquare(md->Get_EPSquare(mdbaBefore));
        // The cast holds because Control::NewMovelist makes every list a GridList.
        auto* first = static_cast<GridList*>(v->Get_IsViewer() ? v->Get_RawMoveList().get()
                                                               : v->Get_MoveList().get());
        // Reads the line's first colour and number, so both must be set by now.
        first->InitFirstRow();
        game->SelectGameLineByObject(v);
        return v;
    }

    // atoi stops at the first character that is not a digit: "12." gives 12, while "---" and an
    // empty text give 0.
    static int32_t number_of(const std::string& t) { return std::atoi(t.c_str()); }

private:
    static std::string number_text(int32_t n) { return std::to_string(n) + "."; }
    static void dots(Cell& c) {
        c.Type = ctDots;
        c.Txt = "...";
    }
    static std::array<Cell, 3> row(const std::string& number) {
        std::array<Cell, 3> r;
        r[0].Type = ctNumber;
        r[0].Txt = number;
        return r;
    }
    // Leaves NextNumber alone; InitFirstRow sets it from the line once the first row is needed.
    void header() {
        Rows.assign(1, {});
        Rows[0][0].Type = ctHeader;
        Rows[0][0].Txt = Line && Line->Get_IsMain() ? "[Home]" : "[Back]";
        Rows[0][1].Type = ctHeader;
        Rows[0][1].Txt = "White";
        Rows[0][2].Type = ctHeader;
        Rows[0][2].Txt = "Black";
        SelRow = SelCol = 0;
        LastColor = 0;
    }
    // Looks in row 1 only, White's cell before Black's, so a line that opens with "..." yields its
    // Black move. Null when that row holds no move.
    std::shared_ptr<CMoveDetail> first_move() {
        for (int c = 1; c <= 2 && Rows.size() > 1; ++c)
            if (Rows[1][c].Type == ctMove) return Rows[1][c].Md;
        return nullptr;
    }
};

// The New Game dialog, answering with the values given.
struct NewGameDialog : inewgamedialog {
    int32_t Setup = 0, Color = 1, Number = 1, Clock = 0;
    std::string Flags = "KQkq", EP;
    int Shown = 0;
    // Counts the call and leaves the position passed in as it was; the answers come from the
    // fields.
    void Edit(cfen&, bool) override { ++Shown; }
    int32_t Get_BoardSetup() override { return Setup; }
    int32_t Get_ColorToMove() override { return Color; }
    std::string Get_CastlingFlags() override { return Flags; }
    std::string Get_EPSquare() override { return EP; }
    int32_t Get_FirstMoveNumber() override { return Number; }
    int32_t Get_FiftyMoveClock() override { return Clock; }
};

struct Control : igamecontrol {
    bool Changed = false;
    int ChangedEvents = 0;
    std::vector<int32_t> ModeEvents;
    std::vector<std::string> Selections; // "row,col"
    bool HearsSelections = true;         // whether the host has a MoveSelected handler
    common::cdebug* Tracer = nullptr;
    NewGameDialog Dialog; // the values every New Game dialog answers with
    std::shared_ptr<ipgnfile> PGNFile;
    std::string Get_ChessFontName() override { return "Chess Cases"; }
    std::unique_ptr<ipromotedialog> NewPromoteDialog() override { return nullptr; }
    std::unique_ptr<inewgamedialog> NewNewGameDialog() override {
        // Requests are counted on the control's own dialog, because the caller owns the copy made
        // below and any count kept there goes with it.
        ++Dialog.Shown;
        return std::make_unique<NewGameDialog>(Dialog);
    }
    bool Get_GameChanged() override { return Changed; }
    void Let_GameChanged(bool c) override {
        Changed = c;
        // Counts each setting to true, even when it was true already; clearing the flag is no
        // event.
        if (c) ++ChangedEvents;
    }
    void Let_GameMode(int32_t m) override { ModeEvents.push_back(m); }
    // The row and column come by reference and could be changed by a host; here they are recorded
    // and left as they are.
    void MoveSelectChange(int32_t& r, int32_t& c) override {
        Selections.push_back(std::to_string(r) + "," + std::to_string(c));
    }
    bool Get_MoveSelectedHeard() override { return HearsSelections; }
    common::cdebug* Get_Tracer() override { return Tracer; }
    kernel::Encoding Encoding = kernel::Encoding::Utf8;
    kernel::Encoding Get_TextEncoding() override { return Encoding; }
    std::shared_ptr<imovelist> NewMovelist() override { return std::make_shared<GridList>(); }
    std::shared_ptr<ipgnfile> NewPGNFile() override { return PGNFile; }
    std::shared_ptr<iprogress> NewProgress() override { return nullptr; }
};

class GameTest : public ::testing::Test {
protected:
    // Installs the tracer and the scripted prompts globally before the game is created, so its
    // errors and message boxes are recorded from the start.
    GameTest() : tracer(::testing::TempDir()) {
        tracer.SetAbendNotify(&abends);
        kernel::SetPrompts(&prompts);
        BStatic::Tracer = &tracer;
        control.Tracer = &tracer;
        auto t = std::make_unique<Tables>();
        // The game takes ownership in the next step, so this plain pointer is fetched first and is
        // valid only while the game keeps its tables.
        tables = t.get();
        game = CGame::Create(&tracer, std::move(t));
    }
    ~GameTest() override {
        // The game goes first, while the tracer and prompts it may use are still in place. The
        // globals are then cleared because they point into this fixture.
        game.reset();
        BStatic::Tracer = nullptr;
        kernel::SetPrompts(nullptr);
    }
    // Kept apart from construction, so a test can set up the control first or look at a game that
    // is not yet bound.
    void Bind() { game->Initialize(&control); }
    GridList& List(const std::shared_ptr<cgameline>& line) {
        return *static_cast<GridList*>(line->Get_MoveList().get());
    }
    // Plays moves given as "e2e4" (a fifth letter promotes) on the current line.
    void Play(std::initializer_list<const char*> moves) {
        for (const char* m : moves) {
            std::string s = m;
            // "e7e8Q" is split into from "e7", to "e8" and promotion "Q"; without a fifth letter
            // the promotion is empty.
            int32_t r = game->Get_CurrentGameLine()->MovePiece(
                s.substr(0, 2), s.substr(2, 2), s.size() > 4 ? s.substr(4) : "", "", "", 0);
            // A failure here ends Play but not the calling test, which goes on with the moves made
            // so far.
            ASSERT_EQ(r, 0) << s;
        }
    }
    // The move cell holding a SAN text on a line.
    std::pair<int32_t, int32_t> Find(const std::shared_ptr<cgameline>& line,
                                     const std::string& san) {
        GridList& l = List(line);
        // Starts below the header and goes row by row, White before Black, so the first of several
        // equal texts is found.
        for (int32_t r = 1; r < static_cast<int32_t>(l.Rows.size()); ++r)
            for (int32_t c = 1; c <= 2; ++c)
                if (l.Rows[r][c].Type == ctMove && l.Rows[r][c].Md->Get_PGNMove() == san)
                    return {r, c};
        ADD_FAILURE() << "no move " << san;
        return {0, 0};
    }
    std::shared_ptr<cgameline> Main() { return game->Get_GameLine(1); }

    AbendLog abends;
    kernel::ScriptedPrompts prompts;
    common::cdebug tracer;
    Control control;
    Tables* tables = nullptr;
    // Declared last and so destroyed before the members above, which it refers to.
    std::shared_ptr<CGame> game;
};

} // namespace chess::gametest
