// Menus: a top-level menu of a form's menu bar, or an item of another menu's submenu.
// The caption "-" makes a separator. A menu with items raises Click as it opens; an item
// raises Click when chosen. A top-level menu that is not visible can still be shown with
// Form::PopupMenu.
#pragma once

#include "ui/control.h"

#include <memory>
#include <vector>

namespace ui {

namespace detail {
struct MenuData;
}

class Menu : public Control {
public:
    Menu(Form& form, std::string name);
    Menu(Menu& parent, std::string name);
    ~Menu() override;
    const char* TypeName() const override { return "Menu"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    void SetEnabled(bool v) override;
    void SetVisible(bool v) override;
    bool IsSeparator() const { return caption_ == "-"; }
    // A key that chooses the item from anywhere on its form ("F2", "Ctrl+S"; "" for none).
    // The form's controls do not see that key.
    const std::string& Shortcut() const { return shortcut_; }
    void SetShortcut(const std::string& keys);

    Menu* ParentMenu() const { return parentMenu_; }
    // The items of the submenu, in the order shown.
    std::vector<Menu*> Items() const;

    void CopyFrom(const Control& source) override;

    detail::MenuData& Data() const { return *data_; }

private:
    void init();

    std::unique_ptr<detail::MenuData> data_;
    Menu* parentMenu_ = nullptr;
    std::string caption_, shortcut_;
    bool checked_ = false;
};

} // namespace ui
