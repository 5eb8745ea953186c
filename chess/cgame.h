// The game of one editor control: its registry of game lines (the main line "MAIN" and the
// variation and threat lines "0001".."9999"), the current line, the load and save entry
// points, tags, result, lock, game mode and board access. The control makes one with
// CGame::Create, then calls Initialize with itself. Hosts reach the public members; the
// control's own classes use the internal ones.
//
// Every member runs under the control's error convention: an error is reported through the
// trace writer and the member gives its default result; none throws.
#pragma once

#include "chess/bstatic.h"
#include "chess/gamelink.h"
#include "chess/igame.h"
#include "chess/ipgnfile.h"
#include "chess/linekeyindex.h"
#include "chess/pgnwork.h"
#include "common/cdebug.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace common {
class cdebug;
}

namespace chess {

class CBoard;
class cgameline;
class igamecontrol;
class igametables;
class imovelist;
class isoftgrid;

enum enumGameMode : int32_t {
    pqxgmBoardOnly = 0,
    pqxgmSetup = 1,
    pqxgmPlay = 2,
};

enum enumMoveMode : int32_t {
    mmDrag = 0,
    mmClick = 1,
};

// The highest line number a key can hold.
inline constexpr int32_t kMaxLineNumber = 9999;

// The key of variation line n: "0001" to "9999"; empty outside 1 to 9999 (no key repeats).
std::string LineKey(int32_t n);

class CGame : public igame, public std::enable_shared_from_this<CGame> {
public:
    // tracer: the control's trace writer (nullptr: the process-wide one). tables: the table
    // root the game owns (nullptr: a game without display). softGrid: the viewer's off-screen
    // grid, which the raw move lists of its lines share.
    static std::shared_ptr<CGame> Create(common::cdebug* tracer = nullptr,
                                         std::unique_ptr<igametables> tables = nullptr,
                                         std::shared_ptr<isoftgrid> softGrid = nullptr);
    ~CGame() override;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // Public members, in their interface order.
    bool Get_AlwaysOnTop() override;
    void Let_AlwaysOnTop(bool onTop);
    std::string VariationBuffer(int32_t lVariationIndex);
    std::shared_ptr<ipgnerror> Get_PGNError();
    bool Get_CanSaveFromMove();
    bool Get_FastLoad();
    void Let_FastLoad(bool fastLoad);
    std::any Get_ProgressControl();
    void Let_ProgressControl(const std::any& box);
    void CancelPGNLoad();
    std::string Get_PGNErrorText();
    int32_t Get_PGNFileType();
    bool Get_AllowLoadRetry();
    void Let_AllowLoadRetry(bool allow);
    void SetColorToMove(int32_t eColorToMove);
    std::shared_ptr<CBoard> Get_Board();
    std::string Get_TagValue(const std::string& szTagName);
    void Let_TagValue(const std::string& szTagName, const std::string& value);
    std::string Get_Result();
    void Let_Result(const std::string& result);
    void ShowPGNTags(bool bAllowEdit);
    std::string Get_AppName();
    void Let_AppName(const std::string& name);
    std::shared_ptr<imovelist> Get_MoveList();
    void SetBoardClear();
    bool Get_Locked();
    void Let_Locked(bool locked);
    bool Get_Changed();
    // Untraced, the count is read in place.
    int32_t Get_GameLines() {
        return Tracer().Tracing() ? traced_game_lines() : static_cast<int32_t>(lines_.size()) - 1;
    }
    void SelectGameLine(int32_t lIndex);
    int32_t Get_CurrentLineIndex();
    int32_t Get_GameMode();
    // The same, untraced.
    int32_t GameMode() const { return game_mode_; }
    void Let_GameMode(int32_t eGameMode);
    // A load asked for while one runs is refused with lrLoadCancelled; so are saves (1) and
    // GetSaveBuffer (no text) while a load runs.
    int32_t LoadPGNFile(const std::string& szPGNFile);
    int32_t LoadPGNFromBuffer(const std::string& szPGNBuffer);
    int32_t SavePGNFile(const std::string& szPGNFile, int32_t eSaveFormat = pqxpfExport);
    int32_t SaveFromMove(const std::string& szPGNFile, int32_t lRow, int32_t lCol,
                         int32_t eSaveFormat = pqxpfExport);
    // Whether a save to the file would replace a version that another program wrote after
    // this game was loaded from it or saved to it (the save then writes nothing, errno
    // ESTALE); AcceptDiskChange lets the next save replace it.
    bool Get_ChangedOnDisk(const std::string& szPGNFile);
    void AcceptDiskChange();
    int32_t GetSaveBuffer(std::string& szGameBuffer, int32_t lRow, int32_t lCol, bool bResetChanged,
                          int32_t eSaveFormat = pqxpfExport);
    std::string Get_BoardImage();
    // At least 64 characters; a shorter image is refused and the board keeps its men.
    void Let_BoardImage(const std::string& image);
    void ClearGame();
    int32_t MakeANMove(const std::string& szSourceSquare, const std::string& szTargetSquare);
    void DeletePrevious(int32_t lRow, int32_t lPrevious);
    void SetStartingPosition();
    void SetBoardImage(const std::string& szBoardImage);
    void NewGame();
    // Viewer only: the selected move of the main line ("W" or "B" and its number) and its
    // selection.
    std::string Get_LastMainMove();
    void SelectMainMove(const std::string& szWBMove);

    // Registry (internal). In the viewer (its control's Get_IsViewer) lines carry their
    // position, keys are counted without seeding, and a variation opens at its home cell.
    bool Get_IsViewer() const { return viewer_; }
    std::shared_ptr<isoftgrid> Get_RawMoveList() const { return soft_grid_; }
    // A new variation key; empty (and an error reported) once "9999" has been handed out.
    std::string Get_UniqueKey();
    std::shared_ptr<igameline> GamelineKeyToObject(const std::string& key) override;
    std::shared_ptr<cgameline> GamelineKeyToLine(const std::string& key);
    // The same without a reference taken (the line lives while the game holds it); a traced
    // game's lookup goes through GamelineKeyToLine, to be seen in the trace.
    cgameline* LineOfKey(const std::string& key);
    int32_t GamelineKeyToIndex(const std::string& key);
    std::shared_ptr<cgameline> Get_GameLine(int32_t lIndex);
    std::string Get_GamelineKey(int32_t lIndex);
    void SelectGameLineByIndex(int32_t lIndex, bool keepCell = false);
    void SelectGameLineByObject(const std::shared_ptr<cgameline>& line, bool keepCell = false);
    void SelectGameLineByKey(const std::string& key);
    // Makes an editor's line current without showing it, untraced only; false when it could not.
    bool MakeCurrentUnshown(cgameline& line);
    std::shared_ptr<cgameline> Get_CurrentGameLine();
    // The same, untraced and without a reference taken.
    cgameline* CurrentLine() const { return current_game_line_.get(); }
    // Whether the line stands at its own place among the game's lines, read in place.
    bool HoldsLine(cgameline& line) const;
    std::string Get_CurrentKey() const { return current_key_; }
    // Appends a line; nullptr (and an error reported) for a variation key past "9999".
    std::shared_ptr<cgameline> CreateGameLine(const std::string& key);
    // CreateGameLine for the line a load numbers n: "MAIN" for 1, else LineKey(n); untraced,
    // the key is written into the line, not made and checked as a text.
    std::shared_ptr<cgameline> CreateNumberedLine(int32_t n);
    void DeleteGameLine(const std::shared_ptr<cgameline>& line);
    // Whether the game is dropping every line at once (a clear), which takes the lines
    // deleted meanwhile with it.
    bool DroppingLines() const { return dropping_lines_; }
    // Get_Progress without a trace of the call.
    iprogress* Progress() const { return progress_.get(); }
    // A line of the game was given another key.
    void LineKeyChanged() {
        key_index_.Clear();
        keys_in_place_ = false;
    }
    void MoveSelectChange(int32_t& lRow, int32_t& lCol);
    // Whether MoveSelectChange reaches a handler of the control's.
    bool Get_MoveSelectedHeard();
    // While the main line is shown after a load, unheard and untraced: its home cell is
    // selected next.
    bool HomeSelectionFollows() const { return home_follows_; }
    // From the end of a load that shows the main line next: its home cell's selection writes
    // the comment box over whatever the lines' selections before it write.
    bool MainShownNext() const { return main_shown_next_; }
    // While the game's own load reads: once it ends, unless cancelled, each line is shown
    // again at its first move and the main line at its start, which sets every line's board.
    bool LinesShownAfterLoad() const { return lines_shown_after_load_; }
    void ManMoved(const std::string& sourceSquare, const std::string& sourceMan,
                  const std::string& targetSquare, const std::string& targetMan);
    void AddNullMove();
    void Initialize(igamecontrol* control);
    std::string Get_Module() const { return "CGame"; }

    // Internal members of the game's public half.
    std::shared_ptr<iprogress> Get_Progress();
    void Let_Changed(bool bChanged);
    // Untraced, the flag is read in place.
    bool Get_PGNLoading() final { return Tracer().Tracing() ? traced_pgn_loading() : pgn_loading_; }
    void Let_PGNLoading(bool bLoading);
    // The load or save the game's PGN side runs; its file object's reader joins the load.
    PGNWork& Get_PGNWork() { return pgn_work_; }
    std::string Get_Copyright();
    std::shared_ptr<ipgnfile> Get_PGNFile();
    itbl* Get_tbl() override;
    igametables* Get_Tables();
    // The tables and the control in place, read without the tracer.
    igametables* Tables() const { return tbl_.get(); }
    igamecontrol* Control() const { return control_; }
    // A number no other game and no other Initialize of this game has: the tables and the
    // control stay the same while it does.
    uint64_t Binding() const { return binding_; }
    bool PGNLoading() const { return pgn_loading_; }
    // The link the records of the game's lines share, made when first asked for.
    const GameLink& RecordLink() {
        if (!record_link_.Live()) record_link_ = GameLink(weak_from_this());
        return record_link_;
    }
    ichesscontrol* Get_AXControl() override;
    common::cdebug* Get_Tracer() override { return &Tracer(); }
    igamecontrol* Get_quillpad();
    std::string Get_Man(const BStatic::SquareValue& vSquare);
    void Let_Man(const BStatic::SquareValue& vSquare, const std::string& szMan);
    int32_t Get_ManColor(const BStatic::SquareValue& vSquare);
    int32_t Get_Orientation();
    void Let_Orientation(int32_t eOrientation);
    int32_t Get_AbstractionType();
    void Let_AbstractionType(int32_t eAbstractionType);
    int32_t Get_MoveMode();
    void Let_MoveMode(int32_t eMoveMode);

    // The boards of the game's lines: a board of a released line that nothing else holds is
    // kept for the next line (a load makes and releases one for every line), which takes it
    // as new and set up for it (CBoard::Setup). recycled, when given, tells whether it is a
    // kept one: such a board holds no man.
    std::shared_ptr<CBoard> TakeBoard(igameline* line, bool* recycled = nullptr);
    void KeepBoard(std::shared_ptr<CBoard> board);

    // The game's tracer, else the control's at Initialize, else the process-wide one.
    common::cdebug& Tracer() { return *resolved_tracer_; }

private:
    // Appends a line from a spare or a new one, its key given by key(line), and initializes
    // it; current: the key the game keeps for its first line (empty: the line's own).
    template <class Key> std::shared_ptr<cgameline> add_line(const std::string& current, Key&& key);
    // Get_PGNLoading and Get_GameLines as a traced game answers them.
    bool traced_pgn_loading();
    int32_t traced_game_lines();
    CGame(common::cdebug* tracer, std::unique_ptr<igametables> tables,
          std::shared_ptr<isoftgrid> softGrid);
    void renumber();
    // DeleteGameLine; cleared: the line's list was cleared just before.
    void delete_line(const std::shared_ptr<cgameline>& line, bool cleared);
    int32_t find_line(const std::string& key);
    int32_t key_in_place(const std::string& key) const;
    // The repaints the lists put off while a load ran.
    void finish_paints();
    // The list of the main line that takes its result: the raw list in the viewer.
    imovelist* result_list();
    ipgntags* tags();
    void hide_grid();
    int32_t load(const std::string* path, const std::string* text);
    void show_first_moves(bool viewer);
    void show_main_line(bool viewer);
    // Drops the labels the clear before a load kept owed, or paints them.
    void settle_kept_labels(bool shown_next);
    int32_t save(const std::string& path, int32_t row, int32_t col, int32_t format);
    void clear_game_body();

    // Registry: slot 0 never holds a line.
    std::vector<std::shared_ptr<cgameline>> lines_{nullptr};
    // Each key's first line in the registry, made on demand; empty once the registry or a
    // key changes.
    LineKeyIndex key_index_;
    int32_t unindexed_finds_ = 0; // look-ups without an index since the last one was made
    // Every line numbered by its place: "MAIN" first, then the keys of their own indexes.
    bool keys_in_place_ = true;
    std::shared_ptr<cgameline> current_game_line_;
    std::string current_key_;
    int32_t key_counter_ = 0;
    std::unique_ptr<igametables> tbl_;
    igamecontrol* control_ = nullptr;
    std::shared_ptr<ipgnfile> pgn_file_;
    std::shared_ptr<iprogress> progress_;

    bool always_on_top_ = false;
    bool fast_load_ = false;
    int32_t game_mode_ = pqxgmBoardOnly;
    bool locked_ = false;
    std::string copyright_;
    std::string app_name_;
    bool pgn_loading_ = false;
    // Set while a load ends that shows its main line anew right after: the lists' repaints
    // put off are left to that.
    bool main_shown_next_ = false;
    bool lines_shown_after_load_ = false;
    bool home_follows_ = false;
    // Set while the clear a load starts with runs: the labels its home selection would paint
    // are kept owed on the main line's board, which the load's end pays or drops.
    bool load_follows_ = false;
    std::weak_ptr<CBoard> kept_labels_;
    bool allow_load_retry_ = false;
    int32_t move_mode_ = mmDrag;
    int32_t orientation_ = pqxwbcWhite;
    PGNWork pgn_work_; // the load or save running (a second one is refused)
    bool viewer_ = false;
    // Set while a clear drops every line at once: a line deleted meanwhile goes with them.
    bool dropping_lines_ = false;
    std::shared_ptr<isoftgrid> soft_grid_;
    common::cdebug* tracer_ = nullptr;
    common::cdebug* resolved_tracer_ = nullptr; // what Tracer gives
    uint64_t binding_ = 0;
    GameLink record_link_;
    std::vector<std::shared_ptr<CBoard>> spare_boards_;
    // Lines a clear parked (cgameline::Park) for the next lines, untraced.
    std::vector<std::shared_ptr<cgameline>> spare_lines_;
    // A line to append: a spare one renewed, else a new one.
    std::shared_ptr<cgameline> new_line();
    // ClearGame's untying of a line the registry held: parked while nothing else holds it.
    void release_line(std::shared_ptr<cgameline>& line);
};

} // namespace chess
