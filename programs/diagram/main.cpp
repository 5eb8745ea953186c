/*
 * Starts the diagram program; its result becomes the exit code.
 */
#include "programs/diagram/start.h"

int main(int argc, char** argv) {
    return diagram::Start(argc, argv);
}
