/*
 * Hands the program's arguments to the editor and returns its result.
 */
#include "programs/editor/start.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return editor::Start(argc, argv);
}
