// The on-screen TreeView: its Nodes shown in a window. A left click on a node selects it;
// the events come in the order MouseDown, MouseUp, NodeClick (left button on a node), Click.
#pragma once

#include "com/dispatch.h"
#include "tree/nodes.h"
#include "ui/control.h"

namespace ui {

class TreeView : public Control, public com::Dispatch, private NodesListener {
public:
    TreeView(Container& parent, std::string name);
    ~TreeView() override;
    const char* TypeName() const override { return "TreeView"; }

    ui::Nodes& Nodes() { return nodes_; }
    const ui::Nodes& Nodes() const { return nodes_; }
    Node* SelectedItem() const { return nodes_.SelectedItem(); }
    // The node at a point of the control (twips); nullptr for none.
    Node* HitTest(float x, float y) const;

    void FontChanged() override;

    Event<Node&> OnNodeClick;
    Event<Node&> OnExpand, OnCollapse;

private:
    friend class TreeWidget;
    void NodeAdded(Node& node) override;
    void NodeRemoving(Node& node) override;
    void NodeChanged(Node& node) override;
    void NodesCleared() override;

    ui::Nodes nodes_;
    bool updating_ = false;
};

} // namespace ui
