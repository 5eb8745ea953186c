/*
 * Runs start-up as a whole through BMain::Main, and its notice, trace and temporary-title steps
 * singly, with the settings kept in ini files of the program folder. RecordingMain takes the main
 * window's place and writes its calls to the fixture's log, while the scripted prompts collect the
 * message boxes and `ended` holds the exit code. Tests that store settings themselves call
 * InitGlobals first.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/bmain.h"
#include "frame/endprogram.h"
#include "frame/tests/startupfixture.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The main window of the editor as start-up sees it: it records what was asked of it.
class RecordingMain : public BMain::IMainWindow {
public:
    explicit RecordingMain(std::vector<std::string>& log) : log_(log) {}
    void Show() override {
        // Logged before the raise, so a Show that fails still leaves its entry.
        log_.push_back("Show");
        if (failOnShow) kernel::Raise(5, "fMain", "Invalid procedure call or argument");
    }
    // The entry carries CommandFile as it stands at the call, which shows that the command line
    // was parsed before DoCommand ran.
    void DoCommand() override { log_.push_back("DoCommand " + Globals::CommandFile); }
    bool failOnShow = false;

private:
    // Held by reference: the log must outlive the window, and the test reads it after Main has
    // returned.
    std::vector<std::string>& log_;
};

// Start-up works in the program folder: the test's own, cleaned before and after.
class Startup : public frametest::StartupFixture {
protected:
    Startup() : StartupFixture({"editor.ini", "global.ini", "crashlog.txt", "edit_1.trc"}) {}
    std::string global(const std::string& section, const std::string& key) {
        // The empty default makes a missing key read as "", which the notice test uses to tell
        // "not stored" from "True".
        return BGenUtil::IniReadFile(section, key, "", "global.ini");
    }

    std::vector<std::string> log;
};

} // namespace

TEST_F(Startup, RunsItsStepsInOrderAndWritesItsSettings) {
    ui::App().SetCommand("\"/games/a b.pgn\",3,12,2,W15");
    RecordingMain main(log);
    // Arranged before Main, because the font test comes up inside that call.
    frametest::AnswerFontTest();
    BMain::Main(main);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Show", "DoCommand /games/a b.pgn"}));
    EXPECT_EQ(Globals::AppFolder, kernel::ProgramFolder());
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/editor.ini");
    EXPECT_EQ(Globals::CommandChapter, 3);
    EXPECT_EQ(Globals::CommandGame, 12);
    EXPECT_EQ(Globals::CommandGameLine, 2);
    EXPECT_EQ(Globals::CommandMove, "W15");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");
    EXPECT_EQ(prompts.Messages[0].Prompt, BMain::VersionNoticeText());
    EXPECT_EQ(global("License", "NoShowVersionWarning"), "True");
    EXPECT_EQ(global("ChessFont", "SeeTheQueen"), "1");
    EXPECT_EQ(BGenUtil::IniRead("ChessFont", "DefaultName", ""), "Chess Cases");
    EXPECT_EQ(BGenUtil::IniRead("ChessFont", "FontString", ""), "kqrbnplwtvmo");

    // A second start shows neither the notice nor the font test.
    log.clear();
    // No font-test answer is arranged here; the flags stored by the first start make it needless.
    // Messages still holds the first notice, hence 1 and not 0.
    BMain::Main(main);
    EXPECT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Startup, AFailureShowsTheStartupErrorBoxAndEnds) {
    ui::App().SetCommand("\"\"");
    RecordingMain main(log);
    main.failOnShow = true;
    BMain::Main(main);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Startup Error");
    EXPECT_EQ(prompts.Messages[0].Icon(), kernel::vbCritical);
    // 73 is the length of the expected text up to the blank after "Please", so a change of wording
    // changes the count too. Location 6 is the start-up step in which Show raised the error.
    EXPECT_EQ(prompts.Messages[0].Prompt.substr(0, 73),
              "Startup error 5 Invalid procedure call or argument at location 6. Please ");
}

TEST_F(Startup, DamagedSettingsFallBackToTheirDefaults) {
    ui::App().SetCommand("\"\"");
    BMain::InitGlobals("editor");
    // "yes" here and "maybe" below are not values start-up accepts: the trace stays off and the
    // notice counts as not yet shown.
    BGenUtil::IniWrite("Debug", "Trace", "yes");
    BGenUtil::IniWriteFile("License", "NoShowVersionWarning", "maybe", "global.ini");
    // Stored as seen, since this test arranges no answer for the font test.
    BGenUtil::IniWriteFile("ChessFont", "SeeTheQueen", "1", "global.ini");
    RecordingMain main(log);
    BMain::Main(main);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Globals::TraceOn);
    EXPECT_EQ(prompts.Messages.size(), 1u); // the notice, as for a missing key
}

// Without a prompt service the notice reaches no user: it stays due for the next start.
TEST_F(Startup, TheVersionNoticeCountsAsShownOnlyOnceAServiceShowedIt) {
    BMain::InitGlobals("editor");
    kernel::SetPrompts(nullptr);
    BMain::ShowVersionNotice();
    // Back in place before the second call, which must find the flag still empty, show the box and
    // only then store "True".
    kernel::SetPrompts(&prompts);
    EXPECT_EQ(global("License", "NoShowVersionWarning"), "");
    BMain::ShowVersionNotice();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Check Your Version!");
    EXPECT_EQ(global("License", "NoShowVersionWarning"), "True");
}

TEST_F(Startup, TemporaryGameTitles) {
    BMain::InitGlobals("editor");
    // The stored value is the last number used, so 41 gives 42. 10000 is the highest number and is
    // followed by 1; an empty or unreadable value counts as 0, so its next title is 1.
    struct Case {
        const char* stored;
        const char* title;
    } cases[] = {
        {"9999", "Temporary game title 10000"}, {"10000", "Temporary game title 1"},
        {"", "Temporary game title 1"},         {"41", "Temporary game title 42"},
        {"junk", "Temporary game title 1"},
    };
    for (const auto& c : cases) {
        BGenUtil::IniWrite("App", "LastTempNum", c.stored);
        EXPECT_EQ(BMain::TemporaryGameTitle(), c.title) << c.stored;
    }
    // The last case stored "junk", so the 1 shows that the number handed out replaces the damaged
    // text.
    EXPECT_EQ(BGenUtil::IniRead("App", "LastTempNum", ""), "1");
    // A run of titles, as an import takes them, numbers as the single calls do (through
    // the wrap at 10000) and leaves the same number stored.
    for (const auto& c : cases) {
        BGenUtil::IniWrite("App", "LastTempNum", c.stored);
        std::vector<std::string> singles;
        // From 9999 the three calls give 10000, 1 and 2 and leave 2 stored.
        for (int i = 0; i < 3; ++i)
            singles.push_back(BMain::TemporaryGameTitle());
        const std::string stored = BGenUtil::IniRead("App", "LastTempNum", "");
        // Set back so that the batch call begins where the single calls began.
        BGenUtil::IniWrite("App", "LastTempNum", c.stored);
        EXPECT_EQ(BMain::TemporaryGameTitles(3), singles) << c.stored;
        EXPECT_EQ(BGenUtil::IniRead("App", "LastTempNum", ""), stored) << c.stored;
    }
    EXPECT_TRUE(BMain::TemporaryGameTitles(0).empty());
}

TEST_F(Startup, TraceSwitch) {
    struct Case {
        const char* value;
        bool on;
    } cases[] = {{"0", false}, {"", false}, {"1", true}, {"-1", true}};
    for (const auto& c : cases) {
        // These are program-wide, so without the reset a case could pass on the value an earlier
        // one left behind.
        Globals::TraceOn = false;
        Globals::TraceLevel = 0;
        BMain::InitGlobals("editor");
        BGenUtil::IniWrite("Debug", "Trace", c.value);
        BMain::InitTrace("edit");
        EXPECT_EQ(Globals::TraceOn, c.on) << c.value;
    }
}
