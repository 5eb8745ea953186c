/*
 * Passes the program body's arguments to notequiz::Main and returns its result.
 */
#include "drills/notequiz/bmain.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return notequiz::Main(argc, argv);
}
