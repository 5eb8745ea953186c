// The book frame's tree: listing a chapter's games, the pop-up menus of the book and
// chapter nodes, and the chapter edits (add, delete, move, new titles).
#include "programs/editor/frames/cwfovb1.h"

#include "frame/ftutor.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/fmain.h"

namespace editor {
namespace {

// The prompt's answer: trimmed, "" when cancelled.
std::string ask(const std::string& caption, const std::string& prompt, const std::string& text) {
    frename dialog;
    dialog.Let_FormCaption(caption);
    dialog.Let_PromptText(prompt);
    dialog.Let_RenameText(text);
    // A cancelled prompt and an emptied text look the same to the callers, which both times leave
    // the title as it was.
    return dialog.Get_RenameText();
}

} // namespace

// Only notes the key. kBookTree_Click lists by it, and kBookTree_MouseUp and the menu commands act
// on it, so this has to run before them. The clicked chapter and the listed one (chapter_key_) are
// separate and can differ.
void cwfovb1::kBookTree_NodeClick(ui::Node& node) {
    clicked_key_ = node.Key();
}

void cwfovb1::kBookTree_Click() {
    // A tree click that arrives while a chapter is still being listed is dropped, so games_ and
    // the grid are not refilled halfway through.
    if (tree_click_busy_) return;
    tree_click_busy_ = true;
    fMain& m = *host_;
    if (!clicked_key_.empty() && m.kBookTree.Nodes().Exists(clicked_key_)) {
        // The first letter of a key tells the kind of node: B for the book, C for a chapter.
        if (clicked_key_[0] == 'B') {
            // Emptying the key makes chapter_listed() false, which stops store_chapter, pasting
            // and importing while no chapter is shown.
            chapter_key_.clear();
            m.kBookTitle.SetCaption("[No chapter selected]");
            m.mnuFNG.SetEnabled(false);
            list_->Grid().SetRows(1);
            list_->SelectRow(0);
        } else {
            chapter_key_ = clicked_key_;
            m.mnuFNG.SetEnabled(true);
            games_->Clear();
            games_->LoadFromBuffer(book_->Get_ChapterGamesBuffer(chapter_key_));
            // kLoadButton_Click later passes this encoding on with the text of a game.
            games_->Let_Encoding(book_->Get_Encoding());
            m.kBookTitle.SetCaption("Games for '" + book_->Get_ChapterTitle(chapter_key_) + "'");
            list_->Refresh();
            ui::FlexGrid& grid = list_->Grid();
            if (grid.Rows() > 0) {
                // Listing a chapter puts the selection on its last row. Rows count from 0, so a
                // grid of 5 rows gets row 4.
                grid.SetRow(grid.Rows() - 1);
                list_->Click();
            }
        }
    }
    tree_click_busy_ = false;
}

void cwfovb1::kBookTree_MouseUp(int16_t button, int16_t, float, float) {
    fMain& m = *host_;
    // A read-only book gets no menu at all, so its edits cannot be reached from here.
    if (button != ui::vbRightButton || read_only_ || clicked_key_.empty()) return;
    if (clicked_key_[0] == 'B') {
        m.popOVBA.SetEnabled(can_insert_);
        m.PopupMenu(m.popOVB);
    } else if (clicked_key_[0] == 'C') {
        int32_t p = book_->ChapterIndex(clicked_key_);
        if (p < 1) return;
        // Positions count from 1. In a book of three chapters the first cannot move up and the
        // third cannot move down; a sole chapter can do neither.
        m.popOVCMU.SetEnabled(p != 1);
        m.popOVCMD.SetEnabled(p != book_->Get_Chapters());
        m.popOVCA.SetEnabled(can_insert_);
        m.popOVCD.SetEnabled(can_delete_);
        m.PopupMenu(m.popOVC);
    }
}

// clicked_key_ must be set before the title is asked for, because ask_new_chapter_title works on
// that key. chapter_key_ is not touched, so this does not itself list the new chapter's games.
void cwfovb1::added_chapter(const std::string& key) {
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    nodes.Item(key).SetSelected(true);
    clicked_key_ = key;
    ask_new_chapter_title();
    host_->Let_Changed(true);
}

void cwfovb1::popOVBA_Click() {
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    std::string bookKey = book_->Get_NodeKey(0);
    std::string key;
    if (book_->Get_Chapters() > 0) {
        // The key of the present first chapter is read before AddChapter, because the new chapter
        // goes in front of it and would then hold position 1. Position 0 is the book's own node.
        std::string first = book_->Get_NodeKey(1);
        key = book_->AddChapter("");
        nodes.Add(first, ui::tvwPrevious, key, book_->Get_ChapterTitle(key));
    } else {
        key = book_->AddChapter("");
        nodes.Add(bookKey, ui::tvwChild, key, book_->Get_ChapterTitle(key));
        // The book node had no chapters until now, so it is opened to let the new one be seen.
        nodes.Item(bookKey).SetExpanded(true);
    }
    added_chapter(key);
}

void cwfovb1::popOVCA_Click() {
    if (clicked_key_.empty() || clicked_key_[0] != 'C') return;
    std::string after = clicked_key_;
    // AddChapter takes the key of the chapter to follow, where popOVBA_Click passes "" to get the
    // front place. The tree node is added in the matching place, since book and tree must keep the
    // same order.
    std::string key = book_->AddChapter(after);
    host_->kBookTree.Nodes().Add(after, ui::tvwNext, key, book_->Get_ChapterTitle(key));
    added_chapter(key);
}

void cwfovb1::ask_new_chapter_title() {
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    if (clicked_key_.empty() || !nodes.Exists(clicked_key_)) return;
    ui::Node& node = nodes.Item(clicked_key_);
    std::string answer = ask("Chapter Title", "Enter a title for this new chapter.", node.Text());
    // Cancelling does not take the chapter back; it stays under the title AddChapter gave it.
    if (!answer.empty() && answer != book_->Get_ChapterTitle(clicked_key_)) {
        book_->Let_ChapterTitle(clicked_key_, answer);
        node.SetText(answer);
        host_->Let_Changed(true);
    }
    frame::ftutrchap hint;
    hint.ShowTutorial();
}

void cwfovb1::popOVCD_Click() {
    fMain& m = *host_;
    // The index test also turns away the book node, whose key is no chapter's.
    if (clicked_key_.empty() || book_->ChapterIndex(clicked_key_) < 1) return;
    // Only a chapter with games needs the question; an empty one is deleted without asking.
    if (!book_->Get_ChapterGamesBuffer(clicked_key_).empty() &&
        kernel::MsgBox(std::string("The chapter you're going to delete has games in it, and") +
                           " if you continue, the games will be deleted as well." + "\r\n\r\n" +
                           "Delete this chapter anyway?",
                       kernel::vbYesNo + kernel::vbCritical, "Delete Chapter") != kernel::vbYes)
        return;
    // The copy is needed below, where the deleted key is compared with the listed one after
    // clicked_key_ has been emptied.
    std::string key = clicked_key_;
    book_->DeleteChapter(key);
    m.kBookTree.Nodes().Remove(key);
    clicked_key_.clear();
    // When the listed chapter is the one deleted, its key must go too, or store_chapter would
    // write games_ to a chapter the book no longer has.
    if (key == chapter_key_) {
        list_->Grid().SetRows(1);
        list_->SelectRow(0);
        chapter_key_.clear();
        m.kBookTitle.SetCaption("");
    }
    m.Let_Changed(true);
}

void cwfovb1::popOVCMU_Click() {
    // Position 0 stands for no clicked chapter, so the one test below covers that case as well as
    // the first chapter.
    int32_t p = clicked_key_.empty() ? 0 : book_->ChapterIndex(clicked_key_);
    if (p <= 1) return;
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    // Read before ProtoSub changes the order, after which position p - 1 would name another
    // chapter.
    std::string above = book_->Get_NodeKey(p - 1);
    book_->ProtoSub(p, p - 1);
    // The tree shows the move by taking the upper neighbour out and adding it below the clicked
    // node, which itself stays in place. With A, B, C and C clicked, B is moved after C, giving A,
    // C, B.
    nodes.Remove(above);
    nodes.Add(clicked_key_, ui::tvwNext, above, book_->Get_ChapterTitle(above));
    nodes.Item(clicked_key_).SetSelected(true);
    host_->Let_Changed(true);
}

void cwfovb1::popOVCMD_Click() {
    int32_t p = clicked_key_.empty() ? 0 : book_->ChapterIndex(clicked_key_);
    if (p < 1 || p >= book_->Get_Chapters()) return;
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    std::string below = book_->Get_NodeKey(p + 1), moved = clicked_key_;
    book_->ProtoSub(p, p + 1);
    // Here the clicked node itself is taken out and added after its lower neighbour: A, B, C with
    // A clicked becomes B, A, C. The key is held in moved, so that clicked_key_ can be set to it
    // again whatever the removal did to the selection.
    nodes.Remove(moved);
    nodes.Add(below, ui::tvwNext, moved, book_->Get_ChapterTitle(moved));
    nodes.Item(moved).SetSelected(true);
    clicked_key_ = moved;
    host_->Let_Changed(true);
}

void cwfovb1::popOVBR_Click() {
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    if (clicked_key_.empty() || !nodes.Exists(clicked_key_)) return;
    ui::Node& node = nodes.Item(clicked_key_);
    std::string answer =
        ask("Book Title", "New title for book '" + node.Text() + "'.", node.Text());
    if (answer.empty() || answer == book_->Get_BookTitle()) return;
    book_->Let_BookTitle(answer);
    node.SetText(answer);
    host_->Let_Changed(true);
}

void cwfovb1::popOVCR_Click() {
    fMain& m = *host_;
    ui::Nodes& nodes = m.kBookTree.Nodes();
    if (clicked_key_.empty() || !nodes.Exists(clicked_key_)) return;
    ui::Node& node = nodes.Item(clicked_key_);
    std::string answer =
        ask("Chapter Title", "New title for chapter '" + node.Text() + "'.", node.Text());
    if (answer.empty() || answer == book_->Get_ChapterTitle(clicked_key_)) return;
    book_->Let_ChapterTitle(clicked_key_, answer);
    node.SetText(answer);
    // The renamed chapter may be another than the one listed, and the caption above the grid
    // speaks only of the listed one.
    if (clicked_key_ == chapter_key_)
        m.kBookTitle.SetCaption("Selected chapter: '" + book_->Get_ChapterTitle(chapter_key_) +
                                "'");
    // Saves at once, where a new book title or a moved chapter only marks the book as changed.
    kSaveButton_Click();
}

void cwfovb1::SelectChapter(int32_t chapter) {
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    if (nodes.Count() < 1) return;
    nodes.Item(1).SetExpanded(true);
    std::string digits = std::to_string(chapter);
    // Builds the node key, a C and the number padded to seven digits: chapter 12 becomes
    // "C0000012". The size test keeps the padding from going negative for longer numbers.
    std::string key = "C" + std::string(digits.size() < 7 ? 7 - digits.size() : 0, '0') + digits;
    // An unknown number leaves the clicked and the listed chapter as they were.
    if (!nodes.Exists(key) || nodes.Item(key).Parent() == nullptr) return;
    // kBookTree_Click reads this key, so it has to be set before that call; no node click comes
    // first here to do it.
    clicked_key_ = key;
    nodes.Item(key).SetSelected(true);
    kBookTree_Click();
}

// A key the book does not know gives 0, the same as no listed chapter.
int32_t cwfovb1::Get_SelectedChapter() const {
    // By the chapter's key: counting nodes goes wrong once chapters were added or moved.
    return chapter_key_.empty() ? 0 : std::max(0, book_->ChapterIndex(chapter_key_));
}

} // namespace editor
