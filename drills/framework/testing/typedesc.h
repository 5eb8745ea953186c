// The start of every timed drill's keyboard check: Begin (clicked, or given by Enter) starts
// the run, Esc typed on the keyboard then pauses it, and Pause resumes it. Call it through
// ASSERT_NO_FATAL_FAILURE.
#pragma once

#include "ui/testing.h"

#include <gtest/gtest.h>
#include <string>

namespace drills::test {

template <class Window>
void BeginThenTypedEscPauses(Window& w, bool by_enter, const std::string& what) {
    ui::test::PressButton(w.kAdvanceButton, by_enter);
    ASSERT_TRUE(w.kRunFrame.Visible()) << what;
    ui::test::TypedKey(ui::vbKeyEscape);
    EXPECT_TRUE(w.Paused()) << what;
    ui::test::Click(w.kPauseButton);
    ASSERT_FALSE(w.Paused()) << what;
}

} // namespace drills::test
