#include "programs/validate/validatemain.h"

#include "programs/validate/fmain.h"

#include "drills/framework/drilldescriptor.h"
#include "drills/framework/fintro.h"
#include "frame/bmain.h"
#include "frame/endprogram.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/screenprompts.h"

#include <memory>

namespace validate {
namespace {

// Never destroyed at exit: the window and its hosted controls end with the program, not
// after the statics they use are gone (the program ends by ui::End from its own window).
std::unique_ptr<fMain>& main_window() {
    static auto& window = *new std::unique_ptr<fMain>;
    return window;
}

// The introduction as the drill frame's introduction window takes it: its own text, its
// switch in [Intro], the help file's contents behind its Help button.
class introduction : public drills::IntroSource {
public:
    std::string DrillId() override { return "Intro"; }
    std::string IntroFile() override { return {}; }
    std::string IntroCaption() override { return "Introduction"; }
    int32_t HelpContext() override { return 0; }
    std::string IntroText() override { return IntroductionText(); }
    float IntroHeight() override { return 2880; }
};

} // namespace

fMain* MainWindow() {
    return main_window().get();
}

void CloseMain() {
    main_window().reset();
}

std::string IntroductionText() {
    return std::string("This program performs basic tests on the installation of") +
           " Orvanta. In the menu-bar, under 'Check...', there are" +
           " three items. You should run all three of these. If they all" +
           " run ok, chances are you have no installation errors.";
}

void ShowIntroduction() {
    introduction source;
    drills::fintro intro;
    intro.ShowIntro(source);
}

int Start(int argc, char** argv) {
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    ui::App().SetTitle("Orvanta Validation Program");
    Main();
    const int result = ui::Run();
    CloseMain();
    return result;
}

void Main() {
    int32_t location = 0;
    try {
        BMain::InitGlobals("validate");
        location = 1;
        BMain::ShowSplash("Validation Program");
        location = 2;
        BMain::InitTrace("supp");
        location = 3;
        location = 4;
        CloseMain();
        main_window() = std::make_unique<fMain>();
        main_window()->Show();
        location = 5;
        ui::DoEvents();
        BMain::ShowVersionNotice();
        ui::DoEvents();
        ShowIntroduction();
    } catch (const kernel::RuntimeError& e) {
        kernel::MsgBox(BMain::StartupErrorText(e.Number, e.Description, location),
                       kernel::vbCritical + kernel::vbOKOnly, "Startup Error");
        frame::EndProgram();
    } catch (const std::exception& e) {
        kernel::MsgBox(BMain::StartupErrorText(0, e.what(), location),
                       kernel::vbCritical + kernel::vbOKOnly, "Startup Error");
        frame::EndProgram();
    }
}

} // namespace validate
