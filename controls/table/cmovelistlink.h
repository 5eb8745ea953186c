// The chess model's game line and game as the move list sees them: each editor move list
// owns one link to its cgameline, and through it to the line's CGame. Other lines are reached
// through their own lists' links. The control face (grid, comment box, highlight switch,
// opinion dialog) comes from the game's table root (ctbl) and its control: imlface where the
// root or the control implements it, else the root's own tables; imlopinion of the control.
#pragma once

#include "controls/table/ctblface.h"
#include "controls/table/imovelisthost.h"

#include <memory>

namespace chess {
class CGame;
class cgameline;
class igamecontrol;
class igametables;
} // namespace chess

namespace table {

class CMovelist;

class cgamelink : public imlgame {
public:
    explicit cgamelink(chess::cgameline& line);
    ~cgamelink() override;

    imlline* Get_CurrentGameLine() override;
    bool Get_PGNLoading() override;
    bool Get_AlwaysOnTop() override;
    ui::FlexGridModel* Get_MoveGrid() override;
    bool Get_HighlightMoves() override;
    bool Get_DisplayOff() override;
    std::shared_ptr<chess::igame> Get_RecordGame() override;
    std::string Get_CommentBoxText() override;
    void Let_CommentBoxText(const std::string& text) override;
    bool Get_CommentChanged() override;
    void Let_CommentChanged(bool changed) override;
    imlface* Get_Face() override { return face(); }
    bool LoadingFace(imlface*& face, bool& unheard) override;
    // LoadingFace without the virtual call, for the moves of a quiet load (loadingface.h).
    [[gnu::always_inline]] inline bool loading_face(imlface*& found, bool& unheard);
    void Let_Result(const std::string& result) override;
    void Let_Changed(bool changed) override;
    std::string Get_UniqueKey() override;
    imlline* GamelineKeyToObject(const std::string& key) override;
    imlline* CreateGameLine(const std::string& key) override;
    void DeleteGameLine(imlline* line) override;
    bool Get_DroppingLines() override;
    void SelectGameLineByObject(imlline* line, bool show) override;
    void MoveSelectChange(int32_t& row, int32_t& col) override;
    bool Get_MoveSelectedHeard() override;
    bool Get_HomeSelectionFollows() override;
    bool Get_MainShownNext() override;
    bool Get_LinesShownAfterLoad() override;
    std::string GetOpinionString(const std::string& opinion, bool alwaysOnTop) override;
    // The face this link found for those tables and control, unless it is its own (over a
    // ctbl) or none was found; nullptr then.
    imlface* SharedFace(chess::igametables* tables, chess::igamecontrol* control) const;
    // The line's game without a reference taken; nullptr once it is gone.
    chess::CGame* Peek() { return peek(); }
    // The link of another line (none: of no line yet), as made for it, nothing of the
    // last line's game kept.
    void Rebind(chess::cgameline* line);

private:
    std::shared_ptr<chess::CGame> game();
    // The same for a look that raises no event: no reference taken.
    chess::CGame* peek() {
        if (game_ptr_ && !game_.expired()) return game_ptr_;
        return game().get();
    }
    imlface* face();
    // This link's own face, pointed at the tables' root.
    imlface* root_face(ctbl* root);
    // The face another line's link of the game found for the same tables and control.
    imlface* face_of_main_line(chess::CGame& game, chess::igametables* tables,
                               chess::igamecontrol* control);

    chess::cgameline* line_;
    std::weak_ptr<chess::CGame> game_; // the line's game, once found
    chess::CGame* game_ptr_ = nullptr; // what game_ points to, read only while it lives
    ctblface table_face_;              // over the game's ctbl, when its tables are one
    // The face found for the game's tables and control.
    bool face_known_ = false;
    uint64_t face_binding_ = 0; // the game's binding when the face was found
    chess::igametables* face_tables_ = nullptr;
    chess::igamecontrol* face_control_ = nullptr;
    imlface* face_ = nullptr;
};

class clinelink : public imlline {
public:
    clinelink(chess::cgameline& line, CMovelist& list) : line_(&line), list_(list), game_(line) {}
    // The list's link made another line's (none: of no line yet).
    void Rebind(chess::cgameline* line) {
        line_ = line;
        game_.Rebind(line);
    }

    // The link of a chess model's line: that of its editor move list; nullptr when it has none.
    static clinelink* Of(chess::cgameline* line);
    // The link of an untraced editor line keyed by key, through its own list; nullptr for
    // any other line, which Of and the game's key index find.
    static clinelink* OwnKeyed(chess::cgameline* line, const std::string& key);
    chess::cgameline& Line() { return *line_; }

    imlgame* Get_Game() override { return &game_; }
    const cgamelink& GameLink() const { return game_; }
    cgamelink& GameLink() { return game_; }
    bool Get_IsMain() override;
    std::string Get_GamelineKey() override;
    int32_t Get_FirstMoveNumber() override;
    void Let_FirstMoveNumber(int32_t number) override;
    int32_t Get_FirstMoveColor() override;
    void Let_FirstMoveColor(int32_t color) override;
    bool Get_IsThreat() override;
    void Let_IsThreat(bool threat) override;
    imlline* Get_BackLine() override;
    imlline* FindBackLine() override;
    bool IsKeyed(const std::string& key) override;
    void Let_BackLine(imlline* line) override;
    void Let_BoardImage(const std::string& image) override;
    void Let_BoardArray(std::span<const int32_t> board) override;
    bool HoldsBoard(std::span<const int32_t> board) override;
    bool ShowStoredBoard(const chess::BoardStore& men) override;
    BoardStamp Get_BoardStamp() override;
    bool HandsOver(const chess::CMoveDetail& move) override;
    void Let_CastlingFlags(const std::string& flags) override;
    void Let_EPSquare(const std::string& square) override;
    std::string Get_StartingBoard() override;
    bool Get_BoardLocked() override;
    void Let_BoardLocked(bool locked) override;
    bool HoldsUnlockedBoard() override;
    void HighlightMoveSquares(const std::string& from, const std::string& to) override;
    std::string Get_Comment() override;
    void Let_Comment(const std::string& comment) override;
    CMovelist* Get_MoveList() override { return &list_; }
    // Untraced, the line made current without being shown: its list shows itself.
    bool MakeCurrentUnshown();
    // The viewer's lines: the raw move list this link belongs to.
    crawmoves* Get_RawMoveList() override;

private:
    chess::cgameline* line_;
    CMovelist& list_;
    cgamelink game_;
};

} // namespace table
