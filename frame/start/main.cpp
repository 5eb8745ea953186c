// The start program of every program of the folder (orvanta_program): ORVANTA_PROGRAM_BODY
// names the program's body beside it.
#include "frame/start/startbody.h"

int main(int argc, char** argv) {
    return frame::StartBody(argc, argv, ORVANTA_PROGRAM_BODY);
}
