// What one drill program tells the shared drill framework: its names, its frame and the
// steps of its start-up that only it has.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace drills {

class DrillFrame;

struct DrillProgram {
    std::string Name;          // program file and settings file ("notequiz")
    std::string FrameTitle;    // after "Orvanta" and the trade-mark sign (" Game Notation Drills ")
    std::string SplashCaption; // "Game Notation Drills"
    std::string TraceName;     // "edit"
    std::string AppIntroId;    // drill id and intro file of the welcome text ("gnapp")
    // First three letters of the drill ids that stay disabled until the setup drill is done.
    std::vector<std::string> LockedPrefixes;
    // A configurable count above 9 becomes this (notequiz 3, the others 9).
    int32_t CountAboveNine = 9;
    // The chess-font test at start-up (location 700).
    bool FontTest = true;
    // The frame's close box is refused while the running drill cannot exit.
    bool CloseWaitsForDrill = false;
    // Its data lives in the native stores (a drill book): a store missing or damaged is
    // named in a box before anything else, and the program ends with status 1.
    bool NeedsStores = false;

    // Creates the program's frame window.
    std::function<std::unique_ptr<DrillFrame>()> MakeFrame;
    // The program's own start-up steps: at location 103 (objects such as a hidden game
    // window) and 300 (its statics). Either may be empty.
    std::function<void()> InitObjects;
    std::function<void()> InitStatics;
    // Releases what InitObjects made once the frame has closed its drills, before the
    // program ends. May be empty.
    std::function<void()> CloseObjects;
};

// The running program's description; Main sets it.
DrillProgram& Program();
void SetProgram(const DrillProgram& program);

// True in a development build (a build option): no splash window.
bool DevelopmentBuild();

// The one frame of the program, set by start-up before the frame is shown.
DrillFrame* MainFrame();
void SetMainFrame(DrillFrame* frame);

// The title of every message box of the drill frame.
inline constexpr const char* kDrillsTitle = "Vistrel Drills";

} // namespace drills
