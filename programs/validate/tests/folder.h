// A program folder for the validation tests: a temporary folder holding every file of the
// built program folder (as links), which a test may then change, with validate's settings
// pointed at it. The folders go when the test program ends (a control library loaded from
// one stays loaded, and reads its own file).
#pragma once

#include "kernel/prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace validate::test {

class ProgramFolder : public ::testing::Test {
protected:
    ProgramFolder();
    ~ProgramFolder() override;

    std::string Path(const std::string& name) const { return folder + "/" + name; }
    // The file becomes a copy of its own (links in the folder share the built file).
    void Unlink(const std::string& name);
    // The settings file's value, "" when it is missing.
    std::string Ini(const std::string& file, const std::string& section, const std::string& key);
    // Answers each modal window as a user would, until stop is set; calling it again while
    // it answers changes nothing.
    void AnswerWindows();

    std::string folder;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    bool stop = false;
    int fontAnswer = 0;             // the button of the Chess Font Test
    std::vector<std::string> shown; // the modal windows answered

private:
    void answer_next();
    bool answering = false;
};

} // namespace validate::test
