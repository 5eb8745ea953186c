// validate: tests an installation of the suite component by component, lists the versions
// of every program, control and library, and tests the chess font.
#include "programs/validate/validatemain.h"

#include "frame/start/programbody.h"

int orvanta_program_body(int argc, char** argv) {
    return validate::Start(argc, argv);
}
