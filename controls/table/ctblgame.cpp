/*
 * Passes the tables' requests on to the game, and finds the board and move list through the line
 * that is current at the time of the call. Nothing is cached here, so a change of line counts from
 * the next call.
 */
#include "controls/table/ctblgame.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/igamecontrol.h"
#include "chess/imovelist.h"

namespace table {

int32_t ctblgame::Get_GameMode() {
    return game_.Get_GameMode();
}
int32_t ctblgame::Get_Orientation() {
    return game_.Get_Orientation();
}
void ctblgame::Let_Orientation(int32_t orientation) {
    game_.Let_Orientation(orientation);
}
bool ctblgame::Get_PGNLoading() {
    return game_.Get_PGNLoading();
}
void ctblgame::Let_Changed(bool changed) {
    game_.Let_Changed(changed);
}

itblcontrol* ctblgame::Get_AXControl() {
    return dynamic_cast<itblcontrol*>(game_.Get_quillpad());
}

// The plain pointer owns nothing, so it must not be kept past the life of the line's board.
chess::CBoard* ctblgame::Get_CurrentBoard() {
    std::shared_ptr<chess::cgameline> line = game_.Get_CurrentGameLine();
    return line ? line->Get_Board().get() : nullptr;
}

void ctblgame::HighlightCurrentMove() {
    std::shared_ptr<chess::cgameline> line = game_.Get_CurrentGameLine();
    std::shared_ptr<chess::imovelist> list = line ? line->Get_MoveList() : nullptr;
    // A null list casts to null, so no line, no list and a list without this interface all do
    // nothing.
    if (auto* marks = dynamic_cast<itblmovelist*>(list.get())) marks->HighlightCurrentMove();
}

void ctblgame::RestoreGrid() {
    std::shared_ptr<chess::cgameline> line = game_.Get_CurrentGameLine();
    std::shared_ptr<chess::imovelist> list = line ? line->Get_MoveList() : nullptr;
    if (list) list->RestoreGrid();
}

} // namespace table
