/*
 * Runs the drill program's frame inside a test. SetUp fills a temporary folder with the book, sets
 * the hooks and the game source, and registers the program; open_drill then makes the frame and
 * picks a drill from its menus. TearDown takes everything down in the opposite direction, frame
 * before game source, and fails the test if a crash report came in. Steps for windows that open
 * later are posted through when_shown.
 */
#include "drills/notequiz/tests/drillfixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fcth.h"
#include "drills/framework/scorehistory.h"
#include "drills/notequiz/bmain.h"
#include "drills/notequiz/bstatic.h"
#include "drills/notequiz/fgame.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/font.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace notequiz::test {

void DrillFixture::SetUp() {
    ui::StartApp();
    char tmpl[] = "/tmp/notequizdrill_XXXXXX";
    folder = mkdtemp(tmpl);
    Globals::AppFolder = folder;
    Globals::IniFile = folder + "/notequiz.ini";
    const char* bin = std::getenv("ORVANTA_BIN");
    // A fatal failure here skips the test body, since both the book and the font are taken from
    // that folder.
    ASSERT_NE(bin, nullptr);
    std::filesystem::copy_file(std::string(bin) + "/notequiz.fil", folder + "/notequiz.fil");
    ui::AddFontFile(std::string(bin) + "/casefont.ttf");
    frame::EndProgram = [this] { ++ended; };
    frame::cdebug::ShowCrash = [this](const frame::CrashReport& r) {
        crashes.push_back(r.ErrModule + "." + r.Routine + ": " + r.ErrorText);
    };
    // A fixed day keeps score dates the same whenever the tests run.
    drills::ScoreHistory::Today = [] { return kernel::vb::DateSerial(2026, 12, 31); };
    BStatic::InitGlobals();
    CreateGameSource();
    drills::SetProgram(Program());
}

void DrillFixture::TearDown() {
    // If fcth comes up while the forms unload, this step presses its OK button so that the
    // unloading can go on.
    when_shown("fcth",
               [](ui::Form& form) { ui::test::Click(static_cast<drills::fcth&>(form).kOKButton); });
    // The loop runs over a copy because unloading can change the list of forms. The form named
    // fgame is passed over, and the game source is released only after the frame is gone.
    for (ui::Form* form : std::vector<ui::Form*>(ui::Forms()))
        if (form->Name() != "fgame") form->Unload(ui::vbAppTaskManager);
    ui::DoEvents();
    drills::SetMainFrame(nullptr);
    frame_.reset();
    ui::DoEvents();
    ReleaseGameSource();
    frame::EndProgram = [] { ui::End(); };
    frame::cdebug::ShowCrash = nullptr;
    drills::ScoreHistory::Today = [] { return kernel::vb::Date(); };
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(crashes.empty()) << crashes.front();
}

ui::Form* DrillFixture::open_drill(int16_t which) {
    BGenUtil::IniWrite("gns01", "Checked", true);
    frame_ = drills::Program().MakeFrame();
    f = static_cast<drills::fMDI*>(frame_.get());
    drills::SetMainFrame(f);
    f->Show();
    f->Move(0, 0, 15000, 10000);
    // Drills 1 to 6 sit one place further on in their menu: drill 3 is mnuDBN[4]. Each number
    // above 6 picks the same item, mnuDN2[8].
    if (which == 0)
        ui::test::ChooseMenu(f->mnuDN1[1]);
    else if (which <= 6)
        ui::test::ChooseMenu(f->mnuDBN[int16_t(which + 1)]);
    else
        ui::test::ChooseMenu(f->mnuDN2[8]);
    return child();
}

void DrillFixture::when_shown(const std::string& name, std::function<void(ui::Form&)> step) {
    // The step waits by posting itself again until a visible form has the name. It then runs once
    // and returns at once, so the loop does not go on over a list the step may have changed.
    ui::test::Post([this, name, step] {
        for (ui::Form* form : ui::Forms())
            if (form->Name() == name && form->Visible()) {
                step(*form);
                return;
            }
        when_shown(name, step);
    });
}

std::string DrillFixture::ini(const std::string& section, const std::string& key) {
    return BGenUtil::IniRead(section, key, "");
}

// Null before a drill is opened and whenever the frame has no child.
ui::Form* DrillFixture::child() const {
    return f && !f->Children().empty() ? f->Children().front() : nullptr;
}

std::string DrillFixture::picture_path(const std::string& name) const {
    std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    // With the variable set, pictures go beside that folder and not into it: for "/x/bin" the path
    // is "/x/" plus the name.
    if (const char* b = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(b).parent_path() / name).string();
    return path;
}

} // namespace notequiz::test
