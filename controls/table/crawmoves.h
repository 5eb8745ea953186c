// The viewer's raw move list: the move list of one viewer line without editing. It writes
// its cells into the game's off-screen grid; the viewer's show grid reads its rows and
// cells. Filled while a game loads: AddRecord, InsertVariation, SetResult, MoveLast. The
// engine is a public base so that the reader reaches its loading members (ipgnmovelist)
// through the chess model's list; the viewer calls none of its editing members.
#pragma once

#include "controls/table/cmovelist.h"

#include <memory>

namespace table {

class crawmoves : public CMovelist {
public:
    crawmoves() : CMovelist(true) {}

    // Public members (type library order).
    using CMovelist::LastGridCol;
    using CMovelist::LastGridRow;
    using CMovelist::PGNMove;
    using CMovelist::SelectMove;
    void InsertVariation(bool bAsThreat) { insert_variation(bAsThreat); }
    using CMovelist::MoveCell;
    using CMovelist::SelectCell;

    // Members of the viewer's own classes.
    void Initialize(imlline& line) { CMovelist::Initialize(line); }
    using CMovelist::ClearMovelist;
    using CMovelist::FreeObjects;
    using CMovelist::Get_Gameline;
    using CMovelist::Get_GridRows;
    using CMovelist::InitFirstRow;
    using CMovelist::Let_GridRows;
    using CMovelist::RestoreGrid;
    using CMovelist::SaveTopRow;
    using CMovelist::UpdateGrid;
    std::string Get_Module() const override { return "crawmoves"; }
    using CMovelist::MoveRows;
    // The record itself is kept (the list and the variation's spawn cell hold it).
    int32_t AddRecord(const std::shared_ptr<chess::CMoveDetail>& move) {
        return move ? add_record(*move, move) : 1;
    }
    using CMovelist::CurrentCol;
    using CMovelist::CurrentRow;
    using CMovelist::Get_LastMoveCell;
    using CMovelist::Get_LastMoveColorAndNumber;
    using CMovelist::Get_LastMoveNumber;
    using CMovelist::Get_PlyCount;
    using CMovelist::Get_Result;
    using CMovelist::Get_SavedTopRow;
    using CMovelist::Get_SelectedCell;
    using CMovelist::MoveLast;
    using CMovelist::SetResult;
    int32_t Get_LastMoveRow() const { return last_move_row_; }
    std::shared_ptr<chess::CMoveDetail> Get_LastMoveDetail() const { return last_move_detail_; }

    // The list as a chess model's line holds it (cgameline's raw move list), and back.
    static std::shared_ptr<chess::imovelist> AsModelList(const std::shared_ptr<crawmoves>& raw) {
        return raw;
    }
    static crawmoves* Of(chess::imovelist* list) { return dynamic_cast<crawmoves*>(list); }

private:
    friend class CMovelist;
};

} // namespace table
