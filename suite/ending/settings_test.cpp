// No settings file stops or stalls a program: each starts on its numbers replaced by a
// word, an empty value, a negative, a huge number and numbers far below zero, shows its main
// window without a Crash Box and within its usual memory (the drill programs also their
// Configure Drill box), and ends with status 0 by its close box.
#include "suite/ending/programrun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace endingtest {
namespace {

struct Start {
    std::string program;
    std::string file;
    // The settings, with V where a number belongs.
    std::string text;
    // The keys that open the Configure Drill box of the first configurable drill.
    std::vector<std::string> configure;
};

void PrintTo(const Start& s, std::ostream* os) {
    *os << s.program;
}

// A window kept at a place read from the screen's width (the width in twips at 96 DPI of
// the test's screen) so that its numbers are read.
const std::string kWindowAt = "[WindowStates]\nScreenWidth=19200\nfMain=0,V,V,V,V\n";

const Start kStarts[] = {
    {"gamescribe",
     "editor.ini",
     kWindowAt + "[Dividers]\nLoad=V\nNew=V\nGame=V\nDatabase=V\nBook=V\n"
                 "[ManSizes]\nBoard=V\nCaptured=V\nBox=V\n[Comments]\nFontSize=V\n"
                 "[PGNMoveList]\nFontSize=V\nDividerLeft=V\nColWidth0=V\n[Grid]\nFontSize=V\n"
                 "[Options]\nCommentStyle=V\nFilesPattern=V\nShowCaptured=V\nNewArrowKeys=V\n"
                 "SaveWarning=V\n[Files]\nFiles=V\n[App]\nLastTempNum=V\nAlwaysOnTop=V\n"
                 "[Colors]\nTable=V\nBoard=V\nLabels=V\nHighlight=V\n[Board]\nOrientation=V\n"
                 "Labels=V\n",
     {}},
    {"gamelens",
     "gamelens.ini",
     kWindowAt + "[Dividers]\nLoad=V\nGame=V\nDatabase=V\n[ManSizes]\nBoard=V\nCaptured=V\n"
                 "Box=V\n[PGNMoveList]\nFontSize=V\n[Files]\nFiles=V\n",
     {}},
    {"hoardex",
     "hoardex.ini",
     kWindowAt + "[BookTree]\nFontSize=V\nFontBold=V\n[GameList]\nFontSize=V\nFontBold=V\n"
                 "[App]\nAlwaysOnTop=V\n[Grid]\nDividerLeft=V\n"
                 "[VaryGrid]\nColWidth0=V\nColWidth1=V\n[Restart]\nLastGameRow=V\nFileDate=V\n",
     {}},
    {"gamesieve",
     "gamesieve.ini",
     kWindowAt + "[MainWindow]\nDividerPercent=V\n[Options]\nSaveFormat=V\n[Filter]\nWhite=V\n",
     {}},
    {"diagram",
     "diagram.ini",
     kWindowAt + "[Sizes]\nBoard=V\nCaptured=V\nBox=V\n[Colors]\nTable=V\nBoard=V\nLabels=V\n",
     {}},
    {"validate",
     "validate.ini",
     kWindowAt + "[Check]\nVersions=V\nComponents=V\nChessFont=V\n",
     {}},
    {"annotrim", "annotrim.ini", kWindowAt, {}},
    {"squarequiz",
     "squarequiz.ini",
     kWindowAt + "[App]\nConfigurableClickDrills=V\nConfigurableTypeDrills=V\n"
                 "ControlFontSize=V\n[bcs01]\nChecked=True\nShowIntro=False\n[bcclkgx1]\n"
                 "ShowIntro=False\nQTime=V\nOrientation=V\nInstantReview=V\n",
     {"alt+d", "c", "Down", "Return"}},
    {"patternquiz",
     "patternquiz.ini",
     kWindowAt + "[App]\nConfigurableDrills=V\nSquareSize=V\nArraySize=V\n[prs01]\n"
                 "Checked=True\nShowIntro=False\n[prgx1]\nShowIntro=False\nArraySize=V\n"
                 "QTime=V\nATime=V\nInstantReview=V\n",
     {"alt+d", "Down", "Down", "Return"}},
    {"notequiz",
     "notequiz.ini",
     kWindowAt + "[App]\nConfigurableDrills=V\nControlFontSize=V\nTextHeight=V\nTextWidth=V\n"
                 "[gns01]\nChecked=True\nShowIntro=False\n[gngx1]\nShowIntro=False\n"
                 "Orientation=V\nItemOrder=V\nMoveNotation=V\nInstantReview=V\n",
     {"alt+d", "Down", "Down", "Return"}},
};

std::string with_value(std::string text, const std::string& value) {
    for (size_t at = text.find("=V"); at != std::string::npos; at = text.find("=V", at + 1))
        text.replace(at + 1, 1, value);
    for (size_t at = text.find(",V"); at != std::string::npos; at = text.find(",V", at + 1))
        text.replace(at + 1, 1, value);
    return text;
}

// The most memory a start takes, the sanitizers' shadow included, is far below this.
constexpr long kMostMemoryKB = 2L * 1024 * 1024;

long peak_memory_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

class ProgramStarts : public ::testing::TestWithParam<Start> {};

TEST_P(ProgramStarts, OnAnySettingsNumberWithoutACrashBoxOrAStall) {
    const Start& start = GetParam();
    const Case& c = Program(start.program);
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (const char* value : {"abc", "", "-7", "999999999", "1e309", "-2147483649", "-1e10"}) {
        SCOPED_TRACE(std::string("value '") + value + "'");
        ProgramFolder folder(c, std::string("settings-") + std::to_string(std::strlen(value)));
        folder.Write(start.file, with_value(start.text, value));
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        xcb_window_t main = run.Await("Orvanta", c.caption, 60s);
        ASSERT_NE(main, 0u);
        if (!start.configure.empty()) {
            run.Keys(main, start.configure);
            xcb_window_t dialog = run.Await("", "Configure Drill", 20s);
            EXPECT_NE(dialog, 0u);
            EXPECT_EQ(x.FindWindow("", "Crash Box"), 0u);
            if (dialog) {
                run.Close(dialog);
                run.AwaitGone(dialog);
            }
            run.Focus(main);
        }
        EXPECT_EQ(x.FindWindow("", "Crash Box"), 0u);
        EXPECT_LT(peak_memory_kb(run.Pid()), kMostMemoryKB);
        x.Close(main);
        run.ExpectEnd("close box");
        EXPECT_FALSE(std::filesystem::exists(folder.Dir() / "crashlog.txt"));
    }
}

// A settings file that is no regular file is read as none: a FIFO blocks no start (nor the
// SIGTERM that ends it), a link to an endless device takes no memory, and the program starts
// on its defaults and leaves the file as it was.
TEST_P(ProgramStarts, OnASettingsFileThatIsAFifoOrAnEndlessDeviceAsOnNone) {
    const Start& start = GetParam();
    const Case& c = Program(start.program);
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link to /dev/zero");
        ProgramFolder folder(c, fifo ? "fifo" : "zero");
        const std::filesystem::path file = folder.Dir() / start.file;
        std::filesystem::remove(file);
        if (fifo)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", file);
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        xcb_window_t main = run.Await("Orvanta", c.caption, 60s);
        ASSERT_NE(main, 0u);
        EXPECT_EQ(x.FindWindow("", "Crash Box"), 0u);
        EXPECT_LT(peak_memory_kb(run.Pid()), kMostMemoryKB);
        // On the defaults a first start's introduction may be up over the main window.
        run.Terminate();
        run.ExpectEnd("SIGTERM");
        EXPECT_TRUE(std::filesystem::is_symlink(file) || std::filesystem::is_fifo(file));
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramStarts, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Start>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest
