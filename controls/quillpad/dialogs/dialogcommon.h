// Small pieces the dialogs share: their design properties and the button handlers that
// set a field and hide the window.
#pragma once

#include <functional>
#include <string>

namespace common {
class cdebug;
}
namespace ui {
class CommandButton;
class Form;
class Label;
} // namespace ui

namespace quillpad::dialog {

// A fixed dialog border (or another style) without minimise and maximise buttons, outside
// the task bar unless inTaskbar; with or without a control box; its size.
void Window(ui::Form& form, const std::string& caption, bool controlBox, float width, float height,
            bool inTaskbar = false);
void Button(ui::CommandButton& button, const std::string& caption, float left, float top,
            float width, float height, bool isDefault = false, bool isCancel = false);
// A label with a transparent background and, until loaded, a fixed single border.
void BorderedLabel(ui::Label& label, float left, float top, float width, float height);
// A Click handler: flag = value, then the window hides.
std::function<void()> SetAndHide(ui::Form& form, common::cdebug* tracer, const char* object,
                                 const char* procedure, bool& flag, bool value);

} // namespace quillpad::dialog
