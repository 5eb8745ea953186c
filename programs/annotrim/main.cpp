/*
 * Hands the command line to annotrim::Start and returns its result.
 */
#include "programs/annotrim/start.h"

int main(int argc, char** argv) {
    return annotrim::Start(argc, argv);
}
