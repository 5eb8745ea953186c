// A hidden window that holds one component of the Components check (fcomdlg32, fximage,
// fmsflexgrid, ftreeview, fquillpad, fquillview). It is never shown; once it has loaded
// with its component it stays loaded until the program ends.
#pragma once

#include "com/dispatch.h"
#include "ui/form.h"

#include <string>

namespace validate {

class fcomponenthost : public ui::Form {
public:
    // suiteControl: one of the suite's two controls, which gets the stored properties of
    // the window it stands on.
    fcomponenthost(std::string formName, std::string progId, std::string controlName,
                   bool suiteControl);

    // Loads the window with its component unless it holds it already; false when the
    // component cannot be created (the window is then unloaded and tried again next time).
    bool LoadHost();
    // The hosted control's Version, read late-bound; the window is loaded first. Raises the
    // error of a failed creation or of the read.
    std::string ControlVersion();
    bool Holds() const { return static_cast<bool>(control_); }

private:
    void create();

    std::string prog_id_, control_name_;
    bool suite_control_;
    com::DispatchPtr control_;
};

} // namespace validate
