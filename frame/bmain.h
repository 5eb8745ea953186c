// Program start-up: the program-wide values, the splash window, tracing, the command
// line, the version notice and the chess-font check, and the editor's start procedure.
#pragma once

#include "frame/fsplash.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace BMain {

// Fills the program-wide values for the program (its settings file is "<program>.ini"
// in the program folder), registers the chess font file of the program folder and writes
// the default chess font when none is set.
void InitGlobals(const std::string& program = "editor");
// Shows the splash window modally for its two seconds, unless a command line was given;
// title is the line above the program's name.
void ShowSplash(const std::string& appName = "Game and Book Editor",
                const std::string& title = frame::kSplashTitle);
// Sets up the program's trace writer and switches tracing on when [Debug] Trace is set.
void InitTrace(const std::string& traceName = "edit", bool readSetting = true);
// Reads the editor's command line into the program-wide values.
void do_command();
// Once per installation: the message that tells the user to check the version.
void ShowVersionNotice();
// Runs the chess-font test until the user once says the queen is shown.
void check_font();
// "Temporary game title n", n running from 1 to 10000 per settings file.
std::string TemporaryGameTitle();
// The next count of them, as that many TemporaryGameTitle calls give, the settings file
// read and written once.
std::vector<std::string> TemporaryGameTitles(int32_t count);

// The editor's main window as start-up uses it.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    // Shows the window without waiting for it.
    virtual void Show() = 0;
    // Opens what the command line names.
    virtual void DoCommand() = 0;
};

// The editor's start procedure. A failure shows the start-up error box with the location
// reached and ends the program.
void Main(IMainWindow& mainWindow);

// Runs a program's start-up steps; each step sets the location before it runs. An error
// shows the start-up error box naming the location reached and ends the program.
void RunStartup(const std::function<void(int32_t& location)>& steps);

// The text of the start-up error box.
std::string StartupErrorText(int32_t number, const std::string& description, int32_t location);
// The text of the version notice.
std::string VersionNoticeText();

} // namespace BMain
