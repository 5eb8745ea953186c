/*
 * Passes the command line to squarequiz::Run and returns its result.
 */
#include "drills/squarequiz/bmain.h"

int main(int argc, char** argv) {
    return squarequiz::Run(argc, argv);
}
