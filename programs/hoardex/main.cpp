/*
 * Passes the command line to hoardex::Start and returns its result as the exit code.
 */
#include "programs/hoardex/start.h"

int main(int argc, char** argv) {
    return hoardex::Start(argc, argv);
}
