// The rook; rays N, E, S, W.
#pragma once

#include "chess/clineman.h"

namespace chess {

class crook : public clineman {
public:
    crook();
};

} // namespace chess
