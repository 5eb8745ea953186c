/*
 * Hands the command line to notequiz::Main and returns its exit code.
 */
#include "drills/notequiz/bmain.h"

int main(int argc, char** argv) {
    return notequiz::Main(argc, argv);
}
