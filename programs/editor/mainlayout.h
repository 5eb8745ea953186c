// The layout of a main window with left-hand frames: the divider between the frames and
// what lies right of them, dragged with the left button and kept at its own place for each
// window mode ([Dividers]), and the window's normal placement kept for the next run.
#pragma once

#include "programs/editor/mainsteps.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Form;
class Label;
} // namespace ui

namespace editor {

class MainLayout {
public:
    // keys: the [Dividers] key of each window mode. mode: the window's mode (one out of
    // range takes the place of the first). moved: lays out the current mode's frame after
    // the divider moved.
    MainLayout(ui::Form& window, ui::Label& divider, std::vector<std::string> keys,
               std::function<int32_t()> mode, std::function<void()> moved);

    // The handlers of the divider and of the window's resizing.
    void Wire();
    // As the window loads: the placement it starts with, kept as the normal one.
    void Start(const Placement& placed);
    // The divider a thin bar the window's height, and its places read (a mode without a
    // default takes a fifth of the window).
    void ReadPlaces(const std::vector<float>& defaults = {});
    // The window moved to the placement it started with.
    void PlaceWindow();

    float Place(int32_t mode) const { return places_[index(mode)]; }
    // The divider's place now kept as the place of mode (a mode out of range keeps none).
    void Keep(int32_t mode);
    // The divider at the current mode's place; the frame is laid out when the window shows.
    void MoveDivider();
    // The window resized: its normal placement kept, the divider the window's height.
    void Resized();
    // As the window closes: its placement and the places of the divider written.
    void Save();

private:
    size_t index(int32_t mode) const;
    void drag(float x);

    ui::Form& window_;
    ui::Label& divider_;
    std::vector<std::string> keys_;
    std::function<int32_t()> mode_;
    std::function<void()> moved_;
    std::vector<float> places_;
    Placement start_, normal_;
    bool dragging_ = false, moving_ = false;
};

} // namespace editor
