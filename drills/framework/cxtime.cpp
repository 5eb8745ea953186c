#include "drills/framework/cxtime.h"

#include "common/globals.h"
#include "drills/framework/drillwindow.h"
#include "frame/program.h"

namespace drills {
namespace {
constexpr const char* kObject = "cxtime";
constexpr int32_t kPhases = 6;
} // namespace

DrillWindow* cxtime::Get_DrillForm() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_DrillForm",
                              [&] { return drill_form_; });
}

void cxtime::Let_DrillForm(DrillWindow* window) {
    frame::Traced(kObject, "Let_DrillForm", [&] { drill_form_ = window; });
}

int32_t cxtime::Get_XTime() const {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_XTime", [&] { return xtime_; });
}

void cxtime::Let_XTime(int32_t phase) {
    frame::Traced(kObject, "Let_XTime", [&] { xtime_ = phase; });
}

void cxtime::Advance() {
    if (Globals::TraceOn) frame::Tracer().TraceEnter(kObject, "Advance");
    if (!running_ && drill_form_) {
        running_ = true;
        pause_requested_ = false;
        // Below 1 no phase runs until the count reaches 1: start there at once.
        if (xtime_ < 0) xtime_ = 0;
        // A whole cycle without a phase that waits would never end.
        for (int32_t calls = 0; calls < kPhases; ++calls) {
            if (++xtime_ > kPhases) xtime_ = 1;
            std::optional<int32_t> result;
            bool failed = true;
            frame::Guarded(kObject, "Advance", [&] {
                result = drill_form_->Phase(xtime_);
                failed = false;
            });
            if (failed) break;                 // reported; the sequence stops
            if (result && *result == 0) break; // the window waits
            if (pause_requested_) break;       // asked for during that phase
        }
        running_ = false;
    }
    if (Globals::TraceOn) frame::Tracer().TraceExit(kObject, "Advance");
}

} // namespace drills
