/*
 * Loads a window, creates one component on it by its ProgID and keeps both for later calls.
 * LoadHost and ControlVersion share create() and differ in how they report failure: the first
 * returns false, the second passes the exception on. Both then drop the control and unload the
 * window, so the next call starts afresh.
 */
#include "programs/validate/fcomponenthost.h"

#include "com/component.h"
#include "com/propertybag.h"
#include "kernel/runtime_error.h"

namespace validate {

fcomponenthost::fcomponenthost(std::string formName, std::string progId, std::string controlName,
                               bool suiteControl)
    : Form(std::move(formName)), prog_id_(std::move(progId)), control_name_(std::move(controlName)),
      suite_control_(suiteControl) {}

void fcomponenthost::create() {
    Load();
    com::DispatchPtr control = com::CreateObject(prog_id_, this, control_name_);
    if (!control)
        kernel::Raise(com::kCannotCreateObject, prog_id_, "ActiveX component can't create object");
    // Set through the control's persistence interface, and only if it offers one; the other
    // components keep their own defaults.
    if (suite_control_) {
        if (auto* stored = dynamic_cast<com::Persistable*>(control.get())) {
            com::PropertyBag bag;
            bag.WriteProperty("BackColor", int32_t{12632256});
            bag.WriteProperty("BoardColor", int32_t{128});
            bag.WriteProperty("ChessFontName", std::string("Courier New"));
            bag.WriteProperty("ChessFontString", std::string("KQRBNPkqrbnp"));
            bag.WriteProperty("HighlightColor", int32_t{8454016});
            bag.WriteProperty("LabelColor", int32_t{16777215});
            com::LoadProperties(*stored, &bag);
        }
    }
    // Stored last, so that a failure in any step above leaves control_ empty and Holds() false.
    control_ = std::move(control);
}

bool fcomponenthost::LoadHost() {
    if (control_) return true;
    try {
        create();
        return true;
    } catch (...) {
        control_.reset();
        if (Loaded()) Unload();
        return false;
    }
}

std::string fcomponenthost::ControlVersion() {
    if (!control_) {
        try {
            create();
        } catch (...) {
            control_.reset();
            if (Loaded()) Unload();
            throw;
        }
    }
    // A control already held is asked directly, without a second creation.
    return com::ToString(com::CallByName(*control_, "Version"));
}

} // namespace validate
