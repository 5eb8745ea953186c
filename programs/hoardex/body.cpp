/*
 * Passes the program's arguments to hoardex::Start and returns its result.
 */
#include "programs/hoardex/start.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return hoardex::Start(argc, argv);
}
