// The drill frame: the main window of a drill program, a multiple-document frame whose
// children are the drill windows. It builds its Drill menu from drill descriptors, runs
// one drill at a time, keeps the other drills locked until the setup drill is done, opens
// help and the About box, and ends the program when it closes. A program derives its own
// frame, declares its menus in their order, binds them and adds its drills.
#pragma once

#include "drills/framework/drilldescriptor.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/menu.h"

#include <memory>
#include <string>
#include <vector>

namespace drills {

class DrillFrame : public ui::MDIForm, public IntroSource {
public:
    explicit DrillFrame(std::string name = "fMDI");
    ~DrillFrame() override;

    // The welcome introduction: the program's application intro id, "Welcome", topic 100.
    std::string DrillId() override;
    std::string IntroFile() override;
    std::string IntroCaption() override { return "Welcome"; }
    int32_t HelpContext() override { return 100; }

    // The drill table, indexed from 1; the index is also its menu item's index.
    DrillDescriptor* Drill(int32_t index) const;
    int32_t DrillCount() const { return int32_t(drills_.size()) - 1; }
    DrillDescriptor* CurrentDrill() const { return current_; }

    // Enables the locked drills exactly when the setup drill's item is checked.
    void CheckMenuEnable();
    // A drill has ended: its descriptor calls this.
    void ExitDrill();

    std::string Module() const { return "fMDI"; }

protected:
    // The menus the frame itself works with; the program's own declare them in order.
    struct FrameMenus {
        ui::Menu* Drill = nullptr;
        std::vector<ui::Menu*> LockedSubmenus; // enabled with the locked drills
        ui::Menu* Exit = nullptr;
        ui::Menu* Help = nullptr;
        ui::Menu* HelpContents = nullptr;
        ui::Menu* HelpFonts = nullptr; // may be missing
        ui::Menu* HelpDrill = nullptr;
        ui::Menu* HelpAbout = nullptr;
    };
    void BindMenus(const FrameMenus& menus);

    // Builds the drill table and the Drill menu (the program adds its drills in order).
    virtual void load_drill_arrays() = 0;
    // Adds a drill to a group's menu array at the next index; a configurable drill first
    // gets its number. The group's choices start the drill of the chosen index.
    void add_drill(ui::ControlArray<ui::Menu>& group, std::shared_ptr<DrillDescriptor> drill,
                   const std::string& number = "");
    // Reads a count of configurable drills under [App] key (default 3; below 1 gives 3,
    // above 9 the program's rule); the count is written back when the frame closes.
    int32_t read_drill_count(const std::string& key);
    // What the program holds besides its drills, released when the frame closes.
    virtual void close_program_objects() {}

private:
    void MDIForm_Load();
    void MDIForm_QueryUnload(int16_t& cancel, int16_t mode);
    void start_drill(int16_t index);
    void mnuH_Click();
    void mnuDX_Click();

    FrameMenus menus_;
    std::vector<std::shared_ptr<DrillDescriptor>> drills_{nullptr};
    std::vector<ui::ControlArray<ui::Menu>*> wired_;
    std::vector<std::pair<std::string, int32_t>> counts_;
    DrillDescriptor* current_ = nullptr;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace drills
