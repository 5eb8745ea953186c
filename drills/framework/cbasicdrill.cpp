/*
 * Takes a drill from start to end around a single window, which a supplied factory makes.
 * LoadDrill attaches that window, loads and shows it, runs the intro, configures the drill and
 * sets the focus. Events run between these steps and may end the drill, so window_ doubles as the
 * sign that this run is still alive. ExitDrill closes the window and tells the main frame, QuitNow
 * closes it without telling the frame, and FreeObjects only drops it. The title comes from the
 * settings unless the constants fix it.
 */
#include "drills/framework/cbasicdrill.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fintro.h"
#include "drills/framework/fmdi.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/menu.h"

namespace drills {

// object() reads the module name from c_, so tracing can start only after the constants have been
// moved in.
cbasicdrill::cbasicdrill(DrillConstants constants, WindowFactory makeWindow)
    : c_(std::move(constants)), make_window_(std::move(makeWindow)) {
    if (Globals::TraceOn) {
        frame::Tracer().TraceEnter(object(), "Class_Initialize");
        frame::Tracer().TraceExit(object(), "Class_Initialize");
    }
}

ui::Menu* cbasicdrill::MenuItem() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_MenuItem", [&] { return item_; });
}

void cbasicdrill::SetMenuItem(ui::Menu* item) {
    // Only a plain pointer is kept: the menu item is not owned here, and null means that a new
    // title has no menu to update.
    frame::Traced(object(), "Let_MenuItem", [&] { item_ = item; });
}

std::string cbasicdrill::IntroFile() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_IntroFile",
                              [&] { return c_.IntroFile; });
}

std::string cbasicdrill::IntroCaption() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_IntroCaption",
                              [&] { return c_.IntroCaption; });
}

int32_t cbasicdrill::HelpContext() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_HelpContext",
                              [&] { return c_.HelpContext; });
}

std::string cbasicdrill::FrameCaption() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_FrameCaption",
                              [&] { return c_.FrameCaption; });
}

std::string cbasicdrill::Module() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_Module", [&] { return c_.Module; });
}

std::string cbasicdrill::DrillId() {
    // Uses section() rather than the constant, so a descriptor that derives its own section
    // reports the matching id.
    return frame::TracedValue(Globals::TraceOn, object(), "Get_DrillId", [&] { return section(); });
}

std::string cbasicdrill::MenuCaption() {
    return frame::TracedValue(Globals::TraceOn, object(), "Get_MenuCaption", [&] {
        if (c_.FixedCaption) return c_.MenuCaption;
        // A stored title of blanks only is trimmed to nothing and gives way to the default, so the
        // menu never gets an empty caption from here.
        std::string title =
            BGenUtil::Trim(BGenUtil::IniRead(section(), "DrillCaption", default_caption()));
        return title.empty() ? default_caption() : title;
    });
}

void cbasicdrill::SetMenuCaption(const std::string& title) {
    // Leaves before the trace, the settings and the menu item are touched.
    if (c_.FixedCaption) return;
    // Declared outside the guarded block because the exit trace reports the title as finally
    // stored.
    std::string stored;
    if (Globals::TraceOn) frame::Tracer().TraceEnter(object(), "Let_MenuCaption");
    frame::Guarded(object(), "Let_MenuCaption", [&] {
        stored = BGenUtil::Trim(title);
        // A blank title resets to the default, and it is the default text that is written to the
        // settings.
        if (stored.empty()) stored = default_caption();
        BGenUtil::IniWrite(section(), "DrillCaption", stored);
        if (item_) item_->SetCaption(stored);
    });
    if (Globals::TraceOn) frame::Tracer().TraceExit(object(), "Let_MenuCaption", stored);
}

void cbasicdrill::close_window() {
    // Moving the pointer out empties window_ before Unload runs its handlers. A nested call then
    // finds nothing to close, and LoadDrill sees that its run is over.
    std::shared_ptr<DrillWindow> window = std::move(window_);
    if (!window) return;
    window->Unload();
    ui::DestroyLater(std::move(window));
}

void cbasicdrill::LoadDrill() {
    frame::Traced(object(), "LoadDrill", [&] {
        can_exit_ = true; // a drill that ended while it could not exit starts afresh
        window_ = make_window_();
        // This second owner keeps the window alive through the calls below even if an event
        // handler empties window_.
        std::shared_ptr<DrillWindow> window = window_;
        if (!window) { // the factory has told the user why
            // There is no window to close yet, but the main frame still has to hear that the drill
            // is over.
            ExitDrill();
            return;
        }
        if (MainFrame()) window->SetMDIParent(MainFrame());
        // The window gets its drill before LoadPoints and Load, so their code can already reach
        // the descriptor.
        window->Let_Drill(this);
        if (c_.AsksPoints) {
            int32_t reason = window->LoadPoints();
            if (reason != 0) {
                kernel::MsgBox("Can't load drill, reason" + kernel::vb::Str(double(reason)),
                               kernel::vbCritical + kernel::vbOKOnly);
                ExitDrill();
                return;
            }
        }
        // The window may end its drill from any event that runs in between.
        auto still_running = [&] { return window_ == window; };
        window->Load();
        ui::DoEvents();
        if (!still_running()) return;
        window_loaded(*window);
        window->Show();
        ui::DoEvents();
        if (!still_running()) return;
        {
            // The inner block destroys the intro form before the drill is configured.
            fintro intro;
            intro.ShowIntro(*this);
        }
        if (!still_running()) return;
        window->Refresh();
        switch (c_.ConfigureCall) {
        case DrillConstants::Configure::None:
            break;
        case DrillConstants::Configure::NoArgument:
            window->ConfigureDrill();
            break;
        case DrillConstants::Configure::Starting:
            window->ConfigureDrill(true);
            break;
        }
        // ConfigureDrill can end the drill as well, hence one more check before the focus moves.
        if (still_running()) focus_start(*window);
    });
}

void cbasicdrill::focus_start(DrillWindow& window) {
    // The set-up may have enabled the button only now, after the window took the focus
    // elsewhere (Quit): Enter or Space then starts the drill rather than ending it.
    for (ui::Control* c : window.Controls())
        if (c->Name() == "kAdvanceButton") {
            // A drill that keeps the button in a hidden frame (the setup drills) has none.
            bool shown = window.Visible();
            // Climbs from the button through its containers up to the window, and one hidden
            // container is enough to count the button as not shown. A visible button in a hidden
            // frame therefore leaves the focus where it is.
            for (ui::Control* k = c; shown && k && k != &window; k = k->GetContainer())
                shown = k->Visible();
            if (shown && c->EffectivelyEnabled()) c->SetFocus();
            return;
        }
}

void cbasicdrill::ExitDrill() {
    frame::Traced(object(), "ExitDrill", [&] {
        // The window goes first, so the main frame is told only when window_ is already empty.
        close_window();
        if (MainFrame()) MainFrame()->ExitDrill();
    });
}

void cbasicdrill::QuitNow() {
    frame::Traced(object(), "QuitNow", [&] {
        if (!window_) return;
        // The window does its own quitting while it is still loaded; only then is it unloaded and
        // released.
        window_->QuitNow();
        close_window();
    });
}

void cbasicdrill::FreeObjects() {
    frame::Traced(object(), "FreeObjects", [&] {
        // Releases the window without unloading it, and does nothing after close_window has
        // already emptied the pointer.
        if (window_) ui::DestroyLater(std::move(window_));
    });
}

} // namespace drills
