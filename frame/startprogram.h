// The start of a program with a main window: the window layer with the screen's prompts and
// the program's title on its message boxes, the main window made and started, then the
// event loop until the program ends.
#pragma once

#include <string>

namespace BMain {

// The window layer for the command line, with the screen's prompts; title is the default
// title of message boxes.
void StartWindowLayer(int argc, char** argv, const std::string& title);
// The exit code of a program that ends because a native store it needs is missing.
inline constexpr int kStoresMissing = 1;
// Whether the game-library stores of the folder (segstore, gamestore) open, checked before
// a program whose data lives in them builds any window; a store missing or damaged is named
// in the run time's box (once the window layer has started), and false.
bool NativeStoresReady();
// The event loop until the program ends; the program's exit code.
int RunWindowLayer();

// StartWindowLayer, then a Window made and handed to start (the program's start-up steps),
// then RunWindowLayer: the window lives until the program ends.
template <class Window, class Start>
int StartProgram(int argc, char** argv, const std::string& title, Start&& start) {
    StartWindowLayer(argc, argv, title);
    Window window;
    start(window);
    return RunWindowLayer();
}

} // namespace BMain
