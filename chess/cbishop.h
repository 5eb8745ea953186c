// The bishop; rays NE, SE, SW, NW.
#pragma once

#include "chess/clineman.h"

namespace chess {

class cbishop : public clineman {
public:
    cbishop();
};

} // namespace chess
