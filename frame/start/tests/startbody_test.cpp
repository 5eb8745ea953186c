// The start program's part: a body that is there and whole runs with the command line; one
// missing, cut short or without its entry is named in the platform's error box, shown in the
// program's title, and the start program returns its own exit code.
#include "frame/start/startbody.h"

#include "kernel/module.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

char kProgram[] = "startbody_tests", kOne[] = "one", kTwo[] = "two";
char* kArgs[] = {kProgram, kOne, kTwo, nullptr};

// The text of the box the start shows, and the start's exit code.
struct Shown {
    std::string text;
    int status = 0;
};

Shown start(const std::string& body) {
    ui::StartApp();
    Shown shown;
    ui::test::Post([&] {
        shown.text = ui::test::DialogText();
        ui::test::CloseDialog();
    });
    shown.status = frame::StartBody(3, kArgs, body);
    return shown;
}

TEST(StartBody, ABodyThatIsThereRunsWithTheCommandLine) {
    EXPECT_EQ(frame::StartBody(3, kArgs, SAMPLE_BODY), 42);
}

TEST(StartBody, ABodyMissingCutShortOrWithoutItsEntryIsNamedInTheErrorBox) {
    const fs::path folder = kernel::ProgramFolder();
    const std::string cut = "libstartbody_cut" + std::to_string(::getpid()) + "_body.so";
    fs::copy_file(folder / SAMPLE_BODY, folder / cut, fs::copy_options::overwrite_existing);
    fs::resize_file(folder / cut, 1000);
    struct Case {
        std::string body, text;
    };
    const Case cases[] = {
        {"libstartbody_absent_body.so",
         "Run-time error '53':\n\nFile not found: libstartbody_absent_body.so"},
        {cut, "Run-time error '48':\n\nError in loading DLL " + cut},
        {NOENTRY_BODY, std::string("Run-time error '453':\n\nCan't find DLL entry point "
                                   "orvanta_program_body in ") +
                           NOENTRY_BODY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Shown shown = start(c.body);
        EXPECT_EQ(shown.text, "Start Program Tests\n" + c.text);
        EXPECT_EQ(shown.status, frame::kBodyNotStarted);
    }
    fs::remove(folder / cut);
}

} // namespace
