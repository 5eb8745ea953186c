// The pattern drill program's frame for a test: a folder of its own for the settings and
// score files, scripted prompts, crash reports collected and no real end of the program.
#pragma once

#include "drills/framework/standardframe.h"
#include "kernel/prompt.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace patternquiz {

class PatternFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The next modal window of that name gets the step when it is up.
    void when_shown(const std::string& name, std::function<void(ui::Form&)> step);
    std::string ini(const std::string& section, const std::string& key);
    // A square of the 2 x 2 array other than the target.
    static int16_t other_than(int32_t target) { return int16_t(target == 0 ? 1 : 0); }
    // The running drill's window.
    ui::Form* child() const;

    std::string folder;
    std::unique_ptr<drills::DrillFrame> frame_;
    drills::fMDI* f = nullptr;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    std::vector<std::string> crashes;
};

} // namespace patternquiz
