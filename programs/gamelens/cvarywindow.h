// The open variation windows of the program: one window for each pair of parent window
// and game line, each showing that line's moves in a viewer control of its own, captioned
// "Level n variation " and the parent's title. A variation window's own variations open
// further windows one level down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Form;
}
namespace quillview {
class quillview;
}

namespace gamelens {

class fvariation;

class cvarywindow {
public:
    cvarywindow();
    ~cvarywindow();

    // Empties the list.
    void Initialize();
    // Shows the window of the parent's line again, or opens a new one on the line's moves
    // copied from the parent's control.
    void VariationSelected(ui::Form& parent, quillview::quillview& parentControl, int32_t line,
                           int32_t level, const std::string& title);
    // Unloads every open variation window.
    void CloseAll();
    // The windows still open, oldest first.
    std::vector<fvariation*> Windows() const;

private:
    struct Entry {
        ui::Form* Parent;
        int32_t Line;
        std::unique_ptr<fvariation> Window;
    };
    void forget_closed();
    std::vector<Entry> windows_;
};

} // namespace gamelens
