// The running program's version record.
#pragma once

#include "kernel/file_version.h"

#include <cstdint>
#include <string>

namespace frame {

// Read once from the program file; all zeros and empty texts when it has none.
const kernel::FileVersion& ProgramVersion();

// "major.minor.0.rrrr" of the running program.
std::string ProgramVersionText();

// The revision as four digits: zeros in front, only the last four digits kept.
std::string Revision4(uint32_t revision);

} // namespace frame
