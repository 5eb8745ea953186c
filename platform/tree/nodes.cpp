/*
 * Keeps a tree of nodes in several structures at once: all_ owns the nodes in the order of adding,
 * byKey_ finds them by key, and roots_ and each node's children_ hold the order shown. Adding goes
 * through place and removing through removeNode and detach, which keep these in step. The links
 * between nodes are plain pointers, so they are cut when a node leaves, because a NodeRef held
 * elsewhere can outlive the collection. A node without owner_ counts as removed. The listener
 * hears of an addition after it is complete and of a removal before it starts.
 */
#include "tree/nodes.h"

#include "kernel/runtime_error.h"

#include <algorithm>

namespace ui {
namespace {

constexpr const char* kSource = "TreeView";

// Being noreturn, it lets Ref end without a return value.
[[noreturn]] void notFound() {
    kernel::Raise(tvwElementNotFound, kSource, "Element not found");
}

} // namespace

void Node::SetText(const std::string& text) {
    text_ = text;
    if (owner_) owner_->changed(*this);
}

bool Node::Selected() const {
    return owner_ && owner_->selected_ == this;
}

void Node::SetSelected(bool selected) {
    if (!owner_ || selected == Selected()) return;
    Node* old = owner_->selected_;
    // The selection moves before anyone is told, so the listener already reads the new state from
    // both nodes: first the one that lost the selection, then this one.
    owner_->selected_ = selected ? this : nullptr;
    if (old) owner_->changed(*old);
    owner_->changed(*this);
}

void Node::SetExpanded(bool expanded) {
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    if (owner_) owner_->changed(*this);
}

// Searched for on each call and not stored, because removing a node moves all later ones down by
// one.
int32_t Node::Index() const {
    if (!owner_) return 0;
    auto& all = owner_->all_;
    auto it =
        std::find_if(all.begin(), all.end(), [this](const NodeRef& n) { return n.get() == this; });
    return it == all.end() ? 0 : int32_t(it - all.begin()) + 1;
}

const std::vector<Node*>& Node::siblings() const {
    return parent_ ? parent_->children_ : owner_->roots_;
}

Node* Node::Next() const {
    if (!owner_) return nullptr;
    auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() || it + 1 == s.end() ? nullptr : *(it + 1);
}

Node* Node::Previous() const {
    if (!owner_) return nullptr;
    auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() || it == s.begin() ? nullptr : *(it - 1);
}

Node* Node::FirstSibling() const {
    // The list holds at least this node itself while it has an owner, so front() has something to
    // return.
    return owner_ ? siblings().front() : nullptr;
}
Node* Node::LastSibling() const {
    return owner_ ? siblings().back() : nullptr;
}

Node* Node::Root() const {
    if (!owner_) return nullptr;
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return const_cast<Node*>(n);
}

// Nodes still held by a NodeRef live on; without this they would point to a destroyed collection
// and to relatives that may be gone.
Nodes::~Nodes() {
    for (auto& n : all_) {
        n->owner_ = nullptr;
        n->parent_ = nullptr;
        n->children_.clear();
    }
}

void Nodes::changed(Node& node) {
    if (listener_) listener_->NodeChanged(node);
}

Node& Nodes::Add(const std::string& key, const std::string& text) {
    return place(nullptr, tvwLast, key, text);
}

Node& Nodes::Add(const std::string& relativeKey, int32_t relationship, const std::string& key,
                 const std::string& text) {
    // An empty key (or index 0 below) means no relative: the node goes to the top level, in front
    // for tvwFirst and at the end for any other relationship.
    return place(relativeKey.empty() ? nullptr : &Item(relativeKey), relationship, key, text);
}

Node& Nodes::Add(int32_t relativeIndex, int32_t relationship, const std::string& key,
                 const std::string& text) {
    return place(relativeIndex == 0 ? nullptr : &Item(relativeIndex), relationship, key, text);
}

Node& Nodes::place(Node* relative, int32_t relationship, const std::string& key,
                   const std::string& text) {
    // Both checks come before the first change, so an Add that raises leaves the collection as it
    // was.
    if (relationship < tvwFirst || relationship > tvwChild)
        kernel::Raise(380, kSource, "Invalid property value");
    if (!key.empty() && byKey_.count(key))
        kernel::Raise(tvwKeyNotUnique, kSource, "Key is not unique in collection");
    auto node = std::make_shared<Node>();
    node->owner_ = this;
    node->key_ = key;
    node->text_ = text;

    std::vector<Node*>* list = &roots_;
    size_t at = roots_.size();
    if (relative && relationship == tvwChild) {
        node->parent_ = relative;
        list = &relative->children_;
        at = list->size();
    } else if (relative) {
        node->parent_ = relative->parent_;
        list = relative->parent_ ? &relative->parent_->children_ : &roots_;
        // With Ch1, Ch2, Ch3 and Ch2 as the relative, pos is 1: tvwNext inserts at 2, before Ch3,
        // and tvwPrevious at 1, before Ch2.
        size_t pos = size_t(std::find(list->begin(), list->end(), relative) - list->begin());
        at = relationship == tvwFirst  ? 0
             : relationship == tvwLast ? list->size()
             : relationship == tvwNext ? pos + 1
                                       : pos;
    } else if (relationship == tvwFirst) {
        at = 0;
    }
    list->insert(list->begin() + long(at), node.get());
    if (!key.empty()) byKey_[key] = node.get();
    all_.push_back(node);
    // Told last, since a listener may look up the node's parent and its place among the siblings.
    if (listener_) listener_->NodeAdded(*node);
    return *node;
}

Node& Nodes::Item(int32_t index) const {
    if (index < 1 || index > Count())
        kernel::Raise(tvwIndexOutOfBounds, kSource, "Index out of bounds");
    return *all_[size_t(index - 1)];
}

Node& Nodes::Item(const std::string& key) const {
    auto it = byKey_.find(key);
    if (it == byKey_.end()) notFound();
    return *it->second;
}

NodeRef Nodes::Ref(const Node& node) const {
    for (auto& n : all_)
        if (n.get() == &node) return n;
    notFound();
}

// Works from the leaves up and leaves all_ alone: a cleared owner_ marks the node for removeNode
// to drop. The parent's child list is emptied only after the loop that walks it.
void Nodes::detach(Node& node) {
    for (Node* child : node.children_)
        detach(*child);
    if (selected_ == &node) selected_ = nullptr;
    if (!node.key_.empty()) byKey_.erase(node.key_);
    // A removed node keeps its texts but has no relatives.
    node.owner_ = nullptr;
    node.parent_ = nullptr;
    node.children_.clear();
}

void Nodes::removeNode(Node& node) {
    // The listener must come first, while the descendants can still be reached through the node.
    if (listener_) listener_->NodeRemoving(node);
    auto& list = node.parent_ ? node.parent_->children_ : roots_;
    // Needs parent_, which detach clears, so the node leaves its siblings' list before that.
    list.erase(std::find(list.begin(), list.end(), &node));
    detach(node);
    // References held elsewhere keep their nodes alive.
    all_.erase(
        std::remove_if(all_.begin(), all_.end(), [](const NodeRef& n) { return !n->owner_; }),
        all_.end());
}

void Nodes::Remove(int32_t index) {
    removeNode(Item(index));
}
void Nodes::Remove(const std::string& key) {
    removeNode(Item(key));
}

void Nodes::Clear() {
    // One call stands for the whole collection; NodeRemoving is not raised for the single nodes.
    if (listener_) listener_->NodesCleared();
    for (auto& n : all_) {
        n->owner_ = nullptr;
        n->parent_ = nullptr;
        n->children_.clear();
    }
    all_.clear();
    byKey_.clear();
    roots_.clear();
    selected_ = nullptr;
}

} // namespace ui
