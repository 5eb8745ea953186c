// The game: construction and binding, tags and result, the game-changed flag, the game mode,
// the lock, the loading flag, the load and save entry points and board access. The line
// registry is in cgame_lines.cpp.
#include "chess/cgame.h"

#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "common/cdebug.h"
#include "common/sametext.h"
#include "common/scopedvalue.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"

#include <atomic>
#include <cctype>
#include <string_view>
#include <utility>

namespace chess {

namespace {
constexpr const char* kModule = "CGame";

pgnservices& services() {
    static pgnservices s;
    return s;
}

uint64_t next_binding() {
    static std::atomic<uint64_t> bindings{0};
    return ++bindings;
}

// visit on the line's move list: in place, unless traced (where its getter is asked twice).
template <class Visit> void on_move_list(cgameline& line, Visit&& visit) {
    if (line.Tracer().Tracing()) {
        if (line.Get_MoveList()) visit(*line.Get_MoveList());
    } else if (imovelist* list = line.MoveList()) {
        visit(*list);
    }
}
} // namespace

void RegisterPGNServices(pgnservices s) {
    services() = std::move(s);
}
const pgnservices& PGNServices() {
    return services();
}

std::shared_ptr<CGame> CGame::Create(common::cdebug* tracer, std::unique_ptr<igametables> tables,
                                     std::shared_ptr<isoftgrid> softGrid) {
    std::shared_ptr<CGame> game(new CGame(tracer, std::move(tables), std::move(softGrid)));
    common::Guarded(game->Tracer(), kModule, "Class_Initialize", [&] {
        if (game->tbl_) game->tbl_->Initialize(*game);
    });
    return game;
}

CGame::CGame(common::cdebug* tracer, std::unique_ptr<igametables> tables,
             std::shared_ptr<isoftgrid> softGrid)
    : tbl_(std::move(tables)), soft_grid_(std::move(softGrid)), tracer_(tracer),
      resolved_tracer_(tracer ? tracer : &common::cdebug::Fallback()), binding_(next_binding()) {}

// Lines hold links back to the game and the control: they are untied first.
CGame::~CGame() {
    for (auto& line : lines_)
        if (line) line->FreeObjects();
}

void CGame::Initialize(igamecontrol* control) {
    common::Guarded(Tracer(), kModule, "Initialize", [&] {
        control_ = control;
        binding_ = next_binding();
        if (!tracer_ && control) tracer_ = control->Get_Tracer();
        resolved_tracer_ = tracer_ ? tracer_ : &common::cdebug::Fallback();
        spare_boards_.clear();
        spare_lines_.clear();
        viewer_ = control && control->Get_IsViewer();
        for (auto& line : lines_)
            if (line) line->FreeObjects();
        lines_.assign(1, nullptr);
        key_index_.Clear();
        keys_in_place_ = true;
        current_game_line_.reset();
        pgn_file_ = control ? control->NewPGNFile()
                            : (PGNServices().NewPGNFile ? PGNServices().NewPGNFile() : nullptr);
        if (pgn_file_) pgn_file_->Let_Game(this);
        progress_ = control ? control->NewProgress()
                            : (PGNServices().NewProgress ? PGNServices().NewProgress() : nullptr);
        if (progress_) progress_->Let_Game(this);
    });
}

bool CGame::Get_AlwaysOnTop() {
    return common::Guarded(Tracer(), kModule, "Get_AlwaysOnTop", false,
                           [&] { return always_on_top_; });
}
void CGame::Let_AlwaysOnTop(bool onTop) {
    common::Guarded(
        Tracer(), kModule, "Let_AlwaysOnTop", [&] { always_on_top_ = onTop; }, onTop);
}

std::shared_ptr<ipgnerror> CGame::Get_PGNError() {
    return common::Guarded(Tracer(), kModule, "Get_PGNError", std::shared_ptr<ipgnerror>(),
                           [&] { return pgn_file_ ? pgn_file_->Get_PGNError() : nullptr; });
}

bool CGame::Get_CanSaveFromMove() {
    return common::Guarded(Tracer(), kModule, "Get_CanSaveFromMove", false, [&] {
        std::shared_ptr<cgameline> main = Get_GameLine(1);
        if (current_key_ != "MAIN" || !main || !main->Get_MoveList()) return false;
        imovelist& list = *main->Get_MoveList();
        imovecell* cell = list.MoveCell(list.CurrentRow(), list.CurrentCol());
        return cell && cell->CellType() == ctMove;
    });
}

bool CGame::Get_FastLoad() {
    return common::Guarded(Tracer(), kModule, "Get_FastLoad", false, [&]() -> bool {
        fast_load_ = false;
        return fast_load_;
    });
}
void CGame::Let_FastLoad(bool fastLoad) {
    common::Guarded(
        Tracer(), kModule, "Let_FastLoad",
        [&] {
            fast_load_ = fastLoad;
            fast_load_ = false;
        },
        fastLoad);
}

std::any CGame::Get_ProgressControl() {
    return common::Guarded(Tracer(), kModule, "Get_ProgressControl", std::any(),
                           [&] { return progress_ ? progress_->Get_UsrProgress() : std::any(); });
}

void CGame::Let_ProgressControl(const std::any& box) {
    common::Guarded(Tracer(), kModule, "Let_ProgressControl", [&] {
        if (progress_) progress_->Let_UsrProgress(box);
    });
}

void CGame::CancelPGNLoad() {
    common::Guarded(Tracer(), kModule, "CancelPGNLoad", [&] {
        if (pgn_file_) pgn_file_->CancelLoad();
    });
}

std::string CGame::Get_PGNErrorText() {
    return common::Guarded(Tracer(), kModule, "Get_PGNErrorText", std::string(),
                           [&] { return pgn_file_ ? pgn_file_->Get_ErrorText() : std::string(); });
}

int32_t CGame::Get_PGNFileType() {
    return common::Guarded(Tracer(), kModule, "Get_PGNFileType", int32_t{0},
                           [&] { return pgn_file_ ? pgn_file_->Get_FileType() : 0; });
}

bool CGame::Get_AllowLoadRetry() {
    return common::Guarded(Tracer(), kModule, "Get_AllowLoadRetry", false,
                           [&] { return allow_load_retry_; });
}
void CGame::Let_AllowLoadRetry(bool allow) {
    common::Guarded(
        Tracer(), kModule, "Let_AllowLoadRetry", [&] { allow_load_retry_ = allow; }, allow);
}

void CGame::SetColorToMove(int32_t eColorToMove) {
    common::Guarded(
        Tracer(), kModule, "SetColorToMove",
        [&] {
            if (current_game_line_) current_game_line_->Let_FirstMoveColor(eColorToMove);
        },
        eColorToMove);
}

std::shared_ptr<CBoard> CGame::Get_Board() {
    return common::Guarded(Tracer(), kModule, "Get_Board", std::shared_ptr<CBoard>(),
                           [&]() -> std::shared_ptr<CBoard> {
                               return current_game_line_ ? current_game_line_->Get_Board()
                                                         : nullptr;
                           });
}

ipgntags* CGame::tags() {
    return pgn_file_ ? pgn_file_->Get_PGNTags() : nullptr;
}

std::string CGame::Get_TagValue(const std::string& szTagName) {
    return common::Guarded(
        Tracer(), kModule, "Get_TagValue", std::string(),
        [&] { return tags() ? tags()->Get_TagValue(szTagName) : std::string(); }, szTagName);
}

void CGame::Let_TagValue(const std::string& szTagName, const std::string& value) {
    common::Guarded(
        Tracer(), kModule, "Let_TagValue",
        [&] {
            if (tags()) tags()->Let_TagValue(szTagName, value);
        },
        szTagName, value);
}

std::string CGame::Get_Result() {
    return common::Guarded(Tracer(), kModule, "Get_Result", std::string(),
                           [&] { return Get_TagValue("Result"); });
}

void CGame::Let_Result(const std::string& result) {
    common::Guarded(
        Tracer(), kModule, "Let_Result",
        [&] {
            const std::string text = movetext::Trim(result);
            // The viewer shows the result and keeps the tag as it was read.
            if (tags() && !viewer_) tags()->Let_TagValue("Result", text);
            imovelist* list = result_list();
            if (!list) return;
            list->SetResult(text);
            list->SelectCell(list->CurrentRow(), list->CurrentCol());
        },
        result);
}

imovelist* CGame::result_list() {
    std::shared_ptr<cgameline> main = Get_GameLine(1);
    if (!main) return nullptr;
    return viewer_ ? main->Get_RawMoveList().get() : main->Get_MoveList().get();
}

void CGame::ShowPGNTags(bool bAllowEdit) {
    common::Guarded(
        Tracer(), kModule, "ShowPGNTags",
        [&] {
            if (!tags()) return;
            if (locked_ || !bAllowEdit || viewer_) {
                tags()->ViewTags(*this);
                return;
            }
            tags()->EditTags(*this, true);
            if (tags()->Get_Changed()) Let_Changed(true);
        },
        bAllowEdit);
}

std::string CGame::Get_AppName() {
    return common::Guarded(Tracer(), kModule, "Get_AppName", std::string(),
                           [&] { return app_name_; });
}
void CGame::Let_AppName(const std::string& name) {
    common::Guarded(
        Tracer(), kModule, "Let_AppName",
        [&] {
            app_name_ = movetext::Trim(name);
            for (char& c : app_name_)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        },
        name);
}

// The viewer's public move list is the raw one.
std::shared_ptr<imovelist> CGame::Get_MoveList() {
    return common::Guarded(Tracer(), kModule, "Get_MoveList", std::shared_ptr<imovelist>(),
                           [&]() -> std::shared_ptr<imovelist> {
                               if (!current_game_line_) return nullptr;
                               return viewer_ ? current_game_line_->Get_RawMoveList()
                                              : current_game_line_->Get_MoveList();
                           });
}

std::string CGame::Get_LastMainMove() {
    return common::Guarded(Tracer(), kModule, "Get_LastMainMove", std::string(), [&] {
        std::shared_ptr<cgameline> main = Get_GameLine(1);
        auto* view = main ? dynamic_cast<iviewmovelist*>(main->Get_MoveList().get()) : nullptr;
        return view ? view->Get_SelectedMove() : std::string();
    });
}

void CGame::SelectMainMove(const std::string& szWBMove) {
    common::Guarded(
        Tracer(), kModule, "SelectMainMove",
        [&] {
            std::shared_ptr<cgameline> main = Get_GameLine(1);
            auto* view = main ? dynamic_cast<iviewmovelist*>(main->Get_MoveList().get()) : nullptr;
            if (view) view->SelectMove(szWBMove);
        },
        szWBMove);
}

void CGame::SetBoardClear() {
    common::Guarded(Tracer(), kModule, "SetBoardClear", [&] {
        ClearGame();
        if (std::shared_ptr<cgameline> line = CreateGameLine("MAIN")) line->ClearLine();
    });
}

bool CGame::Get_Locked() {
    return common::Guarded(Tracer(), kModule, "Get_Locked", false, [&] { return locked_; });
}

void CGame::Let_Locked(bool locked) {
    common::Guarded(
        Tracer(), kModule, "Let_Locked",
        [&] {
            locked_ = locked;
            if (!tbl_) return;
            if (igametblboard* b = tbl_->Get_GameTblBoard()) b->Let_GameLocked(locked);
            if (itblcomments* c = tbl_->Get_TblComments()) c->Let_CommentLocked(locked);
        },
        locked);
}

bool CGame::Get_Changed() {
    return common::Guarded(Tracer(), kModule, "Get_Changed", false,
                           [&] { return control_ ? control_->Get_GameChanged() : false; });
}

void CGame::Let_Changed(bool bChanged) {
    common::Guarded(
        Tracer(), kModule, "Let_Changed",
        [&] {
            if (!pgn_loading_ && control_) control_->Let_GameChanged(bChanged);
        },
        bChanged);
}

int32_t CGame::Get_GameMode() {
    return common::Guarded(Tracer(), kModule, "Get_GameMode", int32_t{0},
                           [&] { return game_mode_; });
}

void CGame::Let_GameMode(int32_t eGameMode) {
    common::Guarded(
        Tracer(), kModule, "Let_GameMode",
        [&] {
            const bool changed = eGameMode != game_mode_;
            game_mode_ = eGameMode;
            if (game_mode_ == pqxgmSetup) {
                if (tbl_) {
                    tbl_->Let_ShowMoveGrid(false);
                    tbl_->Let_ShowChessBox(true);
                }
            } else if (game_mode_ == pqxgmPlay) {
                if (tbl_) {
                    tbl_->Let_ShowMoveGrid(!pgn_loading_);
                    tbl_->Let_ShowChessBox(false);
                }
                if (std::shared_ptr<cgameline> main = Get_GameLine(1)) main->StartPlay();
            }
            if (tbl_) tbl_->DrawControl();
            if (changed && control_) control_->Let_GameMode(game_mode_);
        },
        eGameMode);
}

int32_t CGame::LoadPGNFile(const std::string& szPGNFile) {
    return common::Guarded(
        Tracer(), kModule, "LoadPGNFile", int32_t{lrNotPGNFile},
        [&] { return load(&szPGNFile, nullptr); }, szPGNFile);
}

// The PGN text itself never goes to the trace.
int32_t CGame::LoadPGNFromBuffer(const std::string& szPGNBuffer) {
    return common::Guarded(Tracer(), kModule, "LoadPGNFromBuffer", int32_t{lrNotPGNFile},
                           [&] { return load(nullptr, &szPGNBuffer); });
}

// A load asked for while one runs (from a window event during its yields) would clear the
// lines the running reader builds: it is refused as cancelled.
int32_t CGame::load(const std::string* path, const std::string* text) {
    PGNWork::Scope work = pgn_work_.Begin(PGNWork::Kind::Load);
    if (!work) return lrLoadCancelled;
    {
        common::ScopedValue<bool> follows(load_follows_, true);
        ClearGame();
    }
    if (tbl_) tbl_->DrawControl();
    int32_t result = lrNotPGNFile;
    if (pgn_file_) {
        pgn_file_->Let_AllowRetry(allow_load_retry_);
        Let_PGNLoading(true);
        pgn_work_.HandOn();
        {
            common::ScopedValue<bool> shown(lines_shown_after_load_, true);
            result = path ? pgn_file_->LoadFromFile(*path) : pgn_file_->LoadFile(*text);
        }
        const bool viewer = pgn_file_->Get_Viewer();
        const bool loaded = result != lrLoadCancelled && Get_GameLines() >= 1;
        settle_kept_labels(loaded);
        for (const std::shared_ptr<cgameline>& line : lines_)
            if (line) on_move_list(*line, [&](imovelist& list) { list.SettleOwedBoard(!loaded); });
        main_shown_next_ = loaded;
        if (loaded) show_first_moves(viewer);
        // A comment the box was owed is written, unless the main line shown next writes the
        // box anew.
        for (const std::shared_ptr<cgameline>& line : lines_)
            if (line)
                for (imovelist* list : {line->Records(), line->MoveList()})
                    if (list) list->SettleOwedComment(!loaded);
        Let_PGNLoading(false);
        main_shown_next_ = false;
        if (loaded) {
            show_main_line(viewer);
            finish_paints();
        }
    }
    settle_kept_labels(false);
    Let_Changed(false);
    return result;
}

// The main line shown next paints every label; without it the clear's paint is due.
void CGame::settle_kept_labels(bool shown_next) {
    if (std::shared_ptr<CBoard> kept = std::exchange(kept_labels_, {}).lock())
        shown_next ? kept->DropKeptLabels() : kept->PayKeptLabels();
}

namespace {
// The list that holds a line's move records: the viewer's raw list, else the move list.
std::shared_ptr<imovelist> record_list(cgameline& line) {
    std::shared_ptr<imovelist> raw = line.Get_RawMoveList();
    return raw ? raw : line.Get_MoveList();
}
} // namespace

// After a load, while it still counts as loading: each variation on its first move (past
// the dots of a line that starts with Black), no square label lit.
void CGame::show_first_moves(bool viewer) {
    const int32_t lines = Get_GameLines();
    // Untraced, a line's key, list and board are read in place.
    const bool traced = Tracer().Tracing();
    imovelist::LoadEndFacts facts;
    static const std::string kNoSquare;
    for (int32_t i = 1; i <= lines; ++i) {
        const std::shared_ptr<cgameline> held_line = traced ? Get_GameLine(i) : nullptr;
        cgameline* line = traced ? held_line.get() : lines_[size_t(i)].get();
        if (!line) continue;
        std::shared_ptr<imovelist> held = traced ? record_list(*line) : nullptr;
        imovelist* list = traced ? held.get() : line->Records();
        if (i > 1 && list &&
            !common::SameKey(traced ? line->Get_GamelineKey() : line->GamelineKey(), "MAIN"))
            list->SelectFirstMoveAtLoadEnd(facts);
        // The viewer shows each line through a list of the rows opened, built anew here.
        if (viewer)
            if (auto* shown = dynamic_cast<iviewmovelist*>(line->Get_MoveList().get()))
                shown->LoadCells();
        // A game without display tables has no square labels to clear.
        CBoard* board = traced ? line->Get_Board().get() : line->Board();
        if (board && tbl_) board->HighlightMoveSquares(kNoSquare, kNoSquare);
    }
}

// Then the main line at its start, in play mode. The viewer selects in the list it shows,
// the editor in its only list. Where no one hears the selections, the board the line's grid
// shows at its selected cell is not painted: the home cell's selection shows over it.
void CGame::show_main_line(bool viewer) {
    std::shared_ptr<CBoard> held;
    if (!viewer_ && tbl_ && !Tracer().Tracing() && !Get_MoveSelectedHeard())
        if (cgameline* main = lines_.size() > 1 ? lines_[1].get() : nullptr)
            held = main->Get_Board();
    {
        CBoard::LabelHold hold(held.get());
        common::ScopedValue<bool> home(home_follows_, held != nullptr);
        SelectGameLineByKey("MAIN");
    }
    if (std::shared_ptr<cgameline> main = Get_GameLine(1))
        if (auto list = viewer && main->Get_MoveList() ? main->Get_MoveList() : record_list(*main))
            list->SelectCell(0, 0);
    if (held) held->PaintOwedLabels();
    Let_GameMode(pqxgmPlay);
}

int32_t CGame::SavePGNFile(const std::string& szPGNFile, int32_t eSaveFormat) {
    return common::Guarded(
        Tracer(), kModule, "SavePGNFile", int32_t{1},
        [&] { return save(szPGNFile, 0, 0, eSaveFormat); }, szPGNFile, eSaveFormat);
}

bool CGame::Get_ChangedOnDisk(const std::string& szPGNFile) {
    return pgn_file_ && pgn_file_->Get_ChangedOnDisk(szPGNFile);
}

void CGame::AcceptDiskChange() {
    if (pgn_file_) pgn_file_->AcceptDiskChange();
}

// Without a line there is no main line to write from.
int32_t CGame::SaveFromMove(const std::string& szPGNFile, int32_t lRow, int32_t lCol,
                            int32_t eSaveFormat) {
    return common::Guarded(
        Tracer(), kModule, "SaveFromMove", int32_t{1},
        [&] { return Get_GameLines() == 0 ? 0 : save(szPGNFile, lRow, lCol, eSaveFormat); },
        szPGNFile, lRow, lCol, eSaveFormat);
}

int32_t CGame::save(const std::string& path, int32_t row, int32_t col, int32_t format) {
    if (!pgn_file_ || pgn_work_.Busy()) return 1;
    int32_t result = pgn_file_->SaveFile(path, row, col, format);
    if (result == 0) Let_Changed(false);
    return result;
}

int32_t CGame::GetSaveBuffer(std::string& szGameBuffer, int32_t lRow, int32_t lCol,
                             bool bResetChanged, int32_t eSaveFormat) {
    return common::Guarded(
        Tracer(), kModule, "GetSaveBuffer", int32_t{0},
        [&] {
            if (Get_GameLines() == 0 || !pgn_file_ || pgn_work_.Busy()) return 0;
            pgn_file_->GetSaveBuffer(szGameBuffer, lRow, lCol, eSaveFormat);
            if (bResetChanged && control_) control_->Let_GameChanged(false);
            return 0;
        },
        lRow, lCol, bResetChanged, eSaveFormat);
}

std::string CGame::Get_BoardImage() {
    return common::Guarded(Tracer(), kModule, "Get_BoardImage", std::string(), [&] {
        return current_game_line_ ? current_game_line_->Get_BoardImage() : std::string();
    });
}

void CGame::Let_BoardImage(const std::string& image) {
    common::Guarded(
        Tracer(), kModule, "Let_BoardImage",
        [&] {
            if (!current_game_line_) return;
            if (image.size() < 64) kernel::Raise(5, kModule, "A board image has 64 characters");
            current_game_line_->Let_BoardImage(image);
            if (tbl_ && current_game_line_->Get_Board())
                if (itblcaptured* t = tbl_->Get_TblTaken())
                    t->DrawCapturedMen(*current_game_line_->Get_Board());
        },
        image);
}

std::shared_ptr<iprogress> CGame::Get_Progress() {
    return common::Guarded(Tracer(), kModule, "Get_Progress", std::shared_ptr<iprogress>(),
                           [&] { return progress_; });
}
bool CGame::traced_pgn_loading() {
    return common::Guarded(Tracer(), kModule, "Get_PGNLoading", false,
                           [&] { return pgn_loading_; });
}

void CGame::Let_PGNLoading(bool bLoading) {
    common::Guarded(
        Tracer(), kModule, "Let_PGNLoading",
        [&] {
            if (!bLoading && !main_shown_next_) finish_paints();
            pgn_loading_ = bLoading;
            if (tbl_)
                if (itblgrid* g = tbl_->Get_TblGrid()) g->Let_MoveGridRedraw(!bLoading);
        },
        bLoading);
}

void CGame::finish_paints() {
    for (const std::shared_ptr<cgameline>& line : lines_)
        if (line) on_move_list(*line, [](imovelist& list) { list.FinishPaint(); });
}

std::string CGame::Get_Copyright() {
    return common::Guarded(Tracer(), kModule, "Get_Copyright", std::string(),
                           [&] { return copyright_; });
}
std::shared_ptr<ipgnfile> CGame::Get_PGNFile() {
    return common::Guarded(Tracer(), kModule, "Get_PGNFile", std::shared_ptr<ipgnfile>(),
                           [&] { return pgn_file_; });
}
itbl* CGame::Get_tbl() {
    return common::Guarded(Tracer(), kModule, "Get_tbl", static_cast<itbl*>(nullptr),
                           [&] { return tbl_.get(); });
}
igametables* CGame::Get_Tables() {
    return common::Guarded(Tracer(), kModule, "Get_Tables", static_cast<igametables*>(nullptr),
                           [&] { return tbl_.get(); });
}
ichesscontrol* CGame::Get_AXControl() {
    return common::Guarded(Tracer(), kModule, "Get_AXControl", static_cast<ichesscontrol*>(nullptr),
                           [&] { return control_; });
}
igamecontrol* CGame::Get_quillpad() {
    return common::Guarded(Tracer(), kModule, "Get_quillpad", static_cast<igamecontrol*>(nullptr),
                           [&] { return control_; });
}

// A square name is trimmed and turned into its number; a name that is no square gives -1,
// which the board reads as off the board.
static BStatic::SquareValue square_number(const BStatic::SquareValue& v) {
    if (auto* name = std::get_if<std::string>(&v))
        return BStatic::ANSquareIndex(movetext::Trim(*name));
    if (auto* d = std::get_if<double>(&v)) return static_cast<int32_t>(*d);
    return v;
}

std::string CGame::Get_Man(const BStatic::SquareValue& vSquare) {
    return common::Guarded(Tracer(), kModule, "Get_Man", std::string(), [&] {
        return current_game_line_ ? current_game_line_->Get_Man(square_number(vSquare))
                                  : std::string();
    });
}

void CGame::Let_Man(const BStatic::SquareValue& vSquare, const std::string& szMan) {
    common::Guarded(
        Tracer(), kModule, "Let_Man",
        [&] {
            if (current_game_line_) current_game_line_->Let_Man(square_number(vSquare), szMan);
        },
        szMan);
}

int32_t CGame::Get_ManColor(const BStatic::SquareValue& vSquare) {
    return common::Guarded(Tracer(), kModule, "Get_ManColor", int32_t{0}, [&] {
        return current_game_line_ ? current_game_line_->Get_ManColor(square_number(vSquare)) : 0;
    });
}

int32_t CGame::Get_Orientation() {
    return common::Guarded(Tracer(), kModule, "Get_Orientation", int32_t{0},
                           [&] { return orientation_; });
}

void CGame::Let_Orientation(int32_t eOrientation) {
    common::Guarded(
        Tracer(), kModule, "Let_Orientation",
        [&] {
            orientation_ = eOrientation;
            if (tbl_) tbl_->Let_Orientation(eOrientation);
        },
        eOrientation);
}

int32_t CGame::Get_AbstractionType() {
    return common::Guarded(Tracer(), kModule, "Get_AbstractionType", int32_t{0}, [&]() -> int32_t {
        return current_game_line_ ? current_game_line_->Get_AbstractionType() : 0;
    });
}
void CGame::Let_AbstractionType(int32_t eAbstractionType) {
    common::Guarded(
        Tracer(), kModule, "Let_AbstractionType",
        [&] {
            if (current_game_line_) current_game_line_->Let_AbstractionType(eAbstractionType);
        },
        eAbstractionType);
}

int32_t CGame::Get_MoveMode() {
    return common::Guarded(Tracer(), kModule, "Get_MoveMode", int32_t{0},
                           [&] { return move_mode_; });
}
void CGame::Let_MoveMode(int32_t eMoveMode) {
    common::Guarded(
        Tracer(), kModule, "Let_MoveMode", [&] { move_mode_ = eMoveMode; }, eMoveMode);
}

} // namespace chess
