/*
 * Gives each test a temporary folder, ini file, scripted prompts and counters in place of the real
 * program end and crash display, then takes the frame and folder down again. The helpers build on
 * each other: open_drill opens the frame through open_frame if needed, and quit_when_paused uses
 * when_shown to answer a results window. SetUp points the globals at the folder before it sets the
 * program and initializes its globals.
 */
#include "squarefixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/cbasicdrill.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fcth.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/bstatic.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "ui/app.h"
#include "ui/testing.h"
#include "ui/timer.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace squaretest {

void SquareFixture::SetUp() {
    ui::StartApp();
    // This must be a writable array, because mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/squaretest_XXXXXX";
    folder = mkdtemp(tmpl);
    Globals::AppFolder = folder;
    Globals::IniFile = folder + "/squarequiz.ini";
    scope = std::make_unique<kernel::ScopedPrompts>(prompts);
    frame::EndProgram = [this] { ++ended; };
    frame::cdebug::ShowCrash = [this](const frame::CrashReport& r) {
        ++crashes;
        crash_texts.push_back(r.ErrModule + "." + r.Routine + ": " + r.ErrorText);
    };
    drills::SetProgram(squarequiz::Program());
    squarequiz::BStatic::InitGlobals();
}

void SquareFixture::TearDown() {
    EXPECT_EQ(crashes, 0) << (crash_texts.empty() ? "" : crash_texts.front());
    squarequiz::CloseFrame();
    // The loop runs over a copy of the list, so forms that leave it while unloading cannot upset
    // the iteration.
    for (ui::Form* f : std::vector<ui::Form*>(ui::Forms()))
        f->Unload();
    ui::DoEvents();
    scope.reset();
    // The handler from SetUp captures this fixture, so it must not outlive the test.
    frame::EndProgram = [] { ui::End(); };
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

squarequiz::fMDI& SquareFixture::open_frame() {
    squarequiz::CloseFrame();
    squarequiz::OpenFrame();
    squarequiz::Frame()->Show();
    return *squarequiz::Frame();
}

std::string SquareFixture::ini(const std::string& section, const std::string& key) {
    return BGenUtil::IniRead(section, key, "");
}

void SquareFixture::when_shown(const std::string& name, std::function<void(ui::Form&)> step) {
    ui::test::Post([this, name, step] {
        for (ui::Form* f : ui::Forms())
            if (f->Name() == name && f->Visible()) {
                step(*f);
                return;
            }
        // Nothing matched yet, so the check posts itself again; after a match the return ends the
        // polling and the step runs once.
        when_shown(name, step);
    });
}

squarequiz::CoordinateDrill& SquareFixture::open_drill(ui::Menu& (*entry)(squarequiz::fMDI&)) {
    if (!squarequiz::Frame()) open_frame();
    squarequiz::fMDI& f = *squarequiz::Frame();
    ui::test::ChooseMenu(entry(f));
    auto* d = dynamic_cast<drills::cbasicdrill*>(f.CurrentDrill());
    auto* w = d ? dynamic_cast<squarequiz::CoordinateDrill*>(d->Window()) : nullptr;
    // An ASSERT cannot be used in a function that returns a reference, so a failed opening throws.
    if (!w) throw std::runtime_error("the drill did not open");
    return *w;
}

void SquareFixture::quit_when_paused(squarequiz::CoordinateDrill& w, bool shows_results) {
    for (int i = 0; i < 8 && !w.Paused(); ++i)
        for (ui::Timer* t : {&w.kTimerQS, &w.kTimerAD, &w.kTimerAS, &w.kTimerQD})
            ui::test::FireTimer(*t);
    ASSERT_TRUE(w.Paused()) << w.Caption();
    // The answer is queued before the click, since the results window is modal and would hold up
    // the lines after it.
    if (shows_results)
        when_shown("fcth",
                   [](ui::Form& r) { ui::test::Click(static_cast<drills::fcth&>(r).kOKButton); });
    ui::test::Click(w.kRunQuitButton);
    ui::DoEvents();
}

std::string SquareFixture::picture_path(const std::string& file) {
    // With ORVANTA_BIN set to /build/bin, the picture goes to /build.
    if (const char* b = std::getenv("ORVANTA_BIN"))
        return (std::filesystem::path(b).parent_path() / file).string();
    return (std::filesystem::path(::testing::TempDir()) / file).string();
}

} // namespace squaretest
