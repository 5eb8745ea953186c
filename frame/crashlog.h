// The facts of an unrecoverable error and the record the crash box appends to
// "crashlog.txt" in the program folder.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

struct CrashReport {
    std::string Component;
    std::string Version;
    std::string ErrModule;
    std::string Routine;
    int32_t Location = 0;
    int32_t ErrorNumber = 0;
    std::string ErrorText;
};

// The address users send crash logs to (a setting: "Support" in section "App" of
// "global.ini", this value when absent).
std::string SupportAddress();

// The ten lines of the record, each ending in CR LF; the time as "mmm d, yyyy hh:mm".
std::string CrashRecordText(const CrashReport& report, const std::string& when);
// Appends the record for now to the crash log; false when the log could not be written.
bool WriteCrashLog(const CrashReport& report, const std::string& folder);

} // namespace frame
