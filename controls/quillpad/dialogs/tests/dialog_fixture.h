// Driving the modal dialogs from a test: steps posted to the event loop run once the
// dialog is up, scripted message boxes answer and record every question (a dialog that never
// closes fails the test by the window tests' deadline, platform/ui/tests/watchdog.cpp).
#pragma once

#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quillpad::testing {

// The loaded and visible form of that name (the newest), or nullptr.
inline ui::Form* ShownForm(const std::string& name) {
    ui::Form* found = nullptr;
    for (ui::Form* f : ui::Forms())
        if (f->Name() == name && f->Visible()) found = f;
    return found;
}

using ui::test::WhenShown;

template <class F> void WhenShown(F& form, std::function<void(F&)> steps) {
    WhenShown(form.Name(), [&form, steps](ui::Form&) { steps(form); });
}

// Makes a dialog, runs steps on it once it is up and answers what ask answers.
template <class D, class Ask> auto Run(std::function<void(D&)> steps, Ask ask) {
    D dialog;
    WhenShown<D>(dialog, steps);
    return ask(dialog);
}

using ui::test::Click;
using ui::test::PressKey;
using ui::test::Type;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { ui::StartApp(); }

    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
};

} // namespace quillpad::testing
