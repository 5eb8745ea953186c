#include "programs/gamesieve/fpgn.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "controls/common/reportabend.h"
#include "frame/program.h"
#include "ui/app.h"

namespace gamesieve {

fPgn::fPgn() : ui::Form("fPgn") {
    OnLoad = [this] { frame::Traced("fPgn", "Form_Load", [&] { Form_Load(); }); };
}

void fPgn::Form_Load() {
    com::LoadProperties(kPgn, nullptr);
    kPgn.SetAbendNotify(this);
    // A game that does not load is a finding of the scan, not a question to the user.
    kPgn.Get_Game()->Let_AllowLoadRetry(false);
    kPgn.Get_Game()->Let_AppName("GAMESIEVE");
    // The window is never shown: the control checks the games without drawing them.
    kPgn.Let_DisplayUpdates(false);
}

void fPgn::PGNControlAbend(const std::string& szModule, const std::string& szRoutine,
                           int32_t lLocation, int32_t lErrorNumber,
                           const std::string& szErrorText) {
    if (abended_) return;
    abended_ = true;
    controls::ReportControlAbend("GAMESIEVE", kPgn, szModule, szRoutine, lLocation, lErrorNumber,
                                 szErrorText);
}

} // namespace gamesieve
