// The book frame with the real main window: a book of two chapters, "Openings" (two titled
// games) and "Endings" (one), saved in the test's folder before each test.
#pragma once

#include "library/covb1.h"
#include "programs/editor/frames/cwfovb1.h"
#include "programs/editor/tests/editor_fixture.h"
#include "tree/treeview.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <string>
#include <vector>

namespace editor::test {

// A named constant because tests compare the stored chapter with it whole, to show that saving
// another chapter leaves this one as it was. Neither game carries a result.
const char* const kOpenings =
    "[Event \"Ruy\"]\r\n[Title \"Spanish\"]\r\n[White \"A\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. Bb5\r\n"
    "\r\n"
    "[Event \"Italian\"]\r\n[Title \"Giuoco\"]\r\n[White \"B\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6 3. "
    "Bc4\r\n";
// After 2...Ke7 White is to move with the king on e2, so a test can go to the end and drag e2 to
// d3 as a legal third move.
const char* const kEndings =
    "[Event \"KP\"]\r\n[Title \"Opposition\"]\r\n\r\n1. e4 e5 2. Ke2 Ke7\r\n";

// Each test finds the book on disk but no window yet: it prepares its files first and then calls
// Start.
class Book : public EditorWindow {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        realBook = true;
        File("editor.ini",
             "[Options]\r\nSaveWarning=False\r\n[ShowTutorial]\r\nNewChapter=False\r\n"
             "[InfoWindows]\r\nftutrbook=False\r\n");
        path = (dir / "lessons.ovb").string();
        library::covb1 book;
        book.NewBook();
        book.Let_BookTitle("Lessons");
        // The second chapter is added after the first one's key, which gives the order Openings,
        // Endings; in the tree they are C0000001 and C0000002.
        std::string a = book.AddChapter(0), b = book.AddChapter(a);
        book.Let_ChapterTitle(a, "Openings");
        book.Let_ChapterGamesBuffer(a, kOpenings);
        book.Let_ChapterTitle(b, "Endings");
        book.Let_ChapterGamesBuffer(b, kEndings);
        ASSERT_EQ(book.SaveBook(path), 0) << book.Get_ErrorText();
    }
    // The cast to a reference throws when the window holds another kind of book frame, so a wrong
    // set-up ends the test at once.
    cwfovb1& frame() { return dynamic_cast<cwfovb1&>(main->Get_WfBook()); }
    ui::TreeView& tree() { return main->kBookTree; }
    // Clicks a node of the tree where it is shown, as the user does.
    void ClickNode(const std::string& key, int16_t button = ui::vbLeftButton) {
        ui::Node& n = tree().Nodes().Item(key);
        // Probes the tree in steps of 15 down and 120 across until HitTest answers this very node,
        // then clicks 45 below the point found. A node that no probe meets fails the test instead
        // of clicking elsewhere.
        for (float y = 15; y < tree().Height(); y += 15)
            for (float x = 60; x < tree().Width(); x += 120)
                if (tree().HitTest(x, y) == &n) {
                    ui::test::ClickAt(tree(), x, y + 45, button);
                    ui::DoEvents();
                    return;
                }
        ADD_FAILURE() << key << " not shown";
    }
    std::vector<std::string> children() {
        std::vector<std::string> v;
        for (ui::Node* n : tree().Nodes().Item("B0000001").ChildList())
            v.push_back(n->Text());
        return v;
    }
    // Answers the next text prompt with the text.
    void AnswerPrompt(const std::string& text) {
        // Only prepares the answer, so it has to be called before the step that opens the prompt.
        quillpad::testing::WhenShown("frename", [text](ui::Form& f) {
            auto& box = dynamic_cast<ui::TextBox&>(*f.FindControl("kRenameText"));
            // The whole proposed text is selected, so typing replaces it.
            box.SetSelStart(0);
            box.SetSelLength(int32_t(box.Text().size()));
            ui::test::Type(box, text);
            ui::test::Click(*f.FindControl("kOKButton"));
        });
    }
    std::string path;
};

} // namespace editor::test
