/*
 * Sets up and clears away the program around each test. The settings go to a fresh folder before
 * the program and its frame are made, and the hooks for the end of the program, crashes and
 * today's date are replaced, so that a test counts, collects or fixes what would otherwise act for
 * real. TearDown unwinds this and deletes the folder.
 */
#include "patternfixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fcth.h"
#include "drills/framework/scorehistory.h"
#include "drills/patternquiz/bmain.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>
#include <unistd.h>

namespace patternquiz {

void PatternFixture::SetUp() {
    ui::StartApp();
    // Must be a writable array: mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/patternquiz_XXXXXX";
    folder = mkdtemp(tmpl);
    Globals::AppFolder = folder;
    Globals::IniFile = folder + "/patternquiz.ini";
    frame::EndProgram = [this] { ++ended; };
    frame::cdebug::ShowCrash = [this](const frame::CrashReport& r) {
        crashes.push_back(r.ErrModule + "." + r.Routine + ": " + r.ErrorText);
    };
    // A fixed day keeps the weekly scores independent of when the tests run.
    drills::ScoreHistory::Today = [] { return kernel::vb::DateSerial(2026, 12, 31); };
    drills::SetProgram(Program());
    frame_ = drills::Program().MakeFrame();
    f = static_cast<drills::fMDI*>(frame_.get());
    drills::SetMainFrame(f);
}

void PatternFixture::TearDown() {
    // A run still going shows its summary as the frame closes.
    when_shown("fcth",
               [](ui::Form& form) { ui::test::Click(static_cast<drills::fcth&>(form).kOKButton); });
    // Loops over a copy, because unloading changes the list of forms.
    for (ui::Form* form : std::vector<ui::Form*>(ui::Forms()))
        form->Unload(ui::vbAppTaskManager);
    ui::DoEvents();
    // Cleared before the frame is freed, so the global pointer does not outlive it.
    drills::SetMainFrame(nullptr);
    frame_.reset();
    ui::DoEvents();
    // The counting hook captures this fixture and must not outlast it.
    frame::EndProgram = [] { ui::End(); };
    drills::ScoreHistory::Today = [] { return kernel::vb::Date(); };
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void PatternFixture::when_shown(const std::string& name, std::function<void(ui::Form&)> step) {
    // A step that does not find its window queues itself again, so it may be set long before the
    // window opens. It runs once.
    ui::test::Post([this, name, step] {
        for (ui::Form* form : ui::Forms())
            if (form->Name() == name && form->Visible()) {
                step(*form);
                return;
            }
        when_shown(name, step);
    });
}

std::string PatternFixture::ini(const std::string& section, const std::string& key) {
    return BGenUtil::IniRead(section, key, "");
}

ui::Form* PatternFixture::child() const {
    return f->Children().empty() ? nullptr : f->Children().front();
}

} // namespace patternquiz
