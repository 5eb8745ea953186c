/*
 * Formats a crash report as a text record and appends it to the log in a given folder.
 * WriteCrashLog takes the local time and passes it to CrashRecordText, which also reads the
 * support address from the settings.
 */
#include "frame/crashlog.h"

#include "common/bgenutil.h"
#include "kernel/clock.h"

#include <cctype>
#include <cstdio>

namespace frame {

std::string SupportAddress() {
    return BGenUtil::IniReadFile("App", "Support", "support@varnhollow.example", "global.ini");
}

std::string CrashRecordText(const CrashReport& r, const std::string& when) {
    std::string component = r.Component;
    // The cast to unsigned char is needed because toupper is undefined for negative char values
    // other than EOF.
    for (auto& c : component)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string eol = "\r\n";
    std::string text;
    text += component + eol;
    text += "Version: " + r.Version + eol;
    text += when + eol;
    text += "Error " + std::to_string(r.ErrorNumber) + " (" + r.ErrorText + ")" + eol;
    text += "Module: " + r.ErrModule + eol;
    text += "Routine: " + r.Routine + eol;
    text += "Location: " + std::to_string(r.Location) + eol;
    text += eol;
    text += "Forward this file to '" + SupportAddress() + "'." + eol;
    text += std::string(49, '-') + eol;
    return text;
}

bool WriteCrashLog(const CrashReport& report, const std::string& folder) {
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    kernel::SystemTime t = kernel::LocalTime();
    char when[32];
    // (Month + 11) % 12 turns month 1 into index 0 and month 12 into index 11.
    std::snprintf(when, sizeof when, "%s %d, %04d %02d:%02d", months[(t.Month + 11) % 12], t.Day,
                  t.Year, t.Hour, t.Minute);
    std::string text = CrashRecordText(report, when);
    std::FILE* f = std::fopen(BGenUtil::PathJoin(folder, "crashlog.txt").c_str(), "ab");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The close stands first so that it runs even after a short write; it can also report buffered
    // data that failed to reach the file.
    return std::fclose(f) == 0 && ok;
}

} // namespace frame
