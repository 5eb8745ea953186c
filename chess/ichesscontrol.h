// What the chess model needs of the control that shows a game: the chess font and its
// dialogs. The editor control implements it; tests script it.
#pragma once

#include "chess/inewgamedialog.h"
#include "chess/ipromotedialog.h"

#include <memory>
#include <string>

namespace chess {

class ichesscontrol {
public:
    virtual ~ichesscontrol() = default;
    // The face name of the chess font in use.
    virtual std::string Get_ChessFontName() = 0;
    // A new promotion picker; nullptr when the control has none (the viewer).
    virtual std::unique_ptr<ipromotedialog> NewPromoteDialog() = 0;
    // A new "New Game" dialog; nullptr when the control has none.
    virtual std::unique_ptr<inewgamedialog> NewNewGameDialog() = 0;
};

} // namespace chess
