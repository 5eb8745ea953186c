// What the game and its lines use of the editor control that hosts them: its game-changed
// flag, its game-mode event, the selected-move event, its trace writer and the makers of
// the objects the control's other subsystems provide (move lists, PGN file and progress).
// The editor control implements it; tests script it.
#pragma once

#include "chess/ichesscontrol.h"
#include "chess/ipgnfile.h"

#include <cstdint>
#include <memory>

namespace common {
class cdebug;
}

namespace chess {

class imovelist;

class igamecontrol : public ichesscontrol {
public:
    // The control's game-changed flag; the let raises GameChanged when it is true.
    virtual bool Get_GameChanged() = 0;
    virtual void Let_GameChanged(bool changed) = 0;
    // The control's GameMode write: raises GameModeChanged with the mode.
    virtual void Let_GameMode(int32_t mode) = 0;
    // Raises MoveSelected with the selected cell.
    virtual void MoveSelectChange(int32_t& row, int32_t& col) = 0;
    // Whether MoveSelected reaches a handler: a selection no one hears may be left out where
    // it repeats the one just made and would show nothing new.
    virtual bool Get_MoveSelectedHeard() { return true; }
    // The control's own trace writer; nullptr: the process-wide one.
    virtual common::cdebug* Get_Tracer() { return nullptr; }
    // The encoding of the document the game belongs to, which text typed into it must fit.
    virtual kernel::Encoding Get_TextEncoding() { return kernel::Encoding::Utf8; }
    // A new move list for a line; nullptr: the line has none.
    virtual std::shared_ptr<imovelist> NewMovelist() = 0;
    // The viewer control: its lines also own a raw move list (NewRawMovelist), and its move
    // lists are iviewmovelist.
    virtual bool Get_IsViewer() { return false; }
    virtual std::shared_ptr<imovelist> NewRawMovelist() { return nullptr; }
    virtual std::shared_ptr<ipgnfile> NewPGNFile() {
        return PGNServices().NewPGNFile ? PGNServices().NewPGNFile() : nullptr;
    }
    virtual std::shared_ptr<iprogress> NewProgress() {
        return PGNServices().NewProgress ? PGNServices().NewProgress() : nullptr;
    }
};

} // namespace chess
