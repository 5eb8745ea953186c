/*
 * Copies start-up values into the shared globals and passes the small board helpers on to
 * boarddisplay::BStatic. Nothing is stored in this namespace: InitGlobals writes the font into the
 * board display class, so it has to run before code that reads the font from there.
 */
#include "drills/notequiz/bstatic.h"

#include "boarddisplay/bstatic.h"
#include "common/globals.h"
#include "frame/covfonts.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>

namespace notequiz::BStatic {

void InitGlobals() {
    Globals::TwipsPerPixelX = ui::Screen().TwipsPerPixelX();
    frame::covfonts fonts;
    boarddisplay::BStatic::ChessFontName = fonts.Get_FontName();
    boarddisplay::BStatic::ChessFontString = fonts.Get_FontString();
}

std::string ChessFontCharacter(const std::string& man) {
    return frame::TracedValue(Globals::TraceOn, "BStatic", "ChessFontCharacter",
                              [&] { return boarddisplay::BStatic::ChessFontCharacter(man); });
}

int32_t OtherColor(int32_t color) {
    return boarddisplay::BStatic::OppositeColor(color);
}

int32_t ANSquareIndex(const std::string& name) {
    std::string compact = name;
    // remove only moves the kept characters forward; erase then cuts off the leftover tail.
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    return boarddisplay::BStatic::ANSquareIndex(compact);
}

std::string SquareAN(int32_t index) {
    return boarddisplay::BStatic::SquareAN(index);
}

} // namespace notequiz::BStatic
