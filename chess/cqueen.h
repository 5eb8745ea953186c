// The queen; rays N, NE, E, SE, S, SW, W, NW.
#pragma once

#include "chess/clineman.h"

namespace chess {

class cqueen : public clineman {
public:
    cqueen();
};

} // namespace chess
