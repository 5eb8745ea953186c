// The TreeView's nodes without a window: the Nodes collection (in the order of adding,
// positions from 1, unique text keys) and each Node's text, state and relatives. The
// on-screen TreeView shows such a collection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// Where Add puts a node, relative to another.
enum : int32_t { tvwFirst = 0, tvwLast = 1, tvwNext = 2, tvwPrevious = 3, tvwChild = 4 };

// Errors of the collection.
enum : int32_t { tvwIndexOutOfBounds = 35600, tvwElementNotFound = 35601, tvwKeyNotUnique = 35602 };

class Nodes;
class Node;
using NodeRef = std::shared_ptr<Node>;

class Node {
public:
    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    // One node of a tree is selected at a time.
    bool Selected() const;
    void SetSelected(bool selected);
    bool Expanded() const { return expanded_; }
    void SetExpanded(bool expanded);
    // Position in the collection (1 ...); 0 once removed.
    int32_t Index() const;

    // Relatives; nullptr where there is none (and for a removed node).
    Node* Parent() const { return parent_; }
    int32_t Children() const { return int32_t(children_.size()); }
    Node* Child() const { return children_.empty() ? nullptr : children_.front(); }
    Node* Next() const;
    Node* Previous() const;
    Node* FirstSibling() const;
    Node* LastSibling() const;
    Node* Root() const;
    // Children in the order shown.
    const std::vector<Node*>& ChildList() const { return children_; }

private:
    friend class Nodes;
    const std::vector<Node*>& siblings() const;

    Nodes* owner_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string key_, text_, tag_;
    bool expanded_ = false;
};

// What a view learns of changes.
class NodesListener {
public:
    virtual ~NodesListener() = default;
    virtual void NodeAdded(Node& node) = 0;
    virtual void NodeRemoving(Node& node) = 0; // before it and its descendants go
    virtual void NodeChanged(Node& node) = 0;  // text, expanded or selected
    virtual void NodesCleared() = 0;
};

class Nodes {
public:
    Nodes() = default;
    ~Nodes();
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;

    // A top-level node at the end.
    Node& Add(const std::string& key, const std::string& text);
    // A node placed relative to another (given by key or by position): tvwChild as its
    // last child, tvwFirst/tvwLast as the first/last of its siblings, tvwNext/tvwPrevious
    // just after/before it. An empty key gives a node without key; a key in use raises
    // tvwKeyNotUnique, an unknown relative tvwElementNotFound.
    Node& Add(const std::string& relativeKey, int32_t relationship, const std::string& key,
              const std::string& text);
    Node& Add(int32_t relativeIndex, int32_t relationship, const std::string& key,
              const std::string& text);

    int32_t Count() const { return int32_t(all_.size()); }
    Node& Item(int32_t index) const;
    Node& Item(const std::string& key) const;
    bool Exists(const std::string& key) const { return byKey_.count(key) != 0; }
    // A shared reference that stays readable after the node is removed.
    NodeRef Ref(const Node& node) const;
    // Removes the node and its descendants.
    void Remove(int32_t index);
    void Remove(const std::string& key);
    void Clear();

    // The top-level nodes in the order shown.
    const std::vector<Node*>& Roots() const { return roots_; }
    Node* SelectedItem() const { return selected_; }

    void SetListener(NodesListener* listener) { listener_ = listener; }

private:
    friend class Node;
    Node& place(Node* relative, int32_t relationship, const std::string& key,
                const std::string& text);
    void removeNode(Node& node);
    void detach(Node& node);
    void changed(Node& node);

    std::vector<NodeRef> all_; // in the order of adding
    std::unordered_map<std::string, Node*> byKey_;
    std::vector<Node*> roots_;
    Node* selected_ = nullptr;
    NodesListener* listener_ = nullptr;
};

} // namespace ui
