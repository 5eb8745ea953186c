// What the move lists use of the game line that owns them and of that line's game: keys,
// first move, back line, board, comment, the grid the list paints, the comment box, the
// game's lines and the events to the host. The game and its lines implement these (through
// a thin adapter in the control); tests script them.
#pragma once

#include "chess/boardarray.h"
#include "chess/bstatic.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace chess {
class CMoveDetail;
class igame;
} // namespace chess
namespace ui {
class FlexGridModel;
}

namespace table {

class CMovelist;
class crawmoves;
class imlface;
class imlgame;

// A game line (cgameline) as its move list sees it. Lines are owned by their game; the
// list keeps plain pointers and never outlives the game.
class imlline {
public:
    virtual ~imlline() = default;

    virtual imlgame* Get_Game() = 0;
    virtual bool Get_IsMain() = 0;
    // "MAIN" for the main line, four digits for a variation.
    virtual std::string Get_GamelineKey() = 0;
    virtual int32_t Get_FirstMoveNumber() = 0;
    virtual void Let_FirstMoveNumber(int32_t number) = 0;
    // enumWBColor: 1 White, 2 Black.
    virtual int32_t Get_FirstMoveColor() = 0;
    virtual void Let_FirstMoveColor(int32_t color) = 0;
    virtual bool Get_IsThreat() = 0;
    virtual void Let_IsThreat(bool threat) = 0;
    // The line this one branches from; nullptr for the main line.
    virtual imlline* Get_BackLine() = 0;
    virtual void Let_BackLine(imlline* line) = 0;
    // Get_BackLine, and whether Get_GamelineKey would give key: a line may find and tell them
    // without its getters where they are not traced.
    virtual imlline* FindBackLine() { return Get_BackLine(); }
    virtual bool IsKeyed(const std::string& key) { return Get_GamelineKey() == key; }

    // The line's board: position, castling rights, en passant square, lock, highlights.
    virtual void Let_BoardImage(const std::string& image) = 0;
    // The same position as a board array (65 codes), without the text of an image.
    virtual void Let_BoardArray(std::span<const int32_t> board) {
        Let_BoardImage(
            chess::BStatic::BoardArrayToImage(chess::BoardArray(board.begin(), board.end())));
    }
    // What the line's board has been through: its array writes and its men's changes, known
    // where the board is untraced.
    struct BoardStamp {
        uint64_t sets = 0, version = 0;
        bool known = false;
        bool operator==(const BoardStamp&) const = default;
    };
    virtual BoardStamp Get_BoardStamp() { return {}; }
    // True when the line's board holds that position already (false when it cannot tell).
    virtual bool HoldsBoard(std::span<const int32_t>) { return false; }
    // Under an untraced load, where the line's board can take a record's stored position
    // without its entries made: left alone if it holds it already, else set to it as
    // Let_BoardArray sets it; true then (false, nothing done, elsewhere).
    virtual bool ShowStoredBoard(const chess::BoardStore&) { return false; }
    // True while the line's board, having just played the move, hands its record to the list:
    // the board holds the position after it (false when it cannot tell).
    virtual bool HandsOver(const chess::CMoveDetail&) { return false; }
    virtual void Let_CastlingFlags(const std::string& flags) = 0;
    virtual void Let_EPSquare(const std::string& square) = 0;
    virtual std::string Get_StartingBoard() = 0;
    virtual bool Get_BoardLocked() = 0;
    virtual void Let_BoardLocked(bool locked) = 0;
    // True when the line's board is unlocked and an unlock would trace nothing (false when
    // it cannot tell).
    virtual bool HoldsUnlockedBoard() { return false; }
    // Clears every highlight, then marks the two squares unless from is empty.
    virtual void HighlightMoveSquares(const std::string& from, const std::string& to) = 0;

    // The comment before the line's first move.
    virtual std::string Get_Comment() = 0;
    virtual void Let_Comment(const std::string& comment) = 0;

    // The line's own list: the editor's move list, or in the viewer the raw move list.
    virtual CMovelist* Get_MoveList() { return nullptr; }
    virtual crawmoves* Get_RawMoveList() { return nullptr; }
};

// The game (CGame) and its control face, as the move lists see them.
class imlgame {
public:
    virtual ~imlgame() = default;

    virtual imlline* Get_CurrentGameLine() = 0;
    virtual bool Get_PGNLoading() = 0;
    virtual bool Get_AlwaysOnTop() = 0;
    // The grid the lists paint: the control's move grid, or the viewer's off-screen grid.
    virtual ui::FlexGridModel* Get_MoveGrid() = 0;
    // The board table's HighlightMoves switch.
    virtual bool Get_HighlightMoves() = 0;
    // True while the control's display updates are off: the move grid is left as it is.
    virtual bool Get_DisplayOff() { return false; }
    // The game as the move records know it (Let_Game of a new record); may be empty.
    virtual std::shared_ptr<chess::igame> Get_RecordGame() = 0;

    // The comment box: its stored text, its edit flag, and the text it shows.
    virtual std::string Get_CommentBoxText() = 0;
    virtual void Let_CommentBoxText(const std::string& text) = 0;
    virtual bool Get_CommentChanged() = 0;
    virtual void Let_CommentChanged(bool changed) = 0;
    // The face those comment box calls reach, where the game tells it (nullptr: make them).
    virtual imlface* Get_Face() { return nullptr; }
    // Under a load, Get_Face in face and true; unheard: whether Let_Changed tells no one of
    // a change meanwhile (it may be left out). Not loading: false.
    virtual bool LoadingFace(imlface*& face, bool& unheard) {
        if (!Get_PGNLoading()) return false;
        face = Get_Face();
        unheard = false;
        return true;
    }

    // The "Result" tag and the main line's result cell.
    virtual void Let_Result(const std::string& result) = 0;
    virtual void Let_Changed(bool changed) = 0;

    // Lines.
    virtual std::string Get_UniqueKey() = 0;
    virtual imlline* GamelineKeyToObject(const std::string& key) = 0;
    virtual imlline* CreateGameLine(const std::string& key) = 0;
    // Empties the line's list (deleting its nested lines), frees and removes the line.
    virtual void DeleteGameLine(imlline* line) = 0;
    // True while the game drops all its lines at once (its clear): DeleteGameLine leaves
    // each line to go with the others.
    virtual bool Get_DroppingLines() { return false; }
    // Makes the line current and shows it; show False for the viewer's raw lists.
    virtual void SelectGameLineByObject(imlline* line, bool show) = 0;

    // Raises MoveSelected to the host.
    virtual void MoveSelectChange(int32_t& row, int32_t& col) = 0;
    // Whether MoveSelected reaches a handler of the host's.
    virtual bool Get_MoveSelectedHeard() { return true; }
    // True while the main line is shown after a load whose home cell's selection follows at
    // once, unheard and untraced.
    virtual bool Get_HomeSelectionFollows() { return false; }
    // True from the end of a load that shows the main line next, its home cell's selection
    // writing the comment box anew.
    virtual bool Get_MainShownNext() { return false; }
    // True while a load runs whose end shows every line again, setting each line's board.
    virtual bool Get_LinesShownAfterLoad() { return false; }
    // The opinion dialog: the text typed (at most 5 characters) or, when cancelled, the
    // text given, cut to 5 characters.
    virtual std::string GetOpinionString(const std::string& opinion, bool alwaysOnTop) = 0;
};

} // namespace table

namespace table {

// What the move lists use of the control face: the move grid, the comment box and the
// board table's highlight switch. The link to the chess model's game takes them from the
// game's table root (ctbl) itself, unless the root or the control implements this.
class imlface {
public:
    virtual ~imlface() = default;
    virtual ui::FlexGridModel* Get_MoveGrid() = 0;
    virtual bool Get_HighlightMoves() = 0;
    virtual bool Get_DisplayOff() { return false; }
    virtual std::string Get_CommentBoxText() = 0;
    virtual void Let_CommentBoxText(const std::string& text) = 0;
    virtual bool Get_CommentChanged() = 0;
    virtual void Let_CommentChanged(bool changed) = 0;
};

// The editor control's opinion dialog (fopinion.GetOpinionString): the text typed, at most
// 5 characters, or when cancelled the text given, cut to 5 characters.
class imlopinion {
public:
    virtual ~imlopinion() = default;
    virtual std::string GetOpinionString(const std::string& opinion, bool alwaysOnTop) = 0;
};

} // namespace table
