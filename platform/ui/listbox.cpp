/*
 * Implements the combo box and the list box on top of Qt's widgets, which hold the items and the
 * current row. Each item carries its display text and, as user data, its original bytes, which
 * List prefers when reading back. Changes made by code are kept apart from the user's: quiet_
 * mutes the handlers of Qt's signals while a method works on the widget, and the method then fires
 * Click itself where one is due. In the list box, batching_ also holds back signals during a mouse
 * or key step, and userChanged compares the outcome with the last recorded state.
 */
#include "ui/listbox.h"

#include "kernel/runtime_error.h"
#include "ui/ui_private.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {

[[noreturn]] void badIndex(const std::string& name) {
    kernel::Raise(errInvalidProperty, name, "Invalid property array index");
}

// An item keeps the bytes it was given, so that reading it back gives them unchanged.
QByteArray bytesOf(const std::string& item) {
    return QByteArray(item.data(), qsizetype(item.size()));
}

// An item's bytes; an item the layer filled itself (file names) has its text only.
std::string bytesOf(const QVariant& data, const QString& text) {
    // Invalid data means that no bytes were stored for the item. An item stored as an empty string
    // is valid and stays empty.
    return data.isValid() ? data.toByteArray().toStdString() : detail::FromQt(text);
}

// The cast holds because the constructor installs a QComboBox, so this may be called only after
// SetWidget.
QComboBox* comboOf(const ComboBox& c) {
    return static_cast<QComboBox*>(detail::WidgetOf(c));
}

// A user's press or key may change the current item and the selection in several steps;
// the list box hears of it once, when the step is over.
class ListWidget : public QListWidget {
public:
    // The callback gets true when a step begins and false when it ends; the end is what makes the
    // list box look for a change.
    ListWidget(QWidget* parent, std::function<void(bool)> batch)
        : QListWidget(parent), batch_(std::move(batch)) {}

protected:
    // A press and its release are one step.
    void mousePressEvent(QMouseEvent* e) override {
        batch_(true);
        QListWidget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        batch_(true);
        QListWidget::mouseDoubleClickEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The base class goes first, since the release itself can still change the selection and
        // belongs to the step.
        QListWidget::mouseReleaseEvent(e);
        batch_(false);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QListWidget::focusOutEvent(e);
        // Ends a step whose release never reaches the list. If no step is open and nothing
        // changed, userChanged finds the recorded state and fires nothing.
        batch_(false);
    }
    // As on Windows, a list taking the focus chooses no item (Qt makes its first one the
    // current one, which would read as the user's choice).
    void focusInEvent(QFocusEvent* e) override {
        // Must be read before the base class runs, which may set a current row.
        const bool none = currentRow() < 0;
        // Blocks the widget's own signals until the method returns, covering both Qt's choice of a
        // row and its removal. The selection model is not blocked, so the view still follows.
        QSignalBlocker quiet(this);
        QListWidget::focusInEvent(e);
        // NoUpdate drops the current item without touching the selection.
        if (none) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    void keyPressEvent(QKeyEvent* e) override {
        step([&] { QListWidget::keyPressEvent(e); });
    }
    // A list with the focus and no chosen item marks where the keys start, as Windows draws
    // its caret around the first item (Qt would show no mark at all).
    void paintEvent(QPaintEvent* e) override {
        QListWidget::paintEvent(e);
        if (!hasFocus() || currentRow() >= 0) return;
        // A scroll area shows its content in the viewport, so the mark is painted there and not on
        // the widget itself. An empty list gets the mark around the whole viewport, one pixel in.
        QPainter p(viewport());
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.rect =
            count() > 0 ? visualItemRect(item(0)) : viewport()->rect().adjusted(1, 1, -1, -1);
        mark.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
    }

private:
    template <class F> void step(F f) {
        batch_(true);
        f();
        batch_(false);
    }
    std::function<void(bool)> batch_;
};
QListWidget* listOf(const ListBox& c) {
    return static_cast<QListWidget*>(detail::WidgetOf(c));
}

} // namespace

// ComboBox

ComboBox::ComboBox(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 315);
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    auto* w = new QComboBox(detail::ClientOf(parent));
    // Qt emits activated only for a choice by the user, so SetListIndex has to fire Click on its
    // own.
    QObject::connect(w, &QComboBox::activated, [this](int) { detail::FireClick(*this); });
    QObject::connect(w, &QComboBox::editTextChanged, [this](const QString&) {
        if (quiet_ || style_ != vbComboDropdown) return;
        detail::DispatchScope scope(this);
        OnChange.Fire(Index());
    });
    detail::SetWidget(*this, w);
}

void ComboBox::SetStyle(int16_t style) {
    style_ = style;
    quiet_ = true;
    comboOf(*this)->setEditable(style != vbComboDropdownList);
    // Making the combo editable creates a line edit, which must be bound to this control; a
    // drop-down list has none.
    if (QLineEdit* e = comboOf(*this)->lineEdit()) detail::Bind(e, *this);
    quiet_ = false;
}

void ComboBox::Clear() {
    quiet_ = true;
    comboOf(*this)->clear();
    quiet_ = false;
}

// A negative index appends, as does one equal to the count. The range check stands before quiet_
// is set, because badIndex does not return and would leave the handlers muted.
void ComboBox::AddItem(const std::string& item, int32_t index) {
    QComboBox* w = comboOf(*this);
    if (index > w->count()) badIndex(Name());
    quiet_ = true;
    int cur = w->currentIndex();
    // Qt selects the first item put into an empty, non-editable combo; the next step undoes that,
    // so ListIndex stays -1.
    w->insertItem(index < 0 ? w->count() : index, detail::ToQt(item), bytesOf(item));
    // A drop-down list gets no choice by adding items.
    if (cur < 0 && style_ == vbComboDropdownList) w->setCurrentIndex(-1);
    quiet_ = false;
}

void ComboBox::RemoveItem(int32_t index) {
    QComboBox* w = comboOf(*this);
    if (index < 0 || index >= w->count()) badIndex(Name());
    quiet_ = true;
    w->removeItem(index);
    quiet_ = false;
}

std::string ComboBox::List(int32_t index) const {
    QComboBox* w = comboOf(*this);
    // Returns an empty string instead of raising, which Text relies on when nothing is chosen and
    // the index is -1.
    if (index < 0 || index >= w->count()) return {};
    return bytesOf(w->itemData(index), w->itemText(index));
}

void ComboBox::SetList(int32_t index, const std::string& item) {
    QComboBox* w = comboOf(*this);
    if (index < 0 || index >= w->count()) badIndex(Name());
    // Text and bytes must change together, or List would go on returning the old item.
    w->setItemText(index, detail::ToQt(item));
    w->setItemData(index, bytesOf(item));
}

int32_t ComboBox::ListCount() const {
    return comboOf(*this)->count();
}
int32_t ComboBox::ListIndex() const {
    return comboOf(*this)->currentIndex();
}

void ComboBox::SetListIndex(int32_t index) {
    QComboBox* w = comboOf(*this);
    if (index < -1 || index >= w->count()) badIndex(Name());
    // Setting the index it already has fires no Click.
    if (index == w->currentIndex()) return;
    quiet_ = true;
    w->setCurrentIndex(index);
    quiet_ = false;
    detail::FireClick(*this);
}

std::string ComboBox::Text() const {
    QComboBox* w = comboOf(*this);
    if (!w->isEditable()) return List(w->currentIndex());
    // Typed text comes back in UTF-8; an item's text or the text code set is kept as it was.
    QString shown = w->currentText();
    // If the edit field still shows what SetText put there, the stored bytes are returned.
    // Otherwise an item with exactly this text supplies its bytes, the first one if there are
    // duplicates, and only then is the shown text converted.
    if (shown == detail::ToQt(editText_)) return editText_;
    int i = w->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return i >= 0 ? List(i) : detail::FromQt(shown);
}

void ComboBox::SetText(const std::string& text) {
    QComboBox* w = comboOf(*this);
    if (w->isEditable()) {
        // Stored before the widget changes, because setEditText can run an OnChange handler that
        // calls Text.
        editText_ = text;
        w->setEditText(detail::ToQt(text));
        return;
    }
    // MatchFixedString ignores case, so "abc" chooses an item "ABC". The choice goes through
    // SetListIndex and fires Click if the index changes.
    int i = w->findText(detail::ToQt(text), Qt::MatchFixedString);
    if (i < 0) kernel::Raise(383, Name(), "'Text' property is read-only");
    SetListIndex(i);
}

void ComboBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const ComboBox*>(&source)) {
        // The style comes before the items, since AddItem treats a drop-down list differently.
        SetStyle(s->style_);
        for (int32_t i = 0; i < s->ListCount(); ++i)
            AddItem(s->List(i));
        OnChange = s->OnChange;
    }
}

// ListBox

ListBox::ListBox(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 1035);
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    auto* w = new ListWidget(detail::ClientOf(parent), [this](bool on) {
        batching_ = on;
        if (!on) userChanged();
    });
    w->setUniformItemSizes(true);
    QObject::connect(w, &QListWidget::currentRowChanged, [this](int) { userChanged(); });
    QObject::connect(w, &QListWidget::itemSelectionChanged, [this] { userChanged(); });
    detail::Access::PeerOf(*this)->dblClick = true;
    detail::SetWidget(*this, w);
    // Mouse events of a scroll area arrive at its viewport, so that is bound as well as the list.
    detail::Bind(w->viewport(), *this);
}

void ListBox::userChanged() {
    if (quiet_ || batching_) return;
    // One Click for a change of the focus item or of the selection, however Qt reports it.
    int32_t row = ListIndex(), count = SelCount();
    // In single selection only the row counts. With multiple selection the number of selected
    // items counts too: toggling row 3 while it stays current takes the count from 1 to 2 and
    // fires Click.
    if (row == lastRow_ && (multiSelect_ == vbMultiSelectNone || count == lastSelCount_)) return;
    lastRow_ = row;
    lastSelCount_ = count;
    detail::FireClick(*this);
}

// Runs a change made by code without a Click, then records the new state as the one to compare
// with. If row 2 is current and RemoveItem(0) makes it row 1, the next focus change would
// otherwise look like a choice by the user. The old flag is restored, not cleared, so that calls
// can nest.
void ListBox::quietly(const std::function<void()>& f) {
    bool was = quiet_;
    quiet_ = true;
    f();
    quiet_ = was;
    lastRow_ = ListIndex();
    lastSelCount_ = SelCount();
}

void ListBox::checkIndex(int32_t index) const {
    if (index < 0 || index >= ListCount()) badIndex(Name());
}

void ListBox::Clear() {
    quietly([this] { listOf(*this)->clear(); });
}

void ListBox::AddItem(const std::string& item, int32_t index) {
    if (index > ListCount()) badIndex(Name());
    quietly([&] {
        auto* row = new QListWidgetItem(detail::ToQt(item));
        row->setData(Qt::UserRole, bytesOf(item));
        // The list takes ownership of the new item.
        listOf(*this)->insertItem(index < 0 ? ListCount() : index, row);
    });
}

void ListBox::RemoveItem(int32_t index) {
    checkIndex(index);
    // takeItem hands ownership back to the caller, so the item must be deleted here.
    quietly([&] { delete listOf(*this)->takeItem(index); });
}

std::string ListBox::List(int32_t index) const {
    if (index < 0 || index >= ListCount()) return {};
    QListWidgetItem* item = listOf(*this)->item(index);
    return bytesOf(item->data(Qt::UserRole), item->text());
}

void ListBox::SetList(int32_t index, const std::string& item) {
    checkIndex(index);
    listOf(*this)->item(index)->setText(detail::ToQt(item));
    listOf(*this)->item(index)->setData(Qt::UserRole, bytesOf(item));
}

int32_t ListBox::ListCount() const {
    return listOf(*this)->count();
}
int32_t ListBox::ListIndex() const {
    return listOf(*this)->currentRow();
}

void ListBox::SetListIndex(int32_t index) {
    if (index < -1 || index >= ListCount()) badIndex(Name());
    if (index == ListIndex()) return;
    quietly([&] {
        QListWidget* w = listOf(*this);
        if (index < 0) {
            // Clearing the current row alone could leave items selected, so both are reset for -1.
            w->setCurrentRow(-1);
            w->clearSelection();
        } else if (multiSelect_ == vbMultiSelectNone) {
            w->setCurrentRow(index);
        } else {
            // With multiple selection, ListIndex is only the focus item: it moves and the selected
            // items stay as they are.
            w->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        }
    });
    detail::FireClick(*this);
}

std::string ListBox::Text() const {
    return List(ListIndex());
}

bool ListBox::Selected(int32_t index) const {
    checkIndex(index);
    return listOf(*this)->item(index)->isSelected();
}

void ListBox::SetSelected(int32_t index, bool v) {
    checkIndex(index);
    // Selected items are left alone when they already have the wanted state, so no Click is fired.
    if (Selected(index) == v) return;
    quietly([&] {
        QListWidget* w = listOf(*this);
        // In single selection, selecting a row also makes it current and replaces the former
        // choice. Deselecting leaves the current row, so ListIndex keeps its value.
        if (multiSelect_ == vbMultiSelectNone) {
            if (v)
                w->setCurrentRow(index);
            else
                w->item(index)->setSelected(false);
        } else {
            w->item(index)->setSelected(v);
        }
    });
    detail::FireClick(*this);
}

int32_t ListBox::SelCount() const {
    return int32_t(listOf(*this)->selectedItems().size());
}

void ListBox::SetMultiSelect(int16_t v) {
    multiSelect_ = v;
    listOf(*this)->setSelectionMode(
        v == vbMultiSelectExtended ? QAbstractItemView::ExtendedSelection
        : v == vbMultiSelectSimple ? QAbstractItemView::MultiSelection
                                   : QAbstractItemView::SingleSelection);
}

int32_t ListBox::TopIndex() const {
    QListWidget* w = listOf(*this);
    // The item at the viewport's top left corner is the first visible one; an empty list has none
    // and gives 0.
    QListWidgetItem* it = w->itemAt(0, 0);
    return it ? w->row(it) : 0;
}

void ListBox::SetTopIndex(int32_t index) {
    checkIndex(index);
    listOf(*this)->scrollToItem(listOf(*this)->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const ListBox*>(&source)) {
        // Only the mode and the items are carried over here; the selection is not.
        SetMultiSelect(s->multiSelect_);
        for (int32_t i = 0; i < s->ListCount(); ++i)
            AddItem(s->List(i));
    }
}

} // namespace ui
