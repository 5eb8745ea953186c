/*
 * Builds a temporary program folder out of links to the built files, points validate's settings at
 * it and turns the program's end into a counter, so tests can drive the real window. A test that
 * meets modal windows starts an answerer, a posted callback that handles one visible window a turn
 * and posts itself again until the destructor sets stop. The folders outlive their tests and go
 * when the process exits.
 */
#include "programs/validate/tests/folder.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/case_folder.h"
#include "drills/framework/fintro.h"
#include "frame/bmain.h"
#include "frame/endprogram.h"
#include "frame/fabout.h"
#include "frame/ffont.h"
#include "frame/fsplash.h"
#include "kernel/profile.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace validate::test {

namespace fs = std::filesystem;

namespace {
// The error_code form of remove_all reports failure without throwing, which would end the process
// from inside a destructor.
struct folders_at_exit {
    std::vector<std::string> paths;
    ~folders_at_exit() {
        std::error_code ec;
        for (const std::string& p : paths)
            fs::remove_all(p, ec);
    }
};
folders_at_exit& made_folders() {
    static folders_at_exit folders;
    return folders;
}
} // namespace

ProgramFolder::ProgramFolder() {
    ui::StartApp();
    frame::EndProgram = [this] { ++ended; };
    const char* bin = std::getenv("ORVANTA_BIN");
    if (!bin) {
        ADD_FAILURE() << "ORVANTA_BIN is not set";
        return;
    }
    folder = (CaseFolder("validate")).string();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    made_folders().paths.push_back(folder);
    for (const fs::directory_entry& e : fs::directory_iterator(bin)) {
        const std::string name = e.path().filename().string();
        // Settings are not linked: a test starts without them, and its writes cannot reach the
        // built folder's files.
        if (name == "validate.ini" || name == "global.ini") continue;
        fs::create_symlink(e.path(), fs::path(folder) / name);
    }
    BMain::InitGlobals("validate");
    Globals::AppFolder = folder;
    Globals::IniFile = BGenUtil::PathJoin(folder, "validate.ini");
    // No one-time notice: the installation has seen it.
    BGenUtil::IniWriteFile("License", "NoShowVersionWarning", true, "global.ini");
}

ProgramFolder::~ProgramFolder() {
    // The pending callback holds this. With stop set, running it now makes it return without
    // posting another, so none is left to run on a destroyed fixture.
    stop = true;
    ui::DoEvents();
    frame::EndProgram = [] { ui::End(); };
}

void ProgramFolder::Unlink(const std::string& name) {
    const fs::path link = Path(name);
    // The target has to be read before the link goes. A name that is no longer a link makes
    // read_symlink throw.
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    fs::copy_file(target, link);
}

std::string ProgramFolder::Ini(const std::string& file, const std::string& section,
                               const std::string& key) {
    return BGenUtil::IniReadFile(section, key, "", file);
}

void ProgramFolder::AnswerWindows() {
    // One answerer: a second would see a window the first is closing (the splash, while its
    // timer's handler runs the events) and answer it again.
    if (answering) return;
    answering = true;
    answer_next();
}

void ProgramFolder::answer_next() {
    ui::test::Post([this] {
        if (stop) return;
        for (ui::Form* f : ui::Forms()) {
            if (!f->Visible() || f->Name() == "fMain") continue;
            shown.push_back(f->Name());
            if (auto* s = dynamic_cast<frame::fsplash*>(f)) ui::test::FireTimer(s->kTimer);
            if (auto* font = dynamic_cast<frame::ffont*>(f))
                ui::test::Click(font->kAskButton[int16_t(fontAnswer)]);
            if (auto* intro = dynamic_cast<drills::fintro*>(f)) ui::test::Click(intro->kOKButton);
            if (auto* about = dynamic_cast<frame::fabout*>(f)) ui::test::Click(about->kOKButton);
            // Closing a window can change the list being walked, so the loop ends after one; the
            // next turn looks afresh.
            break;
        }
        answer_next();
    });
}

} // namespace validate::test
