/*
 * Hands the program's arguments to squarequiz::Run and returns its result.
 */
#include "drills/squarequiz/bmain.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return squarequiz::Run(argc, argv);
}
