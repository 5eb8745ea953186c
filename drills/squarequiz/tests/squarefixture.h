// Each case of the coordinate drill program works in a folder of its own, with scripted
// prompts, no real program end and the program's real frame.
#pragma once

#include "drills/squarequiz/coordinatedrill.h"
#include "drills/squarequiz/fmdi.h"
#include "kernel/prompt.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace squaretest {

class SquareFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the program's frame as start-up does, without splash and notices.
    squarequiz::fMDI& open_frame();
    std::string ini(const std::string& section, const std::string& key);
    // The step runs on the next modal window of that name once it is shown.
    void when_shown(const std::string& name, std::function<void(ui::Form&)> step);
    // Opens the frame when it is not open, chooses the drill's entry and gives its window.
    squarequiz::CoordinateDrill& open_drill(ui::Menu& (*entry)(squarequiz::fMDI&));
    // Runs the drill's timers until the pause asked for comes at the end of an item, then
    // quits it (answering the results a configurable drill shows).
    void quit_when_paused(squarequiz::CoordinateDrill& w, bool shows_results);
    // The picture goes beside the programs (or to the test folder).
    static std::string picture_path(const std::string& file);

    std::string folder;
    kernel::ScriptedPrompts prompts;
    std::unique_ptr<kernel::ScopedPrompts> scope;
    int ended = 0, crashes = 0;
    std::vector<std::string> crash_texts;
};

} // namespace squaretest
