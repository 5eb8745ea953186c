// The start procedure of validate: settings, splash window, tracing, the validation window,
// the version notice and the introduction. A failure shows the start-up error box with the
// location reached and ends the program.
#pragma once

#include <string>

namespace validate {

class fMain;

// The program: the window layer, the start-up, then the window's events until it closes.
int Start(int argc, char** argv);
// Runs the start-up; returns with the validation window open (MainWindow()).
void Main();
// The validation window while the program runs; nullptr before Main and after CloseMain.
fMain* MainWindow();
// Releases the validation window (tests; the program ends with its window).
void CloseMain();
// The text of the introduction.
std::string IntroductionText();
// Shows the introduction unless the user switched it off.
void ShowIntroduction();

} // namespace validate
