// The running program's version record.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

struct AppVersion {
    uint16_t Major = 0;
    uint16_t Minor = 0;
    uint16_t Revision = 0;
    std::string Title;
    std::string Copyright;
};

// Read once from the program file.
const AppVersion& ProgramVersion();

// The revision as four digits: zeros in front, only the last four digits kept.
std::string Revision4(uint32_t revision);

} // namespace frame
