// A small window that runs a long piece of work and shows how far it has come: a line
// saying what is being done and a bar. It is modal, so that while the work runs no other
// window of the program takes the mouse or the keyboard (menus and their keys included);
// it has no close box, and goes when the work ends.
#pragma once

#include "common/pace.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/timer.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace editor {

class fprogress : public ui::Form {
public:
    fprogress();

    // Shows the window over owner with the caption and runs work inside its modal loop;
    // returns once the work has ended and the window is gone, owner active again. An error
    // the work raises is raised here.
    void Run(ui::Form& owner, const std::string& caption, const std::function<void()>& work);
    // What is being done and done of total of it (a total of 0 or less: an empty bar).
    // Drawn, and the window's events run, at once for a new text and otherwise at most
    // every common::Pace interval, so that it may be called for every game.
    void Step(const std::string& text, int64_t done, int64_t total);
    bool Working() const { return working_; }
    std::string Get_Module() const { return "fprogress"; }

    ui::Label kStage{*this, "kStage"};
    ui::PictureBox kBar{*this, "kBar"};
    ui::Timer kStart{*this, "kStart"};

private:
    void run_work();

    const std::function<void()>* work_ = nullptr;
    bool working_ = false, ran_ = false;
    std::exception_ptr error_;
    common::Pace pace_;
};

} // namespace editor
