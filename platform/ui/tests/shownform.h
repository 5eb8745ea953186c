// A test fixture whose form is shown, and its events run, before each case.
#pragma once

#include "ui/app.h"

#include <gtest/gtest.h>

namespace ui::test {

template <class FormType> struct ShownForm : ::testing::Test {
    void SetUp() override {
        StartApp();
        f.Show();
        DoEvents();
    }
    FormType f;
};

} // namespace ui::test
