/*
 * Passes the command line to diagram::Start and returns its result.
 */
#include "programs/diagram/start.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return diagram::Start(argc, argv);
}
