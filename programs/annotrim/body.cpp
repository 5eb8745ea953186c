/*
 * Passes the arguments to annotrim::Start and returns its result.
 */
#include "programs/annotrim/start.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return annotrim::Start(argc, argv);
}
