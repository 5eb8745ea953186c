// The "PGN Move Error" dialog: shown while a PGN game loads and a move of the text cannot
// be played; it shows the load error and takes a replacement move ("Retry Move") or gives
// the load up ("Abort Load").
#pragma once

#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/textbox.h"

#include <string>

namespace common {
class cdebug;
}

namespace quillpad {

class fpgnretry : public ui::Form {
public:
    explicit fpgnretry(common::cdebug* tracer = nullptr);

    // The move typed, exactly as typed, after "Retry Move"; the empty text after "Abort
    // Load" or the close box. The window is made topmost or explicitly not topmost.
    std::string RetryMove(const std::string& message, bool alwaysOnTop);
    // The same, leaving the window's stacking order as the system gives it.
    std::string RetryMove(const std::string& message);

    ui::Label kErrorMessageLabel{*this, "kErrorMessageLabel"};
    ui::Label kRetryLabel{*this, "kRetryLabel"};
    ui::TextBox kRetryText{*this, "kRetryText"};
    ui::CommandButton kRetryButton{*this, "kRetryButton"};
    ui::CommandButton kAbortButton{*this, "kAbortButton"};

private:
    std::string ask(const std::string& message, const bool* alwaysOnTop);

    common::cdebug* tracer_;
    bool retry_ = false;
};

} // namespace quillpad
