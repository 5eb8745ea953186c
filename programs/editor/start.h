// The editor's start: the application, the main window and the start-up procedure, then
// the event loop until the window closes.
#pragma once

namespace editor {

int Start(int argc, char** argv);

} // namespace editor
