// The prompt service: every message box, input box and common dialog of the suite goes
// through it. On screen the window layer installs a service that shows real dialogs; tests
// install a ScriptedPrompts that answers from a queue and records every question.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kernel {

// Message box styles, combined by addition.
enum : int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
    vbMsgBoxHelpButton = 16384,
};

// Message box answers.
enum : int32_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct MessageRequest {
    std::string Prompt; // Windows-1252; may hold CR LF
    int32_t Buttons = vbOKOnly;
    std::string Title; // never empty when it reaches a service: MsgBox fills the default
    std::string HelpFile;
    int32_t Context = 0;

    int32_t ButtonSet() const { return Buttons & 7; }
    int32_t Icon() const { return Buttons & 0x70; }
    int32_t DefaultButton() const { return ((Buttons >> 8) & 3) + 1; } // 1-based
    bool HasHelpButton() const { return (Buttons & vbMsgBoxHelpButton) != 0; }
    // The answer of the default button of this request's button set.
    int32_t DefaultAnswer() const;
};

struct InputRequest {
    std::string Prompt;
    std::string Title;
    std::string Default;
};

// Open and Save dialogs. The service fills FileName (and FilterIndex) when the user accepts.
struct FileDialogRequest {
    bool Save = false;
    std::string DialogTitle;
    std::string InitDir;
    std::string FileName;
    std::string Filter; // "desc|pattern|desc|pattern"
    int32_t FilterIndex = 1;
    std::string DefaultExt;
    int32_t Flags = 0;
};

struct ColorDialogRequest {
    int32_t Color = 0; // 0x00BBGGRR
    int32_t Flags = 0;
    std::string DialogTitle;
};

struct FontDialogRequest {
    std::string FontName;
    float FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    int32_t Flags = 0;
    std::string DialogTitle;
};

class PromptService {
public:
    virtual ~PromptService() = default;
    // Returns the answer (vbOK ... vbNo).
    virtual int32_t Message(const MessageRequest& request) = 0;
    // Returns false when the user cancels.
    virtual bool Input(const InputRequest& request, std::string& answer) = 0;
    // Each returns false when the user cancels; on acceptance the request holds the choice.
    virtual bool File(FileDialogRequest& request) = 0;
    virtual bool Color(ColorDialogRequest& request) = 0;
    virtual bool Font(FontDialogRequest& request) = 0;
};

// The service in force. Without one installed, questions go to standard error and are
// answered with their default.
PromptService& Prompts();
// Installs a service (nullptr restores the default). The caller keeps ownership.
void SetPrompts(PromptService* service);
// False while the default is in force: a question then reaches no user.
bool PromptsInstalled();

// The title a message box gets when it names none (the program's title).
void SetDefaultTitle(const std::string& title);
const std::string& DefaultTitle();

int32_t MsgBox(const std::string& prompt, int32_t buttons = vbOKOnly, const std::string& title = "",
               const std::string& helpFile = "", int32_t context = 0);
// The empty text when cancelled, as InputBox gives it.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

// Answers from queues filled in advance and records every question. An empty queue
// answers the default (message boxes) or cancels (the others).
class ScriptedPrompts : public PromptService {
public:
    std::deque<int32_t> MessageAnswers;
    std::deque<std::optional<std::string>> InputAnswers; // nullopt: Cancel
    std::deque<std::optional<std::string>> FileAnswers;  // file name, nullopt: Cancel
    std::deque<std::optional<int32_t>> ColorAnswers;
    std::deque<std::optional<FontDialogRequest>> FontAnswers;

    std::vector<MessageRequest> Messages;
    std::vector<InputRequest> Inputs;
    std::vector<FileDialogRequest> Files;
    std::vector<ColorDialogRequest> Colors;
    std::vector<FontDialogRequest> Fonts;

    int32_t Message(const MessageRequest& request) override;
    bool Input(const InputRequest& request, std::string& answer) override;
    bool File(FileDialogRequest& request) override;
    bool Color(ColorDialogRequest& request) override;
    bool Font(FontDialogRequest& request) override;
};

// Installs a service for the lifetime of the object (tests).
class ScopedPrompts {
public:
    explicit ScopedPrompts(PromptService& service);
    ~ScopedPrompts();
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

private:
    PromptService* previous_;
};

} // namespace kernel
