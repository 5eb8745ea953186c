/*
 * Gathers a viewer control's error details into a crash box and shows it, passing each stage
 * through a small wrapper that swallows exceptions, because the control may be too broken to
 * answer.
 */
#include "programs/hoardex/gameframe/controlabend.h"

#include "chess/cgame.h"
#include "controls/quillview/quillview.h"
#include "frame/fcrashbox.h"
#include "ui/app.h"

namespace gameframe {

void ReportControlAbend(const std::string& component, quillview::quillview& control,
                        const std::string& module, const std::string& routine, int32_t location,
                        int32_t number, const std::string& text) {
    auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    step([&] { control.Get_Game()->CancelPGNLoad(); });
    step([] { ui::DoEvents(); });
    step([&] {
        frame::fcrashbox box;
        box.Component = component + " " + control.Name();
        // Guarded on its own, so that a control that cannot give its version still gets its
        // report.
        step([&] { box.Version = control.Get_Version(); });
        box.ErrModule = module;
        box.Routine = routine;
        box.Location = location;
        box.ErrorNumber = number;
        box.ErrorText = text;
        box.ShowCrash();
    });
}

} // namespace gameframe
