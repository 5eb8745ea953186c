// What the loader needs of a line's move list and of the game's progress object beyond the
// chess model's interfaces. The control's move list and progress object implement these
// beside chess::imovelist and chess::iprogress; a list or progress object without them is
// passed over (no spawn cell, no progress drawn).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace chess {
class CMoveDetail;
class cgameline;
class imovecell;
class imovelist;
class iprogress;
} // namespace chess

namespace pgn {

class ipgnmovelist {
public:
    virtual ~ipgnmovelist() = default;
    // Opens a spawn cell showing "???" at the list's current move cell, for a variation or
    // a threat line; the next AddRecord fills it.
    virtual void InsertVariation() = 0;
    virtual void InsertThreat() = 0;
    // Both steps of a variation's start at once, where the list can take them so: the spawn
    // opened (as above) and the variation's first move entered into it (as TakeRecord, its
    // answer in added). line: the variation's line where the caller knows it (else the
    // record's key names it). False: nothing was done, the caller takes the two steps.
    virtual bool OpenVariationAtOnce(bool /*threat*/,
                                     const std::shared_ptr<chess::CMoveDetail>& /*first*/,
                                     chess::cgameline* /*line*/, int32_t& /*added*/) {
        return false;
    }
    // "W" or "B" and the number of the move that would follow the last one (the line's
    // first move when the list is empty).
    virtual std::string Get_LastMoveColorAndNumber() = 0;
};

class ipgnmovecell {
public:
    virtual ~ipgnmovecell() = default;
    virtual void Let_CellType(int32_t type) = 0;
    // The viewer's number cells: bold and the text colour (0x00BBGGRR).
    virtual void Let_Bold(bool) {}
    virtual void Let_TextColor(int32_t) {}
};

class ipgnprogress {
public:
    virtual ~ipgnprogress() = default;
    // Step i of n.
    virtual void ShowProgress(int32_t i, int32_t n) = 0;
    virtual void Hide() = 0;
    // The load that showed progress has ended.
    virtual void LoadEnded() {}
};

namespace hooks {
// False when the list cannot open a spawn.
bool InsertSpawn(chess::imovelist* list, bool threat);
// The list's side that opens spawns, nullptr for a list that cannot.
ipgnmovelist* SpawnSide(chess::imovelist* list);
// Opens a spawn on a list whose spawn side is known (SpawnSide(&list)) and enters the
// variation's first move into it, into the variation's line where known; false when the list
// does not take the move.
bool OpenVariation(chess::imovelist& list, ipgnmovelist& spawns, bool threat,
                   const std::shared_ptr<chess::CMoveDetail>& first,
                   chess::cgameline* line = nullptr);
// Empty when the list cannot tell.
std::string LastMoveColorAndNumber(chess::imovelist* list);
void SetCellType(chess::imovecell* cell, int32_t type);
// Bold in dark red (emphasised) or plain black.
void EmphasiseCell(chess::imovecell* cell, bool emphasised);
void HideProgress(chess::iprogress* progress);
void ProgressLoadEnded(chess::iprogress* progress);
} // namespace hooks

} // namespace pgn
