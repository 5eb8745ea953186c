/*
 * Tests the introduction window of a drill: when it appears, what it takes from its source and
 * where it opens. Cases first write the text file, then call show, which queues a step before it
 * opens the window, so the step finds the window up. The step moves or reads the live window, and
 * values it captured are checked after show returns.
 */
#include "testdrill.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/fintro.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace drilltest {
namespace {

// A source of an introduction with the values a case needs.
struct Source : drills::IntroSource {
    std::string id = "tsb1", file = "tsb1", caption = "Basics - Move Representation";
    int32_t help = 21100;
    std::string DrillId() override { return id; }
    std::string IntroFile() override { return file; }
    std::string IntroCaption() override { return caption; }
    int32_t HelpContext() override { return help; }
};

class Intro : public DrillFixture {
protected:
    // Shows the introduction; the step runs while it is up. Returns whether it was shown.
    bool show(Source& source, std::function<void(drills::fintro&)> step = {}) {
        drills::fintro intro;
        bool shown = false;
        ui::test::Post([&] {
            // When ShowIntro declines, the step still runs, from DoEvents below, and leaves shown
            // false. That call also makes sure no queued step outlives the locals it captured by
            // reference.
            if (!intro.Visible()) return;
            shown = true;
            if (step) step(intro);
            if (intro.Visible()) ui::test::Click(intro.kOKButton);
        });
        intro.ShowIntro(source);
        ui::DoEvents();
        return shown;
    }
};

TEST_F(Intro, ShownOnlyWithATextAndWhileNotSwitchedOff) {
    Source s;
    EXPECT_FALSE(show(s)); // no text file
    write_intro("tsb1", "");
    EXPECT_FALSE(show(s)); // an empty file counts as missing
    write_intro("tsb1", "Moves.\r\n");
    BGenUtil::IniWrite("tsb1", "ShowIntro", "0");
    EXPECT_FALSE(show(s));
    BGenUtil::IniWrite("tsb1", "ShowIntro", "TRUE");
    EXPECT_TRUE(show(s));
    EXPECT_TRUE(ini("tsb1", "ShowIntro") == "TRUE"); // nothing written without the tick
}

TEST_F(Intro, CaptionAndHelpFollowTheSource) {
    write_intro("tsb1", "Moves.");
    // Blanks around a caption are cut, and a caption with nothing left becomes "Introduction".
    // Help 0 still leaves the button enabled; -1 disables it.
    struct Case {
        const char* caption;
        int32_t help;
        const char* shown;
        bool helpEnabled;
    } cases[] = {{"  Setup ", 20000, "Setup", true},
                 {"", 0, "Introduction", true},
                 {"   ", -1, "Introduction", false}};
    for (const Case& c : cases) {
        Source s;
        s.caption = c.caption;
        s.help = c.help;
        std::string caption;
        bool enabled = false;
        show(s, [&](drills::fintro& i) {
            caption = i.Caption();
            enabled = i.kHelpButton.Enabled();
        });
        EXPECT_EQ(caption, c.shown);
        EXPECT_EQ(enabled, c.helpEnabled) << c.help;
    }
}

TEST_F(Intro, KeepsItsPlaceOnTheSameScreenWidthOnly) {
    write_intro("tsb1", "Moves.");
    Source s;
    show(s, [](drills::fintro& i) { i.Move(600, 900, 7000, 4000); });
    ASSERT_FALSE(ini("WindowStates", "fintro").empty());
    float left = 0, width = 0;
    show(s, [&](drills::fintro& i) {
        left = i.Left();
        width = i.Width();
    });
    EXPECT_NEAR(left, 600, 20);
    EXPECT_NEAR(width, 7000, 20);
    BGenUtil::IniWrite("WindowStates", "ScreenWidth", 1234); // another screen: centred
    show(s, [&](drills::fintro& i) {
        left = i.Left();
        width = i.Width();
    });
    EXPECT_NEAR(width, 6015, 20);
    // A screen 15360 wide, for example, puts the left edge at (15360 - 6015) / 2 = 4672.5.
    EXPECT_NEAR(left, (ui::Screen().Width() - 6015) / 2, 20);
}

TEST_F(Intro, ALayoutTooSmallForTheWindowKeepsEverySizeAtZeroOrMore) {
    write_intro("tsb1", "Moves.");
    Source s;
    // Starts below zero, so the check at the end also fails if the window never came up.
    float height = -1;
    show(s, [&](drills::fintro& i) {
        i.Move(0, 0, 1200, 600);
        ui::DoEvents();
        height = i.kIntroText.Height();
    });
    EXPECT_GE(height, 0);
}

} // namespace
} // namespace drilltest
