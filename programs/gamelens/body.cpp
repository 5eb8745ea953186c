/*
 * Passes the program's arguments to gamelens::Start and returns its result.
 */
#include "programs/gamelens/start.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return gamelens::Start(argc, argv);
}
