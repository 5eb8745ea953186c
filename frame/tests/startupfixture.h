// Start-up tests of a program: they work in the program folder, whose settings files the
// fixture removes before and after each case; the end of the program is only counted.
#pragma once

#include "common/globals.h"
#include "frame/endprogram.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace frametest {

// Answers the chess-font test with its first button once it is up.
inline void AnswerFontTest() {
    ui::test::Post([] {
        for (ui::Form* f : ui::Forms())
            if (f->Name() == "ffont" && f->Visible()) {
                if (auto* yes = f->FindControl("kAskButton", 0)) ui::test::Click(*yes);
                return;
            }
        AnswerFontTest();
    });
}

class StartupFixture : public ::testing::Test {
protected:
    // The files of the program folder that a case may leave behind.
    explicit StartupFixture(std::vector<std::string> files) : files_(std::move(files)) {}

    void SetUp() override {
        ui::StartApp();
        clean();
        frame::EndProgram = [this] { ++ended; };
    }
    void TearDown() override {
        clean();
        frame::EndProgram = [] { ui::End(); };
        ui::App().SetCommand("");
        Globals::TraceOn = false;
        Globals::TraceLevel = 0;
    }
    void clean() {
        for (const std::string& f : files_)
            std::remove((kernel::ProgramFolder() + "/" + f).c_str());
    }

    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;

private:
    std::vector<std::string> files_;
};

} // namespace frametest
