// The notation drill program's frame for a test: a folder of its own with the shipped
// drill book, the game source, scripted prompts, crash reports collected and no real end.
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

namespace notequiz::test {

class DrillFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The next modal window of that name gets the step when it is up.
    void when_shown(const std::string& name, std::function<void(ui::Form&)> step);
    std::string ini(const std::string& section, const std::string& key);
    // Opens the frame with every drill unlocked and picks the drill (0 the setup drill,
    // 1 to 6 the basic drills, 7 the first configurable drill).
    template <class W> W& open(int16_t which) {
        ui::Form* w = open_drill(which);
        auto* typed = dynamic_cast<W*>(w);
        EXPECT_NE(typed, nullptr);
        return *typed;
    }
    ui::Form* open_drill(int16_t which);
    ui::Form* child() const;
    std::string picture_path(const std::string& name) const;

    std::string folder;
    std::unique_ptr<drills::DrillFrame> frame_;
    drills::fMDI* f = nullptr;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0;
    std::vector<std::string> crashes;
};

} // namespace notequiz::test
