// The viewer control of the benchmarks and of the viewer's memory test: the control on a host
// form, shown as the viewer programs show it (the window layer started offscreen where no
// display is named). Built beside the viewer (controls/quillview/bench).
#pragma once

#include <memory>

namespace chess {
class CGame;
}

namespace pgn::bench {

// The host form and its viewer control; the game is the control's.
class ViewerHost {
public:
    virtual ~ViewerHost() = default;
    virtual chess::CGame& Game() = 0;
    // Lets the window layer handle what a load left it (paints, layout).
    virtual void Settle() = 0;
};

std::unique_ptr<ViewerHost> NewViewerHost();

} // namespace pgn::bench
