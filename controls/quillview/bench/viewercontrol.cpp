/*
 * Builds a form with the viewer control on it and hands it out as a ViewerHost, so that a caller
 * can drive a game without knowing the control. Construction runs from the ui start through form,
 * control and properties to showing both, and ends by handling pending events; Settle does that
 * again on request.
 */
#include "pgn/bench/viewercontrol.h"

#include "controls/quillview/quillview.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "ui/app.h"
#include "ui/form.h"

#include <cstdlib>

namespace pgn::bench {

namespace {

class ViewerForm : public ViewerHost {
public:
    ViewerForm() {
        // Without a display Qt needs its offscreen platform. The variable must be set before the
        // ui starts, and a choice already made in the environment is kept.
        if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ui::StartApp();
        form = std::make_unique<ui::Form>("fHost");
        form->Move(0, 0, 15000, 9600);
        view = std::make_unique<quillview::quillview>(*form, "quillview1");
        com::LoadProperties(*view, nullptr);
        // The appearance the viewer programs give it: the comment box below the board.
        view->Get_Comments()->Let_Style(1);
        form->Show();
        view->Move(0, 0, 14000, 8400);
        view->UserControl_Show();
        ui::DoEvents();
    }
    ~ViewerForm() override {
        // The control was built on the form, so it goes first.
        view.reset();
        form.reset();
    }
    chess::CGame& Game() override { return *view->Get_Game(); }
    void Settle() override { ui::DoEvents(); }

    std::unique_ptr<ui::Form> form;
    std::unique_ptr<quillview::quillview> view;
};

} // namespace

std::unique_ptr<ViewerHost> NewViewerHost() {
    return std::make_unique<ViewerForm>();
}

} // namespace pgn::bench
