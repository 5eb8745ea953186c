/*
 * Passes the command line to Start and returns its result.
 */
#include "programs/editor/start.h"

int main(int argc, char** argv) {
    return editor::Start(argc, argv);
}
