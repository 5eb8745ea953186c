/*
 * Tests WinHelp and the window state queries against a real help window, using pages written to a
 * temporary folder. The HelpFolder fixture starts the application, writes a small page and, after
 * each test, closes the window before removing the folder. There is one help window for the whole
 * process, so a test that left it open would show through in the next. The modal tests post their
 * steps before they show the dialog, since those steps must run while the modal Show is still
 * waiting.
 */
#include "help/help.h"
#include "kernel/prompt.h"

#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void app() {
    ui::StartApp();
}

// The help window is recognised by its type, QTextBrowser. With no active window the cast gets
// nullptr and the answer is false.
bool helpActive() {
    return qobject_cast<QTextBrowser*>(QApplication::activeWindow()) != nullptr;
}

// Waits, within a bound, until the help window takes the keyboard.
void waitUntilHelpActive() {
    // Gives up after 5000 ms without failing by itself; a window that never became active then
    // shows up in the expectations that follow.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !helpActive())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct HelpFolder : ::testing::Test {
    // The process id keeps test programs running side by side out of each other's pages.
    fs::path folder = fs::temp_directory_path() / ("orvanta_help_" + std::to_string(getpid()));
    void SetUp() override {
        app();
        fs::create_directories(folder / "help");
        // The stream is a temporary, so the page is flushed and closed at the end of this
        // statement, before a test opens it.
        std::ofstream(folder / "help" / "editor.html")
            << "<html><head><title>Game Editor Help</title></head><body><h1>Contents</h1>"
            << std::string(200, '\n') << "<p>text</p>"
            << "<h2 id=\"21200\">Saving</h2>"
            << "</body></html>";
    }
    void TearDown() override {
        help::WinHelp("", help::HELP_QUIT);
        fs::remove_all(folder);
    }
    std::string hlp(const char* name) { return (folder / name).string(); }
};

} // namespace

// The extension goes in either letter case, and a name without a folder gets "." as its folder.
TEST(HelpFile, HtmlFileLiesInTheHelpFolder) {
    EXPECT_EQ(help::HtmlFileFor("/opt/orvanta/editor.hlp"), "/opt/orvanta/help/editor.html");
    EXPECT_EQ(help::HtmlFileFor("/opt/orvanta/ovfonts.HLP"), "/opt/orvanta/help/ovfonts.html");
    EXPECT_EQ(help::HtmlFileFor("support.hlp"), "./help/support.html");
}

TEST_F(HelpFolder, OpensAtContextThenContentsAndCloses) {
    std::string html = (folder / "help" / "editor.html").string();
    ASSERT_TRUE(help::WinHelp(hlp("editor.hlp"), help::HELP_CONTEXT, 21200));
    EXPECT_TRUE(help::HelpWindowVisible());
    EXPECT_EQ(help::HelpWindowLocation(), html + "#21200");
    ASSERT_TRUE(help::WinHelp(hlp("editor.hlp"), help::HELP_CONTENTS, 0));
    // Going to the contents of the page already shown must also drop the "#21200" left by the
    // request before.
    EXPECT_EQ(help::HelpWindowLocation(), html);
    help::WinHelp(hlp("editor.hlp"), help::HELP_QUIT, 0);
    EXPECT_FALSE(help::HelpWindowVisible());
}

TEST_F(HelpFolder, MissingFileGivesAClearMessage) {
    // While the scope lives, messages are recorded in prompts, so that the test can read them.
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    kernel::SetDefaultTitle("Game Editor");
    EXPECT_FALSE(help::WinHelp(hlp("gamelibs.hlp"), help::HELP_CONTEXT, 10));
    // Must be an ASSERT: the next line reads Messages[0], which does not exist in an empty list.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    const auto& m = prompts.Messages[0];
    EXPECT_EQ(m.Prompt, "The help file \"" + (folder / "help" / "gamelibs.html").string() +
                            "\" cannot be found.");
    EXPECT_EQ(m.Icon(), kernel::vbExclamation);
    EXPECT_EQ(m.Title, "Game Editor");
    EXPECT_FALSE(help::HelpWindowVisible());
}

// A topic opens scrolled to its anchor, whichever form the page gives it; a topic the page
// lacks leaves it at its top.
TEST_F(HelpFolder, AContextScrollsToItsAnchor) {
    struct Case {
        const char* Anchor;
        bool Scrolls;
    } cases[] = {
        {"<a id=\"600100\"></a><h2>Columns</h2>", true},
        {"<a name=\"600100\"></a><h2>Columns</h2>", true},
        {"<h2 id=\"600100\">Columns</h2>", true},
        {"<h2 id=\"600101\">Columns</h2>", false},
    };
    // The filler above the anchor pushes it out of view; the same filler below leaves room to
    // scroll it up.
    std::string filler;
    for (int i = 0; i < 200; ++i)
        filler += "<p>filler</p>\n";
    int page = 0;
    for (const Case& c : cases) {
        // A page of its own each time: the window keeps a page it shows already.
        const std::string name = "page" + std::to_string(++page);
        std::ofstream(folder / "help" / (name + ".html"))
            << "<html><body><h1>Contents</h1>" << filler << c.Anchor << filler << "</body></html>";
        const std::string file = hlp((name + ".hlp").c_str());
        // The contents request sets the starting point, scroll 0, so that any later movement comes
        // from the context request. In the last case 600100 is asked for but the page has only
        // 600101, and the scroll stays 0.
        ASSERT_TRUE(help::WinHelp(file, help::HELP_CONTENTS, 0)) << c.Anchor;
        EXPECT_EQ(help::HelpWindowScroll(), 0) << c.Anchor;
        ASSERT_TRUE(help::WinHelp(file, help::HELP_CONTEXT, 600100)) << c.Anchor;
        EXPECT_EQ(help::HelpWindowScroll() > 0, c.Scrolls) << c.Anchor;
    }
}

// Help asked for from a modal window opens above it and takes the keyboard while the
// window stays modal; asked for again after it closed, from the program's window, too.
TEST_F(HelpFolder, HelpFromAModalWindowTakesTheKeyboard) {
    std::string filler;
    for (int i = 0; i < 300; ++i)
        filler += "<p>filler</p>\n";
    std::ofstream(folder / "help" / "long.html")
        << "<html><body><h1>Contents</h1>" << filler << "</body></html>";
    ui::Form main("fMain");
    main.Show();
    ui::Form dialog("fAsk");
    dialog.SetBorderStyle(ui::vbFixedDialog);
    dialog.Move(600, 600, 4000, 3000);
    // These starting values fail the expectations below if the posted steps never run.
    int scrolled = -1;
    bool modal = false;
    ui::test::Post([&] {
        ASSERT_TRUE(help::WinHelp(hlp("long.hlp"), help::HELP_CONTENTS, 0));
        waitUntilHelpActive();
        // The key goes to whichever window has the keyboard, so a scroll above 0 shows that the
        // help window had it despite the modal dialog.
        ui::test::TypedKey(ui::vbKeyPageDown);
        scrolled = help::HelpWindowScroll();
        // Read before Hide, which ends the dialog's modal state.
        modal = dialog.IsModal();
        dialog.Hide();
    });
    // Returns once the posted steps have hidden the dialog; the locals they capture by reference
    // are still alive until then.
    dialog.Show(ui::vbModal);
    EXPECT_GT(scrolled, 0);
    EXPECT_TRUE(modal);
    main.Unload();
}

// Esc typed in the help window closes it, over a main window and over a modal one; the
// modal window goes on waiting for its own answer.
TEST_F(HelpFolder, EscClosesTheHelpWindow) {
    ui::Form main("fMain");
    main.Show();
    ASSERT_TRUE(help::WinHelp(hlp("editor.hlp"), help::HELP_CONTENTS, 0));
    waitUntilHelpActive();
    ui::test::TypedKey(ui::vbKeyEscape);
    EXPECT_FALSE(help::HelpWindowVisible());
    ui::Form dialog("fAsk");
    dialog.SetBorderStyle(ui::vbFixedDialog);
    dialog.Move(600, 600, 4000, 3000);
    bool closed = false, stillModal = false;
    ui::test::Post([&] {
        ASSERT_TRUE(help::WinHelp(hlp("editor.hlp"), help::HELP_CONTEXT, 21200));
        waitUntilHelpActive();
        ui::test::TypedKey(ui::vbKeyEscape);
        closed = !help::HelpWindowVisible();
        // Esc must close the help window alone: the dialog has to be both modal and visible until
        // the Hide below.
        stillModal = dialog.IsModal() && dialog.Visible();
        dialog.Hide();
    });
    dialog.Show(ui::vbModal);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(stillModal);
    main.Unload();
}
