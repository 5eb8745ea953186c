// A variation window: one line of a game in a viewer control of its own, read-only.
#pragma once

#include "controls/quillview/quillview.h"
#include "ui/form.h"

#include <cstdint>
#include <string>

namespace gamelens {

class cvarywindow;

class fvariation : public ui::Form {
public:
    // level: the parent's level plus one; the list opens this window's own variations.
    fvariation(cvarywindow& list, int32_t level);
    // Copies the parent control's appearance and loads the line's moves.
    void ShowVariation(quillview::quillview& parentControl, const std::string& text);
    int32_t Level() const { return level_; }

    quillview::quillview kPgn{*this, "kPgn"};

private:
    void Form_Resize();

    cvarywindow& list_;
    int32_t level_;
};

} // namespace gamelens
