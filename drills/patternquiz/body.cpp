/*
 * Forwards the program body's entry call to the pattern drill program.
 */
#include "drills/patternquiz/bmain.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return patternquiz::Main(argc, argv);
}
