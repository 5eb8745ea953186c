// Help files. A program's help file "<folder>/<name>.hlp" is shown from the HTML file
// "<folder>/help/<name>.html" in the program's one help window, at its top (the contents)
// or at the anchor named by a context number (<a id="2000"> or <a name="2000">).
#pragma once

#include <cstdint>
#include <string>

namespace help {

enum : int32_t { HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_CONTENTS = 3 };

// One help request. HELP_CONTENTS and HELP_CONTEXT (data: the context number) open the
// file; HELP_QUIT closes the help window. A missing file is reported through the prompt
// service and gives false, as does a request without a window system.
bool WinHelp(const std::string& helpFile, int32_t command, int32_t data = 0);

// The HTML file that stands for a help file.
std::string HtmlFileFor(const std::string& helpFile);

// The help window's state, for tests: whether it is shown, and the file and anchor shown
// ("/path/help/editor.html#21200").
bool HelpWindowVisible();
std::string HelpWindowLocation();
// How far the help window's page is scrolled down, in pixels; 0 at its top.
int HelpWindowScroll();
// The help window's title, and the text selected in its page (UTF-8).
std::string HelpWindowTitle();
std::string HelpWindowSelection();

} // namespace help
