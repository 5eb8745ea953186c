#include "pgn/pgnhooks.h"

#include "chess/imovelist.h"
#include "chess/ipgnfile.h"

namespace pgn::hooks {

namespace {
void insert_spawn(ipgnmovelist& list, bool threat) {
    if (threat)
        list.InsertThreat();
    else
        list.InsertVariation();
}
} // namespace

bool InsertSpawn(chess::imovelist* list, bool threat) {
    auto* l = dynamic_cast<ipgnmovelist*>(list);
    if (!l) return false;
    insert_spawn(*l, threat);
    return true;
}

bool OpenVariation(chess::imovelist* list, bool threat,
                   const std::shared_ptr<chess::CMoveDetail>& first) {
    ipgnmovelist* l = SpawnSide(list);
    return l && OpenVariation(*list, *l, threat, first);
}

ipgnmovelist* SpawnSide(chess::imovelist* list) {
    return dynamic_cast<ipgnmovelist*>(list);
}

bool OpenVariation(chess::imovelist& list, ipgnmovelist& spawns, bool threat,
                   const std::shared_ptr<chess::CMoveDetail>& first) {
    if (int32_t added = 1; spawns.OpenVariationAtOnce(threat, first, added)) return added == 0;
    // The list is known to take the spawn already.
    insert_spawn(spawns, threat);
    return list.TakeRecord(first) == 0;
}

std::string LastMoveColorAndNumber(chess::imovelist* list) {
    auto* l = dynamic_cast<ipgnmovelist*>(list);
    return l ? l->Get_LastMoveColorAndNumber() : std::string();
}

void SetCellType(chess::imovecell* cell, int32_t type) {
    if (auto* c = dynamic_cast<ipgnmovecell*>(cell)) c->Let_CellType(type);
}

void EmphasiseCell(chess::imovecell* cell, bool emphasised) {
    if (auto* c = dynamic_cast<ipgnmovecell*>(cell)) {
        c->Let_Bold(emphasised);
        c->Let_TextColor(emphasised ? 192 : 0);
    }
}

void HideProgress(chess::iprogress* progress) {
    if (auto* p = dynamic_cast<ipgnprogress*>(progress)) p->Hide();
}

void ProgressLoadEnded(chess::iprogress* progress) {
    if (auto* p = dynamic_cast<ipgnprogress*>(progress)) p->LoadEnded();
}

} // namespace pgn::hooks
