/*
 * Gives fMain and its title to the shared StartProgram, with BMain::Main as the step for the
 * window.
 */
#include "programs/editor/start.h"

#include "frame/bmain.h"
#include "frame/startprogram.h"
#include "programs/editor/fmain.h"

namespace editor {

int Start(int argc, char** argv) {
    return BMain::StartProgram<fMain>(argc, argv, kProgramTitle,
                                      [](fMain& window) { BMain::Main(window); });
}

} // namespace editor
