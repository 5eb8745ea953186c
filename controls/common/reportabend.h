// A host's answer to an unrecoverable error of its PGN control: cancels a running load, lets
// pending events run and shows the crash box; every step runs even when one before failed.
// Header only, so a host links no second copy of the controls' code.
#pragma once

#include "chess/cgame.h"
#include "common/ipgncontrolabend.h"
#include "controls/common/pgncontrol.h"
#include "frame/fcrashbox.h"
#include "ui/app.h"

#include <cstdint>
#include <string>
#include <utility>

namespace controls {

// component: the program's word in capitals ("EDITOR", "HOARDEX").
inline void ReportControlAbend(const std::string& component, pgncontrol& control,
                               const std::string& module, const std::string& routine,
                               int32_t location, int32_t number, const std::string& text) {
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
        step([&] { box.Version = control.Get_Version(); });
        box.ErrModule = module;
        box.Routine = routine;
        box.Location = location;
        box.ErrorNumber = number;
        box.ErrorText = text;
        box.ShowCrash();
    });
}

// A host window that answers its control's first unrecoverable error with ReportControlAbend
// and lets the ones that follow while the crash box shows pass.
class AbendOnce : public common::IPGNControlAbend {
public:
    // component: as for ReportControlAbend.
    explicit AbendOnce(std::string component) : component_(std::move(component)) {}

    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                         int32_t number, const std::string& text) override {
        if (reported_) return;
        reported_ = true;
        ReportControlAbend(component_, AbendingControl(), module, routine, location, number, text);
    }

protected:
    // The control whose errors the window hears.
    virtual pgncontrol& AbendingControl() = 0;

private:
    std::string component_;
    bool reported_ = false;
};

} // namespace controls
