/*
 * Passes the command line to Start and returns its result.
 */
#include "programs/gamelens/start.h"

int main(int argc, char** argv) {
    return gamelens::Start(argc, argv);
}
