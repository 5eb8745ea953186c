// The scan utility's file selection window: the editor's multi-file selection under its
// own name and caption, leaving the always-on-top option alone.
#pragma once

#include "programs/editor/dialogs/fselfiles.h"

namespace gamesieve {

class fselect : public editor::fselfiles {
public:
    fselect() : fselfiles("fselect", false) { Let_Title("Select Files to Scan"); }
};

} // namespace gamesieve
