/*
 * Hands the command line to patternquiz::Main and returns its result.
 */
#include "drills/patternquiz/bmain.h"

int main(int argc, char** argv) {
    return patternquiz::Main(argc, argv);
}
