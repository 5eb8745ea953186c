// The library's first-use hints: how to walk a game in the viewer, and how to open books,
// chapters and games. Each is shown until the user ticks "Don't show this again." once.
#pragma once

#include "frame/ftutor.h"

namespace gameframe {

class ftutrgame : public frame::ftutor {
public:
    ftutrgame();
};

class ftutrlib : public frame::ftutor {
public:
    ftutrlib();
};

} // namespace gameframe
