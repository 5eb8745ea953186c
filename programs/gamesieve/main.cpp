/*
 * Passes the command line to Start and returns its result.
 */
#include "programs/gamesieve/start.h"

int main(int argc, char** argv) {
    return gamesieve::Start(argc, argv);
}
