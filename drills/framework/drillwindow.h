// The drill window: the maximised child window of the frame in which one drill runs. Its
// descriptor creates, loads, shows and closes it; the phase sequencer calls its phase
// methods.
#pragma once

#include "ui/form.h"

#include <cstdint>
#include <optional>
#include <string>

namespace drills {

class DrillDescriptor;

class DrillWindow : public ui::Form {
public:
    explicit DrillWindow(std::string name);

    virtual void Let_Drill(DrillDescriptor* drill) { drill_ = drill; }
    DrillDescriptor* Drill() const { return drill_; }

    // Opens the window's score history before it is loaded; 0 when the window is ready.
    virtual int32_t LoadPoints() { return 0; }
    // The drill's set-up after the introduction: without the starting flag, or with it
    // (True when the drill starts, False from the window's own Configure button).
    virtual void ConfigureDrill() {}
    virtual void ConfigureDrill(bool starting) { (void)starting; }
    // The program is closing while the drill runs.
    virtual void QuitNow() {}

    // The phase methods, numbered 1 to 6 by the sequencer: 0 waits, anything else goes on.
    // A window answers only those it has (nullopt: no such method).
    virtual std::optional<int32_t> StartQTime() { return std::nullopt; }
    virtual std::optional<int32_t> EndQTime() { return std::nullopt; }
    virtual std::optional<int32_t> StartATime() { return std::nullopt; }
    virtual std::optional<int32_t> EndATime() { return std::nullopt; }
    virtual std::optional<int32_t> StartRtime() { return std::nullopt; }
    virtual std::optional<int32_t> EndRtime() { return std::nullopt; }
    std::optional<int32_t> Phase(int32_t phase);

private:
    DrillDescriptor* drill_ = nullptr; // the descriptor outlives its windows
};

} // namespace drills
