// The move list the control gives each game line: the display tables' move list, which the
// PGN loader can also open spawn cells in.
#pragma once

#include "controls/table/cmovelist.h"
#include "pgn/pgnhooks.h"

namespace quillpad {

class qpmovelist : public table::CMovelist, public pgn::ipgnmovelist {
public:
    void InsertVariation() override { table::CMovelist::InsertVariation(); }
    void InsertThreat() override { table::CMovelist::InsertThreat(); }
    std::string Get_LastMoveColorAndNumber() override {
        return table::CMovelist::Get_LastMoveColorAndNumber();
    }
};

} // namespace quillpad
