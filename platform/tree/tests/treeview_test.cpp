/*
 * Drives a real TreeView on a shown form with simulated clicks and keys, and checks both
 * directions: what the user does must reach the nodes and raise events in the right order, and
 * what code does to the nodes must show on screen. The form writes its events to a log that the
 * tests compare as a whole. HitTest serves as the view of the screen, telling which node is drawn
 * at a point.
 */
#include "tree/treeview.h"

#include "ui/app.h"
#include "ui/form.h"
#include "ui/testing.h"
#include "ui/tests/shownform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {

// A form with a book tree: the book and three chapters, the book expanded and selected.
class fBook : public Form {
public:
    fBook() : Form("fBook") {
        Move(0, 0, 5000, 5000);
        kBookTree.Move(0, 0, 4000, 4000);
        auto& nodes = kBookTree.Nodes();
        nodes.Add("B0000001", "My book");
        for (int i = 1; i <= 3; ++i)
            nodes.Add("B0000001", tvwChild, "C000000" + std::to_string(i),
                      "Chapter " + std::to_string(i));
        // Without this the chapters are hidden and at() cannot find them. The selection below also
        // makes the book the item the keys act on.
        nodes.Item("B0000001").SetExpanded(true);
        nodes.Item("B0000001").SetSelected(true);
        kBookTree.OnNodeClick = [this](Node& n) { log.push_back("node " + n.Key()); };
        kBookTree.OnClick = [this] { log.push_back("click"); };
        kBookTree.OnMouseUp = [this](int16_t b, int16_t, float, float) {
            log.push_back("up " + std::to_string(b));
        };
        kBookTree.OnDblClick = [this] { log.push_back("dblclick"); };
    }
    TreeView kBookTree{*this, "kBookTree"};
    std::vector<std::string> log;
};

struct BookForm : test::ShownForm<fBook> {
    // The middle of a node's line in twips.
    std::pair<float, float> at(const std::string& key) {
        Node& n = f.kBookTree.Nodes().Item(key);
        // Goes down in steps of 15 twips, one pixel, so the first hit is the upper edge of the
        // line; 60 twips more, 4 pixels, lead inside it. A node that is not shown fails the test
        // and gives 0, 0.
        for (float y = 15; y < 4000; y += 15)
            if (f.kBookTree.HitTest(600, y) == &n) return {600.f, y + 60};
        ADD_FAILURE() << key << " not shown";
        return {0, 0};
    }
};

} // namespace

TEST_F(BookForm, LeftClickOnANodeSelectsItAndRaisesNodeClickThenClick) {
    auto [x, y] = at("C0000002");
    test::ClickAt(f.kBookTree, x, y);
    // MouseUp comes first because the window layer sees the release before the tree's own filter
    // does. The 1 is the left button.
    EXPECT_EQ(f.log, (std::vector<std::string>{"up 1", "node C0000002", "click"}));
    EXPECT_EQ(f.kBookTree.SelectedItem()->Key(), "C0000002");
    EXPECT_FALSE(f.kBookTree.Nodes().Item("B0000001").Selected());
}

TEST_F(BookForm, RightClickRaisesNoNodeClickAndKeepsTheSelection) {
    auto [x, y] = at("C0000003");
    test::ClickAt(f.kBookTree, x, y, vbRightButton);
    EXPECT_EQ(f.log, (std::vector<std::string>{"up 2", "click"}));
    // The selection is still the one the form's constructor made.
    EXPECT_EQ(f.kBookTree.SelectedItem()->Key(), "B0000001");
}

TEST_F(BookForm, ClickBesideTheNodesIsAClickAlone) {
    // The four lines of the tree end well above 3800 twips, so there is no node at this point.
    test::ClickAt(f.kBookTree, 600, 3800);
    EXPECT_EQ(f.log, (std::vector<std::string>{"up 1", "click"}));
}

TEST_F(BookForm, ChangesByCodeShowOnScreen) {
    auto& nodes = f.kBookTree.Nodes();
    // Last in the collection but first among the chapters, which tells the order shown from the
    // order of adding.
    nodes.Add("C0000001", tvwPrevious, "C0000004", "Chapter 0");
    nodes.Item("C0000004").SetText("Openings");
    EXPECT_EQ(f.kBookTree.HitTest(at("C0000004").first, at("C0000004").second)->Text(), "Openings");
    // The new chapter stands first on screen though it was added last.
    EXPECT_LT(at("C0000004").second, at("C0000001").second);
    nodes.Item("C0000004").SetSelected(true);
    nodes.Remove("C0000004");
    // Removing the selected node leaves none selected; the selection does not pass to a neighbour.
    EXPECT_EQ(f.kBookTree.SelectedItem(), nullptr);
    nodes.Item("B0000001").SetExpanded(false);
    // 240 twips below the book's point the first chapter would be hit if the book were open.
    EXPECT_EQ(f.kBookTree.HitTest(600, at("B0000001").second + 240), nullptr)
        << "a collapsed book hides its chapters";
    nodes.Clear();
    EXPECT_EQ(f.kBookTree.HitTest(600, 120), nullptr);
}

TEST_F(BookForm, UserCollapsingAndExpandingUpdatesTheNode) {
    Node& book = f.kBookTree.Nodes().Item("B0000001");
    std::vector<std::string> heard;
    f.kBookTree.OnCollapse = [&](Node& n) { heard.push_back("collapse " + n.Key()); };
    f.kBookTree.OnExpand = [&](Node& n) { heard.push_back("expand " + n.Key()); };
    // The left key closes the current item and the right key opens it, so the change starts in the
    // widget and must travel to the node.
    test::PressKey(f.kBookTree, vbKeyLeft);
    EXPECT_FALSE(book.Expanded());
    test::PressKey(f.kBookTree, vbKeyRight);
    EXPECT_TRUE(book.Expanded());
    EXPECT_EQ(heard, (std::vector<std::string>{"collapse B0000001", "expand B0000001"}));
    // The keys move the selection too.
    test::PressKey(f.kBookTree, vbKeyDown);
    EXPECT_EQ(f.kBookTree.SelectedItem()->Key(), "C0000001");
}

TEST(TreeViewLifetime, ATreeWithASelectedNodeGoesCleanly) {
    StartApp();
    Form host("fHost");
    host.Show();
    auto tree = std::make_unique<TreeView>(host, "kTree");
    tree->Nodes().Add("a", "A");
    tree->Nodes().Add("a", tvwChild, "b", "B");
    tree->Nodes().Item("b").SetSelected(true);
    int changes = 0;
    tree->OnNodeClick = [&](Node&) { ++changes; };
    // Destroyed with b still selected and the host still alive: no NodeClick may be raised on the
    // way, and the host must no longer find the control by its name.
    tree.reset();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(host.FindControl("kTree"), nullptr);
}
