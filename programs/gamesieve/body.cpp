/*
 * Forwards the arguments unchanged to gamesieve::Start and returns its result.
 */
#include "programs/gamesieve/start.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return gamesieve::Start(argc, argv);
}
