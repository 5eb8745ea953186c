/*
 * Keeps a list of variation windows keyed by parent window and line, so that asking twice for the
 * same line brings back the same window. The list owns the windows; a window the user closes stays
 * in it, unloaded, until the next request or CloseAll drops it. Parent pointers are compared,
 * never followed.
 */
#include "programs/gamelens/cvarywindow.h"

#include "chess/cgame.h"
#include "programs/gamelens/fvariation.h"
#include "ui/app.h"

namespace gamelens {

cvarywindow::cvarywindow() = default;
cvarywindow::~cvarywindow() {
    CloseAll();
}

void cvarywindow::Initialize() {
    CloseAll();
}

// Must run before the search in VariationSelected, or a window the user has closed would be found
// and shown again instead of being built anew.
void cvarywindow::forget_closed() {
    std::erase_if(windows_, [](const Entry& e) { return !e.Window->Loaded(); });
}

void cvarywindow::VariationSelected(ui::Form& parent, quillview::quillview& parentControl,
                                    int32_t line, int32_t level, const std::string& title) {
    forget_closed();
    for (Entry& e : windows_)
        if (e.Parent == &parent && e.Line == line) {
            e.Window->Show();
            return;
        }
    auto window = std::make_unique<fvariation>(*this, level + 1);
    // The caption counts from the new window's level: a request from level 0 opens "Level 1
    // variation ".
    window->SetCaption("Level " + std::to_string(level + 1) + " variation " + title);
    // The reference stays good after the move below, because the list takes over the pointer and
    // the window itself does not move.
    fvariation& shown = *window;
    windows_.push_back({&parent, line, std::move(window)});
    shown.ShowVariation(parentControl, parentControl.Get_Game()->VariationBuffer(line));
}

void cvarywindow::CloseAll() {
    // Closing a window closes nothing else: children of a closed window stay listed
    // until their own turn.
    for (Entry& e : windows_) {
        if (e.Window->Loaded()) e.Window->Unload();
        ui::DoEvents();
    }
    windows_.clear();
}

// The pointers are borrowed: they last until the list next drops closed windows or is emptied.
std::vector<fvariation*> cvarywindow::Windows() const {
    std::vector<fvariation*> open;
    for (const Entry& e : windows_)
        if (e.Window->Loaded()) open.push_back(e.Window.get());
    return open;
}

} // namespace gamelens
