#include "drills/squarequiz/coordinatewindow.h"

#include "drills/framework/drillprogram.h"
#include "drills/framework/fmdi.h"

namespace squarequiz {

CoordinateWindow::CoordinateWindow(std::string name) : DrillWindow(std::move(name)) {
    SetControlBox(false);
    SetWindowState(ui::vbMaximized);
    kTable.Move(6240, 0, 4095, 3735);
    kBoard.Move(120, 600, 2055, 1215);
    kBoard.SetFillColor(0x00FFFFFF);
    ui::Label& square = kSquareLabel[0];
    square.Move(120, 600, 1695, 375);
    square.SetFontName("Courier New");
    square.SetFontSize(14.25f);
    square.SetBorderStyle(1);
    square.SetAlignment(ui::vbCenter);
    for (ui::Label* l : {&kFileLabel[0], &kRankLabel[0]}) {
        l->Move(120, l == &kFileLabel[0] ? 120 : 360, 1455, 255);
        l->SetFontName("Courier New");
        l->SetFontSize(9.75f);
        l->SetAlignment(ui::vbCenter);
        l->SetBackStyle(ui::vbTransparent);
    }
    for (ui::Label* l : {&kTopSide, &kBottomSide}) {
        l->Move(0, l == &kTopSide ? 0 : 1920, 3135, 495);
        l->SetFontName("Arial");
        l->SetFontSize(18);
        l->SetFontBold(true);
        l->SetAlignment(ui::vbCenter);
        l->SetBackStyle(ui::vbTransparent);
    }
    kTopSide.SetCaption("Black");
    kBottomSide.SetCaption("White");
}

bool CoordinateWindow::frame_minimised() {
    return drills::MainFrame() && drills::MainFrame()->WindowState() == ui::vbMinimized;
}

} // namespace squarequiz
