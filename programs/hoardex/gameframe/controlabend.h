// The crash box for an unrecoverable error of a viewer control: cancels a running load,
// lets pending events run and shows the report; every step runs even when one before failed.
#pragma once

#include <cstdint>
#include <string>

namespace quillview {
class quillview;
}

namespace gameframe {

// component: the program's word in capitals ("HOARDEX", "GAMELENS").
void ReportControlAbend(const std::string& component, quillview::quillview& control,
                        const std::string& module, const std::string& routine, int32_t location,
                        int32_t number, const std::string& text);

} // namespace gameframe
