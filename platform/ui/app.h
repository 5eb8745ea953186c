// The application: start-up, event loop, DoEvents, App and Screen, the clipboard,
// starting other programs and End.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;

// Creates the application object when none exists (programs and tests just call it).
// argv, when given, supplies the raw command line, and SIGTERM is heard from then on (see
// Run). Always safe to call again.
void StartApp(int argc = 0, char** argv = nullptr);
// Runs the event loop until no form is loaded (or End). Meanwhile SIGTERM asks every form
// to unload (QueryUnload mode vbAppTaskManager), as a task manager does.
int Run();
// The box of a run-time error that ends the program ("Run-time error 'number':" and the
// description, in the program's title), the text on standard error as well.
void ShowRuntimeError(int32_t number, const std::string& description);
// Whether the system is ending the program (SIGTERM or the session's end) and the forms
// are being asked: a window that only informs the user is not shown then.
bool SystemEnding();
// Runs the pending window events; cheap when there are none.
void DoEvents();
// Quits at once: no further events (no QueryUnload, Unload ...).
[[noreturn]] void End();

class AppObject {
public:
    AppObject();
    // The program folder (no trailing "/") and the program file's name without folder.
    std::string Path() const;
    std::string EXEName() const;
    // The program's title (from its version record, else the program's name); Windows-1252.
    const std::string& Title() const;
    void SetTitle(const std::string& title);
    // From the program's version record.
    int16_t Major = 0, Minor = 0, Revision = 0;
    std::string LegalCopyright, CompanyName, FileDescription, ProductName, Comments;
    // The command line after the program name (kernel::CommandLine unless set).
    std::string Command() const;
    void SetCommand(const std::string& command) { command_ = command; }
    // The arguments after the program name (kernel::CommandArguments, or the set command
    // as the one argument).
    std::vector<std::string> Arguments() const;

private:
    mutable std::string title_;
    std::optional<std::string> command_;
};
AppObject& App();

class ScreenObject {
public:
    // From the screen's logical DPI (15 at 96 DPI).
    float TwipsPerPixelX() const;
    float TwipsPerPixelY() const;
    // The screen's size in twips.
    float Width() const;
    float Height() const;
    // A pointer for the whole application (vbDefault lets each control's own show).
    int16_t MousePointer() const { return pointer_; }
    void SetMousePointer(int16_t pointer);
    Form* ActiveForm() const;

private:
    int16_t pointer_ = 0;
};
ScreenObject& Screen();

namespace Clipboard {
std::string GetText(); // UTF-8
void SetText(const std::string& text);
void Clear();
// Whether the clipboard holds the format (vbCFText, vbCFBitmap).
bool GetFormat(int16_t format);
// Whether it holds anything at all.
bool HasAny();
} // namespace Clipboard

// Starts another program with an argument vector, detached, never through a shell.
// Returns its process id, or 0 when it could not start.
int64_t StartProgram(const std::string& program, const std::vector<std::string>& args);

} // namespace ui
