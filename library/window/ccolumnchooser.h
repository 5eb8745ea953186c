// The game-list column chooser: the object a game-list frame keeps for its whole life,
// holding the list's columns (read from the settings file when it is made), and the modal
// window in which the user edits them. cbooktags serves the book lists, ccoltags the
// database lists.
#pragma once

#include "library/gamecolumns.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"

#include <functional>
#include <string>

namespace library {

class ccolumnchooser : public ui::Form {
public:
    // honourOnTop: whether the window follows the program's always-on-top option.
    ccolumnchooser(const ColumnVariant& variant, bool honourOnTop);

    // Opens the window modally and returns when it has been closed.
    void EditColumns();
    // True from the first Save on.
    bool Get_IniChanged() const { return iniChanged_; }
    int32_t Get_Columns() const { return columns_.Get_Columns(); }
    std::string Get_TagName(int32_t column) const { return columns_.Get_TagName(column); }
    int32_t Get_AlignTitle(int32_t column) const { return columns_.Get_AlignTitle(column); }
    int32_t Get_AlignData(int32_t column) const { return columns_.Get_AlignData(column); }
    bool Get_Changed() const { return changed_; }
    std::string Get_Module() const { return columns_.Variant().Object; }

    ui::Label kLeftTitle{*this, "kLeftTitle"};
    ui::ListBox kLeftList{*this, "kLeftList"};
    ui::Label kRightTitle{*this, "kRightTitle"};
    ui::ListBox kRightList{*this, "kRightList"};
    ui::CommandButton kRightButton{*this, "kRightButton"};
    ui::CommandButton kLeftButton{*this, "kLeftButton"};
    ui::CommandButton kAddButton{*this, "kAddButton"};
    ui::Frame kTitleFrame{*this, "kTitleFrame"};
    ui::ControlArray<ui::OptionButton> kTitle{kTitleFrame, "kTitle", {0, 1, 2}};
    ui::Frame kDataFrame{*this, "kDataFrame"};
    ui::ControlArray<ui::OptionButton> kData{kDataFrame, "kData", {0, 1, 2}};
    ui::CommandButton kUpButton{*this, "kUpButton"};
    ui::CommandButton kDownButton{*this, "kDownButton"};
    ui::CommandButton kSaveButton{*this, "kSaveButton"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};

protected:
    // Asks for the name of a new column ("" when cancelled).
    virtual std::string ask_new_tag_name();

private:
    void design();
    void Form_Load();
    void Form_Resize();
    void Let_Changed(bool changed);
    void refresh_left();
    void refresh_right();
    void mvars_to_controls();
    void do_enable_all();
    void select_alignments();
    // The column of the chosen list's selected entry (1-based; 0 when none).
    int32_t selected_column() const;
    void traced(const char* procedure, const std::function<void()>& body);
    void kRightButton_Click();
    void kLeftButton_Click();
    void kAddButton_Click();
    void kUpButton_Click();
    void kDownButton_Click();
    void kSaveButton_Click();
    void kDoneButton_Click();

    gamecolumns columns_;
    bool honourOnTop_;
    bool iniChanged_ = false;
    bool changed_ = false;
    bool showing_ = false; // the selection step is choosing the options
    float margin_;
};

// The chooser of the book lists: section BookColumns, default column "Title".
class cbooktags : public ccolumnchooser {
public:
    explicit cbooktags(bool honourOnTop = true) : ccolumnchooser(BookColumns(), honourOnTop) {}
    // Unloads the window; the object and its columns stay.
    void UnloadForm() { Unload(); }
};

// The chooser of the database lists: section DatabaseColumns, defaults White, Black,
// Result, ECO.
class ccoltags : public ccolumnchooser {
public:
    explicit ccoltags(bool honourOnTop = true) : ccolumnchooser(DatabaseColumns(), honourOnTop) {}
};

} // namespace library
