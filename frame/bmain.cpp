/*
 * Carries the editor from its first global values to a shown main window. Main hands its steps to
 * RunStartup, which turns a standard exception into a start-up error box and then ends the
 * program. The steps pass state through Globals: InitGlobals has to come first because later steps
 * work from the values it sets, and do_command stores the file name that Main tests at the end to
 * decide whether the window has something to open.
 */
#include "frame/bmain.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/settingnumbers.h"
#include "frame/appversion.h"
#include "frame/commandline.h"
#include "frame/crashlog.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/fcrashbox.h"
#include "frame/ffont.h"
#include "frame/fsplash.h"
#include "frame/program.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/font.h"

#include <cmath>

namespace BMain {
namespace {

constexpr const char* kObject = "BMain";

// Where users find the current version (a setting of "global.ini").
std::string download_address() {
    return BGenUtil::IniReadFile("App", "Download", "https://varnhollow.example/orvanta",
                                 "global.ini");
}

} // namespace

void InitGlobals(const std::string& program) {
    Globals::TwipsPerPixelX = ui::Screen().TwipsPerPixelX();
    Globals::TwipsPerPixelY = ui::Screen().TwipsPerPixelY();
    Globals::QuoteChar = "\"";
    // The settings path, the help object, the trace folder and the font path below are all built
    // from AppFolder as it stands at that moment, so it is set before them.
    Globals::AppFolder = kernel::ProgramFolder();
    Globals::IniFile = BGenUtil::PathJoin(Globals::AppFolder, program + ".ini");
    frame::SetHelpObject(frame::cwinhelp(program));
    frame::Tracer().Let_TraceFolder(Globals::AppFolder);
    frame::cdebug::SetComponent(kernel::vb::UCase(program));
    frame::cdebug::ShowCrash = &frame::fcrashbox::ShowReport;
    // The suite's chess font ships in the program folder.
    std::string font = BGenUtil::PathJoin(Globals::AppFolder, "casefont.ttf");
    if (!ui::FontExists("Chess Cases") && BGenUtil::FileExists(font)) ui::AddFontFile(font);
    // A font name already in the settings ends the work here, so an existing choice is kept. With
    // none, all four values are written together.
    if (!BGenUtil::IniRead("ChessFont", "FontName", "").empty()) return;
    BGenUtil::IniWrite("ChessFont", "DefaultName", "Chess Cases");
    BGenUtil::IniWrite("ChessFont", "DefaultString", "kqrbnplwtvmo");
    BGenUtil::IniWrite("ChessFont", "FontName", "Chess Cases");
    BGenUtil::IniWrite("ChessFont", "FontString", "kqrbnplwtvmo");
}

void ShowSplash(const std::string& appName, const std::string& title) {
    if (!ui::App().Command().empty()) return;
    frame::fsplash splash;
    splash.Let_AppName(appName);
    splash.Let_Title(title);
    splash.Load();
    splash.Show(ui::vbModal);
    // The modal Show returns once the window has closed, and it may already be unloaded by then.
    if (splash.Loaded()) splash.Unload();
}

// Each setting that differs from the tracer's current one deletes trace files and resets the
// depth, so the settings come before Start.
void InitTrace(const std::string& traceName, bool readSetting) {
    frame::cdebug& tracer = frame::Tracer();
    tracer.Let_TraceName(traceName);
    tracer.Let_TraceFiles(4);
    tracer.Let_TraceSizeKB(4096);
    if (!readSetting) return;
    if (BGenUtil::IniReadLong("Debug", "Trace", 0) != 0) {
        // Start reads TraceLevel to choose its mode, so the level must be set first or nothing
        // would be written.
        Globals::TraceLevel = 1;
        Globals::TraceOn = true;
        tracer.Start();
    }
}

void do_command() {
    frame::Traced(kObject, "do_command_2", [] {
        Globals::CommandChapter = Globals::CommandGame = Globals::CommandGameLine = 0;
        Globals::CommandMove.clear();
        frame::CommandLineValues v = frame::ParseCommandArguments(ui::App().Arguments());
        Globals::CommandFile = v.File;
        Globals::CommandChapter = v.Chapter;
        Globals::CommandGame = v.Game;
        Globals::CommandGameLine = v.GameLine;
        Globals::CommandMove = v.Move;
    });
}

std::string VersionNoticeText() {
    const auto& v = frame::ProgramVersion();
    // Here the revision follows the minor number directly, as in 4.1.0027, while
    // ProgramVersionText puts a zero between them, as in 4.1.0.0027.
    std::string version = std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." +
                          frame::Revision4(v.Revision);
    return std::string("This message shows one time only, so please take the time") +
           " to read it." + "\r\n\r\n" + "Your current Orvanta version is " + version + "." +
           " You should periodically check this against the current" + " version at" + "\r\n" +
           download_address() + "\r\n\r\n" + "To check the version number of Orvanta, you can" +
           " click 'Help', then 'About ...' from the menu bar in any" + " Orvanta program.";
}

void ShowVersionNotice() {
    if (BGenUtil::SettingBool(
            BGenUtil::IniReadFile("License", "NoShowVersionWarning", false, "global.ini"), false))
        return;
    kernel::MsgBox(VersionNoticeText(), kernel::vbInformation + kernel::vbOKOnly,
                   "Check Your Version!");
    // Only a notice that reached the user counts as shown.
    if (kernel::PromptsInstalled())
        BGenUtil::IniWriteFile("License", "NoShowVersionWarning", true, "global.ini");
}

void check_font() {
    frame::Traced(kObject, "check_font", [] {
        // A stored value other than "0" skips the test. Only a TestFont result of 0 stores "1";
        // after another result the setting stays as it was and the test comes back at the next
        // start.
        if (BGenUtil::IniReadFile("ChessFont", "SeeTheQueen", "0", "global.ini") != "0") return;
        frame::ffont test;
        if (test.TestFont() == 0)
            BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    });
}

std::string TemporaryGameTitle() {
    std::string title;
    if (Globals::TraceOn) frame::Tracer().TraceEnter(kObject, "TemporaryGameTitle");
    frame::Guarded(kObject, "TemporaryGameTitle", [&] {
        std::vector<std::string> one = TemporaryGameTitles(1);
        if (!one.empty()) title = one[0];
    });
    if (Globals::TraceOn) frame::Tracer().TraceExit(kObject, "TemporaryGameTitle", title);
    return title;
}

// Counts on from LastTempNum and stores the last number used after the loop. With 9999 stored and
// a count of 3, the titles get 10000, 1 and 2, and 2 is stored. A stored value that is negative or
// above 9999 restarts at 1. A count below 1 gives an empty list and leaves the setting alone.
std::vector<std::string> TemporaryGameTitles(int32_t count) {
    std::vector<std::string> titles;
    frame::Guarded(kObject, "TemporaryGameTitles", [&] {
        if (count < 1) return;
        titles.reserve(size_t(count));
        int32_t n = BGenUtil::IniReadLong("App", "LastTempNum", 0);
        for (int32_t i = 0; i < count; ++i) {
            if (n >= 10000 || n < 0) n = 0;
            ++n;
            titles.push_back("Temporary game title " + std::to_string(n));
        }
        BGenUtil::IniWrite("App", "LastTempNum", n);
    });
    return titles;
}

std::string StartupErrorText(int32_t number, const std::string& description, int32_t location) {
    // A description that is a sentence of its own goes on without its full stop.
    std::string said = description;
    // Strips all trailing full stops and spaces, so "File not found. " reads "File not found at
    // location 3." in the message.
    while (!said.empty() && (said.back() == '.' || said.back() == ' '))
        said.pop_back();
    return "Startup error " + std::to_string(number) + " " + said + " at location " +
           std::to_string(location) + "." + " Please email '" + frame::SupportAddress() +
           "' regarding" + " this problem. In the subject line of your email," +
           " include the phrase 'Orvanta.'";
}

// The location is declared outside the try block and passed by reference, so the handlers see the
// last value stored before the throw. A RuntimeError brings its own number and description;
// another standard exception is reported as number 0.
void RunStartup(const std::function<void(int32_t& location)>& steps) {
    int32_t location = 0;
    try {
        steps(location);
    } catch (const kernel::RuntimeError& e) {
        kernel::MsgBox(StartupErrorText(e.Number, e.Description, location),
                       kernel::vbCritical + kernel::vbOKOnly, "Startup Error");
        frame::EndProgram();
    } catch (const std::exception& e) {
        kernel::MsgBox(StartupErrorText(0, e.what(), location),
                       kernel::vbCritical + kernel::vbOKOnly, "Startup Error");
        frame::EndProgram();
    }
}

void Main(IMainWindow& mainWindow) {
    RunStartup([&](int32_t& location) {
        InitGlobals("editor");
        location = 1;
        location = 2;
        ShowSplash("Game and Book Editor");
        location = 3;
        InitTrace("edit");
        location = 4;
        location = 5;
        do_command();
        location = 6;
        mainWindow.Show();
        ui::DoEvents();
        // An error in the notice is reported as location 6, because 7 is stored only after it
        // returns.
        ShowVersionNotice();
        location = 7;
        ui::DoEvents();
        check_font();
        if (!Globals::CommandFile.empty()) mainWindow.DoCommand();
        location = 8;
    });
}

} // namespace BMain
