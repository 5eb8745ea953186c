/*
 * Shows a Nodes collection in a Qt tree widget and keeps the two in step both ways. Changes by
 * code arrive through the listener methods of TreeView and are copied to the items; changes by the
 * user arrive as Qt signals in TreeWidget and are copied to the nodes. The flag updating_ is set
 * during either copy, so that one side's echo does not start the other. Mouse clicks take a
 * separate path, through an event filter on the widget's viewport, which raises NodeClick and
 * Click.
 */
#include "tree/treeview.h"

#include "ui/ui_private.h"

#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

namespace ui {

class TreeWidget : public QTreeWidget {
public:
    TreeWidget(QWidget* parent, TreeView* tree) : QTreeWidget(parent), t(tree) {
        setHeaderHidden(true);
        setColumnCount(1);
        setRootIsDecorated(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setExpandsOnDoubleClick(true);
        connect(this, &QTreeWidget::itemExpanded, this,
                [this](QTreeWidgetItem* i) { expanded(i, true); });
        connect(this, &QTreeWidget::itemCollapsed, this,
                [this](QTreeWidgetItem* i) { expanded(i, false); });
        connect(this, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* i, QTreeWidgetItem*) {
                    // Also runs for moves by key. The item is null when nothing is current any
                    // more.
                    if (t->updating_ || !i) return;
                    if (Node* n = nodes.value(i)) {
                        // SetSelected reports back through NodeChanged, which returns at once
                        // under this flag; Qt has already moved the selection.
                        t->updating_ = true;
                        n->SetSelected(true);
                        t->updating_ = false;
                    }
                });
    }

    void expanded(QTreeWidgetItem* item, bool open) {
        if (t->updating_) return;
        Node* n = nodes.value(item);
        if (!n) return;
        t->updating_ = true;
        n->SetExpanded(open);
        // Released before the event is raised, so that what a handler changes in the nodes still
        // reaches the widget.
        t->updating_ = false;
        detail::DispatchScope scope(t);
        (open ? t->OnExpand : t->OnCollapse).Fire(t->Index(), *n);
    }

    // After the window layer raised MouseUp: NodeClick for a left click on a node, then Click.
    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning true withholds the event from the tree widget, false lets it go on.
        if (o != viewport() || !t->EffectivelyEnabled()) return false;
        auto* me = dynamic_cast<QMouseEvent*>(e);
        if (!me) return false;
        // Only the left button selects a node.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return me->button() != Qt::LeftButton;
        if (e->type() != QEvent::MouseButtonRelease) return false;
        // A double click arrives as press, release, double click, release. The first release has
        // raised Click already; the flag drops the second.
        if (suppressClick) {
            suppressClick = false;
            return false;
        }
        QTreeWidgetItem* item = itemAt(me->position().toPoint());
        Node* n = item ? nodes.value(item) : nullptr;
        detail::DispatchScope scope(t);
        if (n && me->button() == Qt::LeftButton) t->OnNodeClick.Fire(t->Index(), *n);
        t->OnClick.Fire(t->Index());
        return me->button() != Qt::LeftButton;
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The release that ends a double click is no click.
        suppressClick = true;
        QTreeWidget::mouseDoubleClickEvent(e);
    }

    TreeView* t;
    // The two maps mirror each other and own nothing. An entry must leave both before its item or
    // node is deleted.
    QHash<QTreeWidgetItem*, Node*> nodes;
    QHash<const Node*, QTreeWidgetItem*> items;
    bool suppressClick = false;
};

namespace {
TreeWidget* widgetOf(const TreeView& t) {
    return static_cast<TreeWidget*>(detail::WidgetOf(t));
}
} // namespace

TreeView::TreeView(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 2400, 2400);
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    auto* w = new TreeWidget(detail::ClientOf(parent), this);
    // The tree's own filter runs after the window layer's (installed first, runs last).
    w->viewport()->installEventFilter(w);
    detail::SetWidget(*this, w, false);
    detail::Bind(w->viewport(), *this);
    detail::Access::PeerOf(*this)->dblClick = true;
    nodes_.SetListener(this);
}

// The widget goes first, while the nodes it shows still exist.
TreeView::~TreeView() {
    // Detached first, so no change of a node can reach the widget while it is being deleted.
    nodes_.SetListener(nullptr);
    delete detail::WidgetOf(*this);
}

Node* TreeView::HitTest(float x, float y) const {
    TreeWidget* w = widgetOf(*this);
    if (!w) return nullptr;
    // itemAt expects viewport coordinates, while x and y are measured from the widget's corner;
    // the frame lies between the two.
    QPoint p = w->viewport()->mapFrom(w, QPoint(detail::PxX(x), detail::PxY(y)));
    QTreeWidgetItem* item = w->itemAt(p);
    return item ? w->nodes.value(item) : nullptr;
}

void TreeView::FontChanged() {
    Control::FontChanged();
}

void TreeView::NodeAdded(Node& node) {
    TreeWidget* w = widgetOf(*this);
    if (!w) return;
    auto* item = new QTreeWidgetItem;
    // The text is all there is to copy: a node just added is collapsed, not selected and has no
    // children.
    item->setText(0, detail::ToQt(node.Text()));
    const auto& siblings = node.Parent() ? node.Parent()->ChildList() : nodes_.Roots();
    // The collection has already put the node among its siblings, so its index there is the row. A
    // chapter added before the first one gets 0, though it is last in the collection.
    int pos = int(std::find(siblings.begin(), siblings.end(), &node) - siblings.begin());
    if (Node* parent = node.Parent())
        w->items.value(parent)->insertChild(pos, item);
    else
        w->insertTopLevelItem(pos, item);
    w->nodes.insert(item, &node);
    w->items.insert(&node, item);
}

void TreeView::NodeRemoving(Node& node) {
    TreeWidget* w = widgetOf(*this);
    if (!w) return;
    // Fetched before the loop, which takes this node out of the map.
    QTreeWidgetItem* item = w->items.value(&node);
    std::vector<const Node*> stack{&node};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // The item is looked up through items, so this line must come before the entry there is
        // removed.
        w->nodes.remove(w->items.value(n));
        w->items.remove(n);
        for (Node* c : n->ChildList())
            stack.push_back(c);
    }
    // Deleting the current item makes Qt move to another one; the flag keeps that from selecting a
    // node. The item's child items are deleted with it.
    updating_ = true;
    delete item;
    updating_ = false;
}

void TreeView::NodeChanged(Node& node) {
    TreeWidget* w = widgetOf(*this);
    QTreeWidgetItem* item = w ? w->items.value(&node) : nullptr;
    // When updating_ is set the change came from the widget, which shows it already.
    if (!item || updating_) return;
    // Keeps setExpanded and setCurrentItem from coming back as user actions, so expanding by code
    // raises no OnExpand.
    updating_ = true;
    item->setText(0, detail::ToQt(node.Text()));
    item->setExpanded(node.Expanded());
    if (node.Selected()) {
        w->setCurrentItem(item);
        item->setSelected(true);
    } else {
        item->setSelected(false);
        // If the item stayed current, a later click on it would not change the current item and so
        // would not select the node again.
        if (w->currentItem() == item) w->setCurrentItem(nullptr);
    }
    updating_ = false;
}

void TreeView::NodesCleared() {
    TreeWidget* w = widgetOf(*this);
    if (!w) return;
    updating_ = true;
    // The maps are emptied first, so no signal sent while the items go can find a node.
    w->nodes.clear();
    w->items.clear();
    w->clear();
    updating_ = false;
}

} // namespace ui
