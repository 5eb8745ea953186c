/*
 * Routes message boxes, input boxes and dialogs to the installed prompt service, or to a fallback
 * on standard error when there is none. MsgBox and InputBox fill in the default title and then ask
 * Prompts(), which looks up the service at each call. The service pointer is shared, unlocked and
 * not owned, so an installed service must outlive its installation.
 */
#include "prompt.h"

#include <cstdio>

namespace kernel {
namespace {

class StderrPrompts : public PromptService {
public:
    int32_t Message(const MessageRequest& r) override {
        std::fprintf(stderr, "[%s] %s\n", r.Title.c_str(), r.Prompt.c_str());
        return r.DefaultAnswer();
    }
    bool Input(const InputRequest& r, std::string& answer) override {
        std::fprintf(stderr, "[%s] %s\n", r.Title.c_str(), r.Prompt.c_str());
        answer = r.Default;
        return true;
    }
    // With nobody to choose, the dialogs report a cancel and leave the request untouched.
    bool File(FileDialogRequest&) override { return false; }
    bool Color(ColorDialogRequest&) override { return false; }
    bool Font(FontDialogRequest&) override { return false; }
};

StderrPrompts g_stderr;
PromptService* g_service = nullptr;
std::string g_title;

// An empty queue and a queued nullopt both come back as nullopt, so callers treat both as a
// cancel.
template <class T> std::optional<T> pop(std::deque<std::optional<T>>& q) {
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
}

} // namespace

// vbYesNo + vbDefaultButton2 is 260: the set is 260 & 7 = 4 and the button is 2, so sets[4][1]
// gives vbNo. Shorter sets repeat their last answer to fill three columns. Sets 6 and 7 fall back
// to the OK row, and a fourth button falls back to the first.
int32_t MessageRequest::DefaultAnswer() const {
    static const int32_t sets[6][3] = {
        {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    int set = ButtonSet() <= 5 ? ButtonSet() : 0;
    return sets[set][DefaultButton() - 1 > 2 ? 0 : DefaultButton() - 1];
}

PromptService& Prompts() {
    return g_service ? *g_service : g_stderr;
}
void SetPrompts(PromptService* service) {
    g_service = service;
}
bool PromptsInstalled() {
    return g_service != nullptr;
}

void SetDefaultTitle(const std::string& title) {
    g_title = title;
}
const std::string& DefaultTitle() {
    return g_title;
}

int32_t MsgBox(const std::string& prompt, int32_t buttons, const std::string& title,
               const std::string& helpFile, int32_t context) {
    MessageRequest r{prompt, buttons, title.empty() ? g_title : title, helpFile, context};
    return Prompts().Message(r);
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
    std::string answer;
    // A cancel and an accepted empty text look the same to the caller.
    if (!Prompts().Input({prompt, title.empty() ? g_title : title, defaultText}, answer)) return "";
    return answer;
}

int32_t ScriptedPrompts::Message(const MessageRequest& r) {
    Messages.push_back(r);
    if (MessageAnswers.empty()) return r.DefaultAnswer();
    int32_t a = MessageAnswers.front();
    MessageAnswers.pop_front();
    return a;
}

bool ScriptedPrompts::Input(const InputRequest& r, std::string& answer) {
    Inputs.push_back(r);
    auto a = pop(InputAnswers);
    if (!a) return false;
    answer = *a;
    return true;
}

bool ScriptedPrompts::File(FileDialogRequest& r) {
    // Recorded before the answer is filled in, so Files keeps the request as it was asked.
    Files.push_back(r);
    auto a = pop(FileAnswers);
    if (!a) return false;
    r.FileName = *a;
    return true;
}

bool ScriptedPrompts::Color(ColorDialogRequest& r) {
    Colors.push_back(r);
    auto a = pop(ColorAnswers);
    if (!a) return false;
    r.Color = *a;
    return true;
}

bool ScriptedPrompts::Font(FontDialogRequest& r) {
    Fonts.push_back(r);
    auto a = pop(FontAnswers);
    if (!a) return false;
    // The queued answer replaces the whole request, so the caller's flags and title are set aside
    // and put back.
    int32_t flags = r.Flags;
    std::string title = r.DialogTitle;
    r = *a;
    r.Flags = flags;
    r.DialogTitle = title;
    return true;
}

// Remembers the service in force, so scopes can nest as long as they end in reverse order.
ScopedPrompts::ScopedPrompts(PromptService& service) : previous_(g_service) {
    g_service = &service;
}
ScopedPrompts::~ScopedPrompts() {
    g_service = previous_;
}

} // namespace kernel
