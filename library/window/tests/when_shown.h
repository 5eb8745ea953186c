// Runs a step from the event loop once a window is up (a modal window's own loop).
#pragma once

#include "ui/form.h"
#include "ui/testing.h"

#include <functional>

inline void when_shown(ui::Form& form, std::function<void()> f) {
    ui::test::Post([&form, f] {
        if (form.Visible())
            f();
        else
            when_shown(form, f);
    });
}
