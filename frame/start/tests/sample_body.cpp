// A body that tells by its exit code whether it was given the command line.
#include "frame/start/programbody.h"

#include <cstring>

int orvanta_program_body(int argc, char** argv) {
    return argc == 3 && std::strcmp(argv[1], "one") == 0 && std::strcmp(argv[2], "two") == 0 ? 42
                                                                                             : 7;
}
