// ComboBox (a drop-down list, or an editable one) and ListBox (with multi-select).
// Setting ListIndex raises Click, as the user's choice does.
#pragma once

#include "ui/control.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class ComboBox : public Control {
public:
    ComboBox(Container& parent, std::string name);
    const char* TypeName() const override { return "ComboBox"; }

    // vbComboDropdownList (choice only) or vbComboDropdown (editable).
    int16_t Style() const { return style_; }
    void SetStyle(int16_t style);
    void Clear();
    // At the end, or before position index.
    void AddItem(const std::string& item, int32_t index = -1);
    void RemoveItem(int32_t index);
    std::string List(int32_t index) const;
    void SetList(int32_t index, const std::string& item);
    int32_t ListCount() const;
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    // The chosen item, or the edited text.
    std::string Text() const;
    void SetText(const std::string& text);

    Event<> OnChange; // the editable text changed

    void CopyFrom(const Control& source) override;

private:
    int16_t style_ = vbComboDropdownList;
    bool quiet_ = false;
    std::string editText_; // the text code last set, while the user has not changed it
};

class ListBox : public Control {
public:
    ListBox(Container& parent, std::string name);
    const char* TypeName() const override { return "ListBox"; }

    void Clear();
    void AddItem(const std::string& item, int32_t index = -1);
    void RemoveItem(int32_t index);
    std::string List(int32_t index) const;
    void SetList(int32_t index, const std::string& item);
    int32_t ListCount() const;
    // The item with the focus (-1: none).
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    std::string Text() const;
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool v);
    int32_t SelCount() const;
    int16_t MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(int16_t v);
    int32_t TopIndex() const;
    void SetTopIndex(int32_t index);

    void CopyFrom(const Control& source) override;

protected:
    void checkIndex(int32_t index) const;
    // Runs f with the list's own change notices held back.
    void quietly(const std::function<void()>& f);
    void userChanged();

private:
    int16_t multiSelect_ = vbMultiSelectNone;
    bool quiet_ = false, batching_ = false;
    int32_t lastRow_ = -1;
    int32_t lastSelCount_ = 0;
};

} // namespace ui
