/*
 * Keeps the running program's description and frame pointer for the whole process; before they are
 * set, callers get a default description and null.
 */
#include "drills/framework/drillprogram.h"

namespace drills {
namespace {

DrillProgram& program() {
    static DrillProgram p;
    return p;
}

// Not owned here: CloseMainFrame clears it before destroying the frame.
DrillFrame* g_frame = nullptr;

} // namespace

DrillProgram& Program() {
    return program();
}

void SetProgram(const DrillProgram& p) {
    program() = p;
}

bool DevelopmentBuild() {
#ifdef ORVANTA_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

DrillFrame* MainFrame() {
    return g_frame;
}

void SetMainFrame(DrillFrame* frame) {
    g_frame = frame;
}

} // namespace drills
