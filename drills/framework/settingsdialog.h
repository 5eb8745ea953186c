// A Configure Drill dialog that keeps one drill's settings (Settings, which has the four
// that every such dialog shows: DrillCaption, InstantReview, RecordScore and ShowAtStart):
// read from the drill's section, shown in the controls and their points computed by the
// dialog's own steps, opened on the drill as the drill starts or from its Configure button.
#pragma once

#include "drills/framework/configuredialog.h"
#include "drills/framework/drilldescriptor.h"
#include "frame/program.h"

#include <functional>
#include <string>
#include <utility>

namespace drills {

template <class Settings> class SettingsDialog : public ConfigureDialog {
protected:
    // name and rightCaption as for ConfigureDialog; object names the dialog in the trace.
    SettingsDialog(std::string name, const char* rightCaption, const char* object)
        : ConfigureDialog(std::move(name), rightCaption), object_(object) {
        OnLoad = [this] { frame::Traced(object_, "Form_Load", [&] { load_settings(); }); };
    }

    // The drill's settings read and their points shown; unless the drill is starting and
    // ShowAtStart is off, the dialog then shows modally until Apply or Cancel (cancelled
    // until Apply). opened_ keeps the settings as read, for Cancel to give back.
    void open_on(DrillDescriptor& drill, bool starting) {
        cancelled_ = true;
        drill_ = &drill;
        drill_id_ = drill.DrillId();
        ini_to_mvars();
        update_points();
        if (starting && !s_.ShowAtStart) return;
        opened_ = s_;
        Load();
        Show(ui::vbModal);
        if (Loaded()) Unload();
    }

    // Where s_ keeps the settings every dialog shows.
    SharedSettings shared() {
        return {s_.DrillCaption, s_.InstantReview, s_.RecordScore, s_.ShowAtStart};
    }
    // The handlers of the shared controls (bind_shared): Apply writes s_ to the drill's
    // section; reviewed and restore as there.
    void bind_settings(std::function<void()> reviewed, std::function<void()> restore) {
        bind_shared(
            shared(), object_, std::move(reviewed), [this] { mvars_to_ini(); }, std::move(restore));
    }
    // Cancel's restore: the settings as the dialog opened on them, and their points.
    void restore_opened() {
        s_ = opened_;
        update_points();
    }

    Settings s_;
    Settings opened_;
    // While the controls are set from s_, their handlers leave it alone.
    bool loading_ = false;
    DrillDescriptor* drill_ = nullptr; // held, not owned
    std::string drill_id_;

private:
    // As the dialog loads: placed, the controls set from s_ (their handlers run meanwhile,
    // and s_ is then as it was), and the points shown.
    void load_settings() {
        take_place();
        loading_ = true;
        const Settings s = s_;
        show_settings(s);
        s_ = s;
        update_points();
        loading_ = false;
    }

    // The controls set from the settings.
    virtual void show_settings(const Settings& s) = 0;
    // s_ read from the drill's section, and written to it.
    virtual void ini_to_mvars() = 0;
    virtual void mvars_to_ini() = 0;
    // The points of s_ computed and shown.
    virtual void update_points() = 0;

    const char* object_;
};

} // namespace drills
