#include "controls/table/cmovelistlink.h"
#include "controls/table/loadingface.h"

#include "controls/table/cmovelist.h"
#include "controls/table/crawmoves.h"

#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "common/cdebug.h"
#include "common/sametext.h"
#include "grid/flexgrid.h"

#include <algorithm>
#include <typeinfo>

namespace table {

namespace {

// The list as the editor's move list: an exact CMovelist without a search of its bases.
CMovelist* as_movelist(chess::imovelist* list) {
    if (list && typeid(*list) == typeid(CMovelist)) return static_cast<CMovelist*>(list);
    return dynamic_cast<CMovelist*>(list);
}

// The face the casts found last: the game's binding, tables and control it was found for;
// root, where the face is that of the tables' own root (each link keeps its own over it).
struct FoundFace {
    uint64_t binding = 0;
    chess::igametables* tables = nullptr;
    chess::igamecontrol* control = nullptr;
    imlface* face = nullptr;
    ctbl* root = nullptr;
};
FoundFace& found_face() {
    static FoundFace found;
    return found;
}

} // namespace

clinelink* clinelink::Of(chess::cgameline* line) {
    if (!line) return nullptr;
    CMovelist* own = nullptr;
    if (!line->Get_IsViewer() && !line->Tracer().Tracing()) {
        // The editor's line holds its records in its move list: read without a share of it.
        own = as_movelist(line->Records());
    } else {
        std::shared_ptr<chess::imovelist> list = line->Get_MoveList();
        own = as_movelist(list.get());
        // A viewer line's own list is its show grid: the link is that of its raw list.
        if (!own) own = dynamic_cast<CMovelist*>(line->Get_RawMoveList().get());
    }
    if (!own) return nullptr;
    // The list's own link is the usual one.
    imlline* bound = own->Get_Gameline();
    return bound && bound == own->Get_Link() ? own->Get_Link() : dynamic_cast<clinelink*>(bound);
}

clinelink* clinelink::OwnKeyed(chess::cgameline* line, const std::string& key) {
    CMovelist* own = line ? as_movelist(line->Records()) : nullptr;
    if (!own || line->Tracer().Tracing() || !common::SameKey(line->GamelineKey(), key))
        return nullptr;
    imlline* bound = own->Get_Gameline();
    return bound && bound == own->Get_Link() ? own->Get_Link() : nullptr;
}

bool clinelink::MakeCurrentUnshown() {
    // The line's own list is the one showing it would repaint.
    chess::CGame* g = game_.Peek();
    return g && line_ && line_->Records() == static_cast<chess::imovelist*>(&list_) &&
           g->MakeCurrentUnshown(*line_);
}

crawmoves* clinelink::Get_RawMoveList() {
    return crawmoves::Of(&list_);
}

bool clinelink::Get_IsMain() {
    return line_->Get_IsMain();
}
std::string clinelink::Get_GamelineKey() {
    return line_->Get_GamelineKey();
}
int32_t clinelink::Get_FirstMoveNumber() {
    return line_->Get_FirstMoveNumber();
}
void clinelink::Let_FirstMoveNumber(int32_t number) {
    line_->Let_FirstMoveNumber(number);
}
int32_t clinelink::Get_FirstMoveColor() {
    return line_->Get_FirstMoveColor();
}
void clinelink::Let_FirstMoveColor(int32_t color) {
    line_->Let_FirstMoveColor(color);
}
bool clinelink::Get_IsThreat() {
    return line_->Get_IsThreat();
}
void clinelink::Let_IsThreat(bool threat) {
    line_->Let_IsThreat(threat);
}

imlline* clinelink::Get_BackLine() {
    return Of(line_->Get_BackLine().get());
}

bool clinelink::IsKeyed(const std::string& key) {
    // The key in place unless the line's getters are traced.
    return line_->Tracer().Tracing() ? imlline::IsKeyed(key)
                                     : common::SameKey(line_->GamelineKey(), key);
}

imlline* clinelink::FindBackLine() {
    // Untraced, the game's line of the back line's key, found in place.
    chess::CGame* game = game_.Peek();
    if (!game || line_->Tracer().Tracing() || game->Tracer().Tracing()) return Get_BackLine();
    const std::string& key = line_->BackLineKey();
    return key.empty() ? nullptr : Of(game->LineOfKey(key));
}

void clinelink::Let_BackLine(imlline* line) {
    auto* link = line && typeid(*line) == typeid(clinelink) ? static_cast<clinelink*>(line)
                                                            : dynamic_cast<clinelink*>(line);
    // Untraced, a back line the game holds at its place is found by its key: it gives that key
    // without the look-up.
    if (link && !line_->Tracer().Tracing()) {
        chess::CGame* game = game_.Peek();
        chess::cgameline& back = link->Line();
        if (game && !game->Tracer().Tracing() && !back.Tracer().Tracing() &&
            game->HoldsLine(back)) {
            line_->TakeBackLineKey(back.GamelineKey());
            return;
        }
    }
    std::shared_ptr<chess::CGame> game = line_->Get_CGame();
    if (!link || !game) {
        line_->Let_BackLine(nullptr);
        return;
    }
    // The key read in place unless the line's getters are traced.
    chess::cgameline& back = link->Line();
    line_->Let_BackLine(game->GamelineKeyToLine(back.Tracer().Tracing() ? back.Get_GamelineKey()
                                                                        : back.GamelineKey()));
}

void clinelink::Let_BoardImage(const std::string& image) {
    line_->Let_BoardImage(image);
}
void clinelink::Let_BoardArray(std::span<const int32_t> board) {
    // What the image would hold, without the text; a board array that is not whole goes
    // the image's way (which refuses it).
    if (board.size() < chess::kBoardArraySize) {
        line_->Let_BoardImage(
            chess::BStatic::BoardArrayToImage(chess::BoardArray(board.begin(), board.end())));
        return;
    }
    // Untraced under a load (which draws no captured men) the board takes them as they stand.
    chess::CBoard* b = line_->Board();
    if (b && !line_->Tracer().Tracing() && game_.Get_PGNLoading()) {
        b->Let_BoardArray(board);
        return;
    }
    line_->Let_BoardArray(board);
}
bool clinelink::HoldsBoard(std::span<const int32_t> board) {
    // A traced board tells nothing: its setter is to be seen in the trace.
    chess::CBoard* b = line_->Board();
    return b && !b->Tracer().Tracing() && std::ranges::equal(b->ManCodes(), board);
}
bool clinelink::ShowStoredBoard(const chess::BoardStore& men) {
    // Where Let_BoardArray sets the board itself.
    chess::CBoard* b = line_->Board();
    return b && !line_->Tracer().Tracing() && game_.Get_PGNLoading() && b->ShowStoredMen(men);
}
imlline::BoardStamp clinelink::Get_BoardStamp() {
    chess::CBoard* b = line_->Board();
    if (!b || b->Tracer().Tracing()) return {};
    return {b->ArraySets(), b->Facts().Version(), true};
}
bool clinelink::HoldsUnlockedBoard() {
    if (line_->Tracer().Tracing()) return false;
    chess::CBoard* b = line_->Board();
    return b && !b->Tracer().Tracing() && !b->Get_Locked();
}
bool clinelink::HandsOver(const chess::CMoveDetail& move) {
    chess::CBoard* b = line_->Board();
    return b && !b->Tracer().Tracing() && line_->HandsOver(move);
}
void clinelink::Let_CastlingFlags(const std::string& flags) {
    line_->Let_CastlingFlags(flags);
}
void clinelink::Let_EPSquare(const std::string& square) {
    line_->Let_EPSquare(square);
}
std::string clinelink::Get_StartingBoard() {
    return line_->Get_StartingBoard();
}

bool clinelink::Get_BoardLocked() {
    std::shared_ptr<chess::CBoard> board = line_->Get_Board();
    return board && board->Get_Locked();
}

void clinelink::Let_BoardLocked(bool locked) {
    // The line's board as its getter gives it, unless traced.
    if (line_->Tracer().Tracing()) {
        if (std::shared_ptr<chess::CBoard> board = line_->Get_Board()) board->Let_Locked(locked);
    } else if (chess::CBoard* board = line_->Board()) {
        board->Let_Locked(locked);
    }
}

void clinelink::HighlightMoveSquares(const std::string& from, const std::string& to) {
    if (std::shared_ptr<chess::CBoard> board = line_->Get_Board())
        board->HighlightMoveSquares(from, to);
}

std::string clinelink::Get_Comment() {
    return line_->Get_Comment();
}
void clinelink::Let_Comment(const std::string& comment) {
    // Untraced, a comment emptied again is left as it is.
    if (comment.empty() && line_->Comment().empty() && !line_->Tracer().Tracing()) return;
    line_->Let_Comment(comment);
}

cgamelink::cgamelink(chess::cgameline& line) : line_(&line) {}
cgamelink::~cgamelink() = default;

void cgamelink::Rebind(chess::cgameline* line) {
    // The same line again in the same game (a list its line kept): what the link found of the
    // game holds while the game's tables and control do.
    if (line && line == line_ && game_ptr_ && !game_.expired() && line->LiveGame() == game_ptr_ &&
        (!face_known_ || face_binding_ == game_ptr_->Binding()))
        return;
    line_ = line;
    game_.reset();
    game_ptr_ = nullptr;
    table_face_.Let_Root(nullptr);
    face_known_ = false;
    face_tables_ = nullptr;
    face_control_ = nullptr;
    face_ = nullptr;
}

std::shared_ptr<chess::CGame> cgamelink::game() {
    // A line keeps the game it was set up in: asked of the line until it has one.
    if (std::shared_ptr<chess::CGame> g = game_.lock()) return g;
    std::shared_ptr<chess::CGame> g = line_->Get_CGame();
    game_ = g;
    game_ptr_ = g.get();
    return g;
}

imlface* cgamelink::face() {
    chess::CGame* g = peek();
    if (!g) return nullptr;
    const bool traced = g->Tracer().Tracing();
    chess::igametables* tables = traced ? g->Get_Tables() : g->Tables();
    chess::igamecontrol* control = traced ? g->Get_quillpad() : g->Control();
    // Found once for the tables and control the game has.
    if (face_known_ && tables == face_tables_ && control == face_control_) return face_;
    face_known_ = true;
    face_binding_ = g->Binding();
    face_tables_ = tables;
    face_control_ = control;
    face_ = nullptr;
    const bool shortcut = !traced && CMovelist::Get_LoadShortcuts();
    if (shortcut) {
        // The tables or the control found as the face under the same binding of the game.
        const FoundFace& found = found_face();
        if (found.binding == g->Binding() && found.tables == tables && found.control == control)
            return face_ = found.root ? root_face(found.root) : found.face;
        if (imlface* f = face_of_main_line(*g, tables, control)) return face_ = f;
    }
    ctbl* root = nullptr;
    if (auto* f = dynamic_cast<imlface*>(tables))
        face_ = f;
    else if (auto* f = dynamic_cast<imlface*>(control))
        face_ = f;
    else if ((root = dynamic_cast<ctbl*>(tables)))
        face_ = root_face(root);
    if (shortcut)
        found_face() = FoundFace{g->Binding(), tables, control, root ? nullptr : face_, root};
    return face_;
}

imlface* cgamelink::SharedFace(chess::igametables* tables, chess::igamecontrol* control) const {
    if (!face_known_ || tables != face_tables_ || control != face_control_) return nullptr;
    return face_ == &table_face_ ? nullptr : face_;
}

imlface* cgamelink::root_face(ctbl* root) {
    table_face_.Let_Root(root);
    return &table_face_;
}

imlface* cgamelink::face_of_main_line(chess::CGame& game, chess::igametables* tables,
                                      chess::igamecontrol* control) {
    std::shared_ptr<chess::cgameline> main = game.Get_GameLine(1);
    const clinelink* link = clinelink::Of(main.get());
    if (!link || &link->GameLink() == this) return nullptr;
    return link->GameLink().SharedFace(tables, control);
}

imlline* cgamelink::Get_CurrentGameLine() {
    chess::CGame* g = peek();
    if (!g) return nullptr;
    return clinelink::Of(g->Tracer().Tracing() ? g->Get_CurrentGameLine().get() : g->CurrentLine());
}

bool cgamelink::Get_PGNLoading() {
    chess::CGame* g = peek();
    if (!g) return false;
    return g->Tracer().Tracing() ? g->Get_PGNLoading() : g->PGNLoading();
}

bool cgamelink::LoadingFace(imlface*& found, bool& unheard) {
    return loading_face(found, unheard);
}

bool cgamelink::Get_AlwaysOnTop() {
    chess::CGame* g = peek();
    return g && g->Get_AlwaysOnTop();
}

ui::FlexGridModel* cgamelink::Get_MoveGrid() {
    // The viewer's raw lists write into the game's off-screen grid.
    chess::CGame* g = peek();
    if (auto* soft = g ? dynamic_cast<ui::FlexGridModel*>(g->Get_RawMoveList().get()) : nullptr)
        return soft;
    imlface* f = face();
    return f ? f->Get_MoveGrid() : nullptr;
}

bool cgamelink::Get_HighlightMoves() {
    imlface* f = face();
    return f && f->Get_HighlightMoves();
}

bool cgamelink::Get_DisplayOff() {
    imlface* f = face();
    return f && f->Get_DisplayOff();
}

std::shared_ptr<chess::igame> cgamelink::Get_RecordGame() {
    return game();
}

std::string cgamelink::Get_CommentBoxText() {
    imlface* f = face();
    return f ? f->Get_CommentBoxText() : std::string();
}

void cgamelink::Let_CommentBoxText(const std::string& text) {
    if (imlface* f = face()) f->Let_CommentBoxText(text);
}

bool cgamelink::Get_CommentChanged() {
    imlface* f = face();
    return f && f->Get_CommentChanged();
}

void cgamelink::Let_CommentChanged(bool changed) {
    if (imlface* f = face()) f->Let_CommentChanged(changed);
}

void cgamelink::Let_Result(const std::string& result) {
    if (std::shared_ptr<chess::CGame> g = game()) g->Let_Result(result);
}

void cgamelink::Let_Changed(bool changed) {
    // Under a load the game tells its control nothing: unless traced, it is not asked.
    if (chess::CGame* g = peek(); g && g->PGNLoading() && !g->Tracer().Tracing()) return;
    if (std::shared_ptr<chess::CGame> g = game()) g->Let_Changed(changed);
}

std::string cgamelink::Get_UniqueKey() {
    chess::CGame* g = peek();
    return g ? g->Get_UniqueKey() : std::string();
}

imlline* cgamelink::GamelineKeyToObject(const std::string& key) {
    chess::CGame* g = peek();
    return g ? clinelink::Of(g->LineOfKey(key)) : nullptr;
}

imlline* cgamelink::CreateGameLine(const std::string& key) {
    std::shared_ptr<chess::CGame> g = game();
    return g ? clinelink::Of(g->CreateGameLine(key).get()) : nullptr;
}

bool cgamelink::Get_DroppingLines() {
    const chess::CGame* p = peek();
    return p && p->DroppingLines();
}

void cgamelink::DeleteGameLine(imlline* line) {
    // A line deleted while the game drops them all goes with the others: it is not looked up.
    if (Get_DroppingLines()) return;
    std::shared_ptr<chess::CGame> g = game();
    if (g && line) g->DeleteGameLine(g->GamelineKeyToLine(line->Get_GamelineKey()));
}

void cgamelink::SelectGameLineByObject(imlline* line, bool) {
    std::shared_ptr<chess::CGame> g = game();
    if (!g || !line) return;
    // An untraced load names a line of its own by its index, without a look-up by key.
    if (auto* link = dynamic_cast<clinelink*>(line);
        link && !g->Tracer().Tracing() && g->Get_PGNLoading()) {
        chess::cgameline& own = link->Line();
        const int32_t at = own.Tracer().Tracing() ? 0 : own.Get_Index();
        if (at >= 1 && at <= g->Get_GameLines())
            if (std::shared_ptr<chess::cgameline> l = g->Get_GameLine(at); l.get() == &own) {
                g->SelectGameLineByObject(l);
                return;
            }
    }
    g->SelectGameLineByObject(g->GamelineKeyToLine(line->Get_GamelineKey()));
}

void cgamelink::MoveSelectChange(int32_t& row, int32_t& col) {
    if (std::shared_ptr<chess::CGame> g = game()) g->MoveSelectChange(row, col);
}

bool cgamelink::Get_MoveSelectedHeard() {
    chess::CGame* g = peek();
    return g && g->Get_MoveSelectedHeard();
}

bool cgamelink::Get_HomeSelectionFollows() {
    chess::CGame* g = peek();
    return g && g->HomeSelectionFollows();
}

bool cgamelink::Get_MainShownNext() {
    chess::CGame* g = peek();
    return g && g->MainShownNext();
}

bool cgamelink::Get_LinesShownAfterLoad() {
    chess::CGame* g = peek();
    return g && g->LinesShownAfterLoad();
}

std::string cgamelink::GetOpinionString(const std::string& opinion, bool alwaysOnTop) {
    std::shared_ptr<chess::CGame> g = game();
    auto* dialog = g ? dynamic_cast<imlopinion*>(g->Get_quillpad()) : nullptr;
    if (!dialog && g) dialog = dynamic_cast<imlopinion*>(g->Get_Tables());
    return dialog ? dialog->GetOpinionString(opinion, alwaysOnTop) : opinion;
}

} // namespace table
