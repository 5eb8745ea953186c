// How the editor control opens its dialogs: the dialogs library registers its makers here
// (RegisterDialogs); the control asks for a new dialog object for each question. Without a
// maker the control has no such dialog: no promotion picker or New Game dialog is offered,
// and the opinion asked for stays the one given.
#pragma once

#include "chess/inewgamedialog.h"
#include "chess/ipromotedialog.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class PictureBox;
}

namespace quillpad {

struct dialogservices {
    // The promotion picker (fpromote).
    std::function<std::unique_ptr<chess::ipromotedialog>()> NewPromoteDialog;
    // The "New Game" dialog (fnewgame).
    std::function<std::unique_ptr<chess::inewgamedialog>()> NewNewGameDialog;
    // The opinion dialog (fopinion.GetOpinionString): the text typed, or when cancelled the
    // text given, cut to 5 characters either way.
    std::function<std::string(const std::string& opinion, bool alwaysOnTop)> GetOpinionString;
};

// Replaces the registered makers (an empty member removes that dialog).
void RegisterDialogs(dialogservices services);
const dialogservices& Dialogs();

// The control's own progress strip as the load-progress object takes it: a progress object
// of the game that implements this gets the control's kProgress at start-up and is placed
// again after every resize of the control.
class iocxprogress {
public:
    virtual ~iocxprogress() = default;
    virtual void Let_OcxProgress(ui::PictureBox* box) = 0;
    // Centres the strip over the board.
    virtual void SetPosition() = 0;
};

} // namespace quillpad
