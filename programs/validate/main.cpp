// validate: tests an installation of the suite component by component, lists the versions
// of every program, control and library, and tests the chess font.
#include "programs/validate/validatemain.h"

int main(int argc, char** argv) {
    return validate::Start(argc, argv);
}
