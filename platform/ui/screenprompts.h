// The on-screen prompt service: message boxes, input boxes and the open, save, colour and
// font dialogs shown as Qt dialogs. Programs install it at start-up, once the application
// runs; tests keep the scripted service of the kernel.
#pragma once

#include "kernel/prompt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Installs the on-screen service for the rest of the process.
void InstallScreenPrompts();
kernel::PromptService& ScreenPrompts();

// What a message box shows for a request.
struct MessageBoxLayout {
    std::vector<int32_t> Answers; // one button per answer, left to right (vbOK ... vbNo)
    int32_t DefaultAnswer = 0;    // the button Enter presses
    int32_t EscapeAnswer = 0;     // the button Esc and the close box press; 0: none
    int32_t Icon = 0;             // vbCritical, vbQuestion, vbExclamation, vbInformation or 0
    bool HelpButton = false;      // opens HelpFile at Context; the box stays open
    std::string Text;             // UTF-8, line breaks as "\n"
    std::string Title;            // UTF-8
};
MessageBoxLayout LayoutOf(const kernel::MessageRequest& request);
// The caption of an answer's button ("OK", "&Yes" ...).
const char* ButtonCaption(int32_t answer);

// A dialog filter "desc|pattern;pattern|desc|pattern" as Qt name filters
// ("desc (pattern pattern)"); a missing last pattern counts as "*".
std::vector<std::string> NameFilters(const std::string& filter);

// The chosen name with the default extension added when it has none.
std::string WithDefaultExt(const std::string& path, const std::string& defaultExt);

} // namespace ui
