/*
 * Checks the node collection without any window. Most tests start from the same small book, change
 * it, and compare the texts in the order shown with the positions, which follow the order of
 * adding. The last test attaches a listener and compares the exact sequence of its calls.
 */
#include "tree/nodes.h"

#include "kernel/runtime_error.h"
#include "kernel/tests/raised.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

// Texts of the children of a node (or of the roots) in the order shown.
std::string shown(const std::vector<Node*>& list) {
    // Joins with commas, the first text without one: three chapters give "Ch1,Ch2,Ch3".
    std::string s;
    for (Node* n : list)
        s += (s.empty() ? "" : ",") + n->Text();
    return s;
}

// A book: its node and three chapters.
void makeBook(Nodes& nodes) {
    // The book gets position 1 and its chapters 2 to 4; the tests rely on these numbers.
    nodes.Add("B0000001", "My book");
    for (int i = 1; i <= 3; ++i)
        nodes.Add("B0000001", tvwChild, "C000000" + std::to_string(i), "Ch" + std::to_string(i));
}

struct Book : ::testing::Test {
    Nodes nodes;
    void SetUp() override { makeBook(nodes); }
    Node& book() { return nodes.Item("B0000001"); }
};

} // namespace

TEST_F(Book, AddPlacesNodesByRelationship) {
    struct Case {
        const char* relative;
        int32_t relationship;
        const char* expected; // the book's children afterwards
    };
    const Case cases[] = {
        {"B0000001", tvwChild, "Ch1,Ch2,Ch3,New"},    {"C0000002", tvwNext, "Ch1,Ch2,New,Ch3"},
        {"C0000002", tvwPrevious, "Ch1,New,Ch2,Ch3"}, {"C0000003", tvwFirst, "New,Ch1,Ch2,Ch3"},
        {"C0000001", tvwLast, "Ch1,Ch2,Ch3,New"},
    };
    for (const auto& c : cases) {
        // A new book for each case keeps the key C0000009 free and makes the added node the fifth.
        Nodes fresh;
        makeBook(fresh);
        Node& n = fresh.Add(c.relative, c.relationship, "C0000009", "New");
        EXPECT_EQ(shown(fresh.Item("B0000001").ChildList()), c.expected) << c.relative;
        EXPECT_EQ(n.Parent(), &fresh.Item("B0000001"));
        EXPECT_EQ(n.Index(), 5) << "positions follow the order of adding";
        EXPECT_EQ(&fresh.Item(5), &n);
    }
}

TEST_F(Book, RelativesAndCounts) {
    EXPECT_EQ(nodes.Count(), 4);
    EXPECT_EQ(book().Children(), 3);
    Node& ch2 = nodes.Item("C0000002");
    EXPECT_EQ(ch2.Next()->Text(), "Ch3");
    EXPECT_EQ(ch2.Previous()->Text(), "Ch1");
    EXPECT_EQ(ch2.FirstSibling()->Text(), "Ch1");
    EXPECT_EQ(ch2.LastSibling()->Text(), "Ch3");
    EXPECT_EQ(ch2.Root(), &book());
    EXPECT_EQ(book().Child()->Text(), "Ch1");
    EXPECT_EQ(book().Parent(), nullptr);
    // Position 3 is the second chapter, because the book itself takes position 1.
    EXPECT_EQ(nodes.Item(3).Key(), "C0000002");
}

TEST_F(Book, ErrorsOfTheCollection) {
    EXPECT_EQ(kernel::test::ErrorOf([&] { nodes.Add("C0000001", tvwNext, "C0000002", "dup"); }),
              tvwKeyNotUnique);
    EXPECT_EQ(kernel::test::ErrorOf([&] { nodes.Add("C0000099", tvwChild, "X", "x"); }),
              tvwElementNotFound);
    EXPECT_EQ(kernel::test::ErrorOf([&] { nodes.Item("nope"); }), tvwElementNotFound);
    // With four nodes the valid positions are 1 to 4, so 0 and 5 are the nearest values outside.
    EXPECT_EQ(kernel::test::ErrorOf([&] { nodes.Item(0); }), tvwIndexOutOfBounds);
    EXPECT_EQ(kernel::test::ErrorOf([&] { nodes.Item(5); }), tvwIndexOutOfBounds);
    EXPECT_EQ(kernel::test::ErrorOf([&] { nodes.Remove("nope"); }), tvwElementNotFound);
    EXPECT_EQ(nodes.Count(), 4) << "a failed add adds nothing";
}

TEST_F(Book, RemoveClosesTheGapAndTakesDescendants) {
    nodes.Add("C0000002", tvwChild, "S1", "Sub");
    // Taken before the removal: from then on only this reference keeps the node alive.
    NodeRef kept = nodes.Ref(nodes.Item("C0000002"));
    // The selected node is a child of the one removed, so the selection must be cleared for
    // descendants too.
    nodes.Item("S1").SetSelected(true);
    nodes.Remove("C0000002");
    EXPECT_EQ(nodes.Count(), 3);
    EXPECT_EQ(shown(book().ChildList()), "Ch1,Ch3");
    // Ch3 was at position 4 and moves up to 3, as Ch2 was taken out before it and Sub stood behind
    // it.
    EXPECT_EQ(nodes.Item(3).Key(), "C0000003");
    EXPECT_FALSE(nodes.Exists("S1"));
    EXPECT_EQ(nodes.SelectedItem(), nullptr);
    EXPECT_EQ(kept->Text(), "Ch2") << "a held reference stays readable";
    EXPECT_EQ(kept->Index(), 0);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(kept->Child(), nullptr);
    // The key can be used again.
    nodes.Add("B0000001", tvwChild, "C0000002", "again");
    // Position 1 is the book. Its remaining chapters, the one added again included, go with it.
    nodes.Remove(1);
    EXPECT_EQ(nodes.Count(), 0) << "removing the book takes its chapters";
    EXPECT_TRUE(nodes.Roots().empty());
}

TEST_F(Book, SelectionIsSingleAndExpandedIsPerNode) {
    book().SetExpanded(true);
    book().SetSelected(true);
    EXPECT_TRUE(book().Selected());
    // Selecting a chapter takes the selection from the book without a call on the book; its
    // expanded state stays.
    nodes.Item("C0000003").SetSelected(true);
    EXPECT_FALSE(book().Selected());
    EXPECT_EQ(nodes.SelectedItem()->Key(), "C0000003");
    EXPECT_TRUE(book().Expanded());
    EXPECT_FALSE(nodes.Item("C0000001").Expanded());
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_EQ(nodes.SelectedItem(), nullptr);
}

TEST(Nodes, ListenerHearsEveryChange) {
    struct Log : NodesListener {
        std::string log;
        void NodeAdded(Node& n) override { log += "+" + n.Key(); }
        void NodeRemoving(Node& n) override { log += "-" + n.Key(); }
        void NodeChanged(Node& n) override { log += "~" + n.Key(); }
        void NodesCleared() override { log += "0"; }
    } log;
    Nodes nodes;
    nodes.SetListener(&log);
    nodes.Add("a", "A");
    nodes.Add("a", tvwChild, "b", "B");
    nodes.Item("b").SetText("B2");
    nodes.Item("b").SetSelected(true);
    nodes.Item("a").SetSelected(true);
    nodes.Remove("b");
    nodes.Clear();
    // In order: two additions, the new text of b, b selected, then b and a as the selection passes
    // from one to the other, the removal of b and the clearing. Clear reports "0" alone, with no
    // "-a".
    EXPECT_EQ(log.log, "+a+b~b~b~b~a-b0");
}
