/*
 * Reaches the loader's extra operations on move lists, cells and progress objects by casting at
 * run time from the chess interfaces to the ipgn ones. A null pointer or an object without the
 * extra side gives false, null, an empty string or no action. For variations, SpawnSide finds the
 * side and OpenVariation then works on it without another cast.
 */
#include "pgn/pgnhooks.h"

#include "chess/imovelist.h"
#include "chess/ipgnfile.h"

#include <cstddef>
#include <typeinfo>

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

ipgnmovelist* SpawnSide(chess::imovelist* list) {
    // typeid below would throw std::bad_typeid on a null pointer.
    if (!list) return nullptr;
    // Every list of one class holds its spawn side at the same place in it: the cast is made
    // again only for a list of another class than the one before.
    struct Cast {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        // Remembers a failed cast too; offset cannot tell, since 0 is also a valid distance.
        bool side = false;
    };
    // One per thread, so no lock is needed; the null type makes a thread's first call do the cast.
    thread_local Cast last;
    const std::type_info& type = typeid(*list);
    if (last.type != &type) {
        ipgnmovelist* side = dynamic_cast<ipgnmovelist*>(list);
        last.type = &type;
        last.side = side != nullptr;
        last.offset = side ? reinterpret_cast<char*>(side) - reinterpret_cast<char*>(list) : 0;
        return side;
    }
    return last.side ? reinterpret_cast<ipgnmovelist*>(reinterpret_cast<char*>(list) + last.offset)
                     : nullptr;
}

bool OpenVariation(chess::imovelist& list, ipgnmovelist& spawns, bool threat,
                   const std::shared_ptr<chess::CMoveDetail>& first, chess::cgameline* line) {
    // Starting at 1 means a list that returns true without setting added counts as not taking the
    // move.
    if (int32_t added = 1; spawns.OpenVariationAtOnce(threat, first, line, added))
        return added == 0;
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
        // In 0x00BBGGRR order 192 is 0x000000C0: red 192, green and blue 0.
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
