/*
 * Runs the library's book tree from one shared value, the key of the current node. Clicks, popup
 * menus and the restart code store that key first, and the work then finds the book by its place
 * in the list. The list and the loaded book objects are parallel, so one index serves both.
 * Initialize has to come before anything that touches the window, and Let_OVBPath fills list and
 * tree. Opening a book loads its object and adds chapter nodes, and closing it removes both again.
 */
#include "programs/hoardex/covbtree.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/program.h"
#include "grid/flexgrid.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "programs/editor/settings.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/fmain.h"
#include "ui/app.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace hoardex {
namespace {

constexpr const char* kObject = "covbtree";

// A file time as the settings keep it: local date and time to the second.
std::string date_text(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    std::ostringstream out;
    out << std::put_time(&tm, "%Y-%m-%d %H:%M:%S");
    return out.str();
}

// 0 when the text is no date and time.
std::time_t date_value(const std::string& text) {
    std::tm tm{};
    std::istringstream in(BGenUtil::Trim(text));
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    if (in.fail()) return 0;
    // A value of -1 lets mktime work out whether summer time applies. Left at 0, a summer time
    // would come back an hour off and RestartBook would take the file for a changed one.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    return t == std::time_t(-1) ? 0 : t;
}

// The book order is kept as its file names, one after another, each ended by "|"; it is
// read whole, however many books there are.
constexpr const char* kOrderSection = "BookOrder";
constexpr const char* kOrderKey = "Files";

// Each name runs up to its bar, so "a.ovb|b.ovb|" gives two names. Text after the last bar is
// dropped, and an empty setting gives an empty list, which means no stored order.
std::vector<std::string> stored_order() {
    std::vector<std::string> names;
    std::string text = BGenUtil::IniReadPath(kOrderSection, kOrderKey, "");
    for (size_t at = 0, bar; (bar = text.find('|', at)) != std::string::npos; at = bar + 1)
        names.push_back(text.substr(at, bar - at));
    return names;
}

void store_order(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names)
        text += n + "|";
    BGenUtil::IniWrite(kOrderSection, kOrderKey, text);
}

} // namespace

covbtree::covbtree() = default;
// Defined here because book_objects_ holds covb1 by unique_ptr and the header only declares that
// class; destroying it needs the full type.
covbtree::~covbtree() = default;

// "C" is tested first because a chapter node's key begins with its book's key and so holds a "B"
// as well.
int32_t covbtree::key_type(const std::string& key) {
    if (key.find('C') != std::string::npos) return 2;
    if (key.find('B') != std::string::npos) return 1;
    return 0;
}

// A book key is "B" and seven digits, so the first eight characters of a chapter node's key name
// its book: a key starting "B0000003" belongs to entry 3.
std::string covbtree::book_part(const std::string& key) {
    switch (key_type(key)) {
    case 1:
        return key;
    case 2:
        return key.substr(0, 8);
    default:
        return "";
    }
}

// Takes the last eight characters, the chapter's own key without the book in front. A chapter key
// that is already cut passes through whole, and a book key gives an empty text, which SaveBooks
// uses to tell the two apart.
std::string covbtree::chapter_part(const std::string& key) {
    if (key_type(key) != 2) return "";
    return key.size() > 8 ? key.substr(key.size() - 8) : key;
}

// Keeps plain pointers; window and frame stay owned by the caller and must outlive the tree. No
// books are read yet.
void covbtree::Initialize(fMain& window, cwfovb1& frame) {
    window_ = &window;
    frame_ = &frame;
}

// The list is read before the nodes are built from it, and the messages come last, when the tree
// is already filled.
void covbtree::Let_OVBPath(const std::string& folder) {
    frame::Traced(kObject, "Let_OVBPath", [&] {
        ovb_path_ = folder;
        books_.LoadBookList(folder, stored_order());
        load_ovb_books();
        // A damaged book left out is named, not passed over.
        for (const std::string& why : books_.Get_Damaged())
            kernel::MsgBox(why, kernel::vbExclamation, kProgramTitle);
    });
}

void covbtree::no_chapter_listed() {
    window_->kBookTitle.SetCaption("[No chapter selected]");
    window_->kGameList.Clear();
    frame_->ShowGrid(false);
    window_->kLoadButton[0].SetEnabled(false);
}

// Drops every loaded book and all nodes, so the current key is cleared too: it would name a node
// that is gone. The open flags in the book list are left alone, and move_book relies on that.
void covbtree::load_ovb_books() {
    no_chapter_listed();
    window_->kBookTree.Nodes().Clear();
    clicked_key_.clear();
    book_objects_.clear();
    // Slot 0 stays unused so that list index and object index agree: three books give four slots,
    // 1 to 3 in use, all null until book_open fills them.
    book_objects_.resize(size_t(books_.Get_Books() + 1));
    for (int32_t i = 1; i <= books_.Get_Books(); ++i) {
        // A book that went missing (or empty) since the list was read gets no node.
        if (!BGenUtil::FileExists(books_.Get_FullName(i))) continue;
        window_->kBookTree.Nodes().Add(books_.Get_NodeKey(i), books_.Get_Title(i));
    }
}

// Moving entry 3 up gives from 3 and to 2. With no current book from is 0, and at either end of
// the list to falls outside it; in both cases nothing is moved or stored.
void covbtree::move_book(int32_t step) {
    frame::Traced(kObject, "move_book", [&] {
        int32_t from = books_.Get_NodeKeyIndex(book_part(clicked_key_)), to = from + step;
        if (from < 1 || to < 1 || to > books_.Get_Books()) return;
        books_.MoveBook(from, to);
        store_order(books_.FileNames());
        // The tree is built again; the books that were open open again.
        load_ovb_books();
        grid_key_.clear();
        for (int32_t i = 1; i <= books_.Get_Books(); ++i)
            if (books_.Get_BookOpen(i)) book_open(i);
        // The rebuild cleared the current key. Selecting the book at its new place sets it again,
        // so a further move acts on the same book.
        select_node(books_.Get_NodeKey(to));
    });
}

// Only notes the key; kBookTree_Click does the opening, closing or listing.
void covbtree::kBookTree_NodeClick(ui::Node& node) {
    clicked_key_ = node.Key();
}

// Acts on the current key: a book node is opened or closed, a chapter node has its games listed.
// The key is checked against the tree after pending events have run, and a key without a node is
// ignored.
void covbtree::kBookTree_Click() {
    frame::Traced(kObject, "kBookTree_Click", [&] {
        ui::DoEvents();
        ui::Nodes& nodes = window_->kBookTree.Nodes();
        if (!clicked_key_.empty() && nodes.Exists(clicked_key_)) {
            // The popup menu code sets this flag to swallow one click. It is reset below whether
            // or not the click was used.
            if (!skip_click_) {
                const std::string key = clicked_key_;
                if (key_type(key) == 1) {
                    int32_t i = books_.Get_NodeKeyIndex(key);
                    // The node's expanded state decides, not the stored open flag, so a book
                    // collapsed by hand is opened again, with its chapter nodes still there.
                    if (nodes.Item(key).Expanded()) {
                        book_close(i);
                    } else {
                        book_open(i);
                        grid_key_.clear();
                        say_damage(i);
                    }
                    no_chapter_listed();
                } else {
                    // cwfovb1::Let_Visible reads this key: while it is not empty, the grid is
                    // shown again when the library returns to view.
                    grid_key_ = chapter_part(key);
                    int32_t i = books_.Get_NodeKeyIndex(book_part(key));
                    library::covb1* book = i > 0 && size_t(i) < book_objects_.size()
                                               ? book_objects_[size_t(i)].get()
                                               : nullptr;
                    library::cgamefile& games = frame_->Get_GameFile();
                    // Cleared before loading, so a chapter whose book has no object shows an empty
                    // grid and not the games listed before.
                    games.Clear();
                    if (book) games.LoadFromBuffer(book->Get_ChapterGamesBuffer(grid_key_));
                    std::string title = book ? book->Get_ChapterTitle(grid_key_) : "";
                    window_->kBookTitle.SetCaption("Games for '" + title + "'");
                    window_->kBookFrame.SetVisible(true);
                    frame_->RefreshGrid();
                    try {
                        window_->kGameList.SetFocus();
                    } catch (...) {
                    }
                    frame_->ShowGrid(true);
                }
            }
            skip_click_ = false;
        }
        ui::DoEvents();
    });
}

// Puts a new object in the book's slot and loads it, then adds one child node per chapter. The
// open flag is set only when the load succeeds and finds a chapter. The object stays in its slot
// after a failed load as well, so say_damage can still ask it for its text.
int32_t covbtree::book_open(int32_t index) {
    if (index < 1 || size_t(index) >= book_objects_.size()) return library::covb1::kNotFound;
    std::string bookKey = books_.Get_NodeKey(index);
    book_objects_[size_t(index)] = std::make_unique<library::covb1>();
    library::covb1& book = *book_objects_[size_t(index)];
    int32_t result = book.LoadBook(books_.Get_FullName(index), true);
    if (result == library::covb1::kLoaded && book.Get_Chapters() > 0) {
        ui::Nodes& nodes = window_->kBookTree.Nodes();
        for (int32_t c = 1; c <= book.Get_Chapters(); ++c) {
            try {
                // The child's key is the book key followed by the chapter key; book_part and
                // chapter_part take it apart again.
                nodes.Add(bookKey, ui::tvwChild, bookKey + book.Get_NodeKey(c),
                          book.Get_ChapterTitle(c));
            } catch (...) {
                // Already there (the user collapsed the open book by hand).
            }
        }
        nodes.Item(bookKey).SetExpanded(true);
        books_.Let_BookOpen(index, true);
    }
    return result;
}

void covbtree::say_damage(int32_t index) {
    if (index < 1 || size_t(index) >= book_objects_.size() || !book_objects_[size_t(index)]) return;
    const std::string& damage = book_objects_[size_t(index)]->Get_DamageText();
    if (!damage.empty()) kernel::MsgBox(damage, kernel::vbExclamation, kProgramTitle);
}

// Undoes book_open: collapses the node, clears the flag, removes the chapter nodes and frees the
// object. Pointers obtained from Get_SelectedOVBFile for this book are dead afterwards.
void covbtree::book_close(int32_t index) {
    std::string bookKey = books_.Get_NodeKey(index);
    ui::Nodes& nodes = window_->kBookTree.Nodes();
    if (nodes.Exists(bookKey)) nodes.Item(bookKey).SetExpanded(false);
    books_.Let_BookOpen(index, false);
    bool removed = true;
    // Removing a node shifts the positions behind it, so the search starts again at 1 after each
    // removal and ends with a pass that finds nothing.
    while (removed) {
        removed = false;
        for (int32_t n = 1; n <= nodes.Count(); ++n) {
            const std::string& key = nodes.Item(n).Key();
            // The type test spares the book's own node, whose book part matches too.
            if (key_type(key) == 2 && book_part(key) == bookKey) {
                nodes.Remove(n);
                removed = true;
                break;
            }
        }
    }
    if (index >= 1 && size_t(index) < book_objects_.size() && book_objects_[size_t(index)]) {
        book_objects_[size_t(index)]->Clear();
        book_objects_[size_t(index)].reset();
    }
}

void covbtree::kBookTree_MouseUp(int16_t button, int16_t, float x, float y) {
    frame::Traced(kObject, "kBookTree_MouseUp", [&] {
        if (button != ui::vbRightButton) return;
        // The node under the pointer: its node click comes only after the button is up.
        if (ui::Node* hit = window_->kBookTree.HitTest(x, y)) clicked_key_ = hit->Key();
        if (clicked_key_.empty()) return;
        ui::Nodes& nodes = window_->kBookTree.Nodes();
        if (!nodes.Exists(clicked_key_)) return;
        switch (key_type(clicked_key_)) {
        case 1: {
            int32_t i = books_.Get_NodeKeyIndex(clicked_key_);
            // Up needs a book above and down a book below: of three books, the first can only go
            // down and the third only up. A single book has both items disabled.
            window_->popBU.SetEnabled(i > 1);
            window_->popBD.SetEnabled(i < books_.Get_Books());
            window_->PopupMenu(window_->popB);
            skip_click_ = true;
            break;
        }
        case 2:
            window_->PopupMenu(window_->popC);
            skip_click_ = true;
            break;
        default:
            break;
        }
    });
}

void covbtree::popBF_Click() {
    frame::Traced(kObject, "popBF_Click", [&] {
        change_booktree_font();
        skip_click_ = true;
    });
}

void covbtree::popCF_Click() {
    frame::Traced(kObject, "popCF_Click", [&] {
        change_booktree_font();
        skip_click_ = true;
    });
}

// Both popup menus end here, since books and chapters are nodes of one tree control.
void covbtree::change_booktree_font() {
    window_->ChangeFont(window_->kBookTree, "BookTree");
}

// A chapter node counts as its book, so titles and files can be asked for with either kind of node
// current. 0 means no book.
int32_t covbtree::selected_entry() const {
    if (clicked_key_.empty() || books_.Get_Books() == 0) return 0;
    return books_.Get_NodeKeyIndex(book_part(clicked_key_));
}

std::string covbtree::Get_SelectedBookTitle() const {
    return books_.Get_Title(selected_entry());
}

std::string covbtree::Get_SelectedBookFile() const {
    return books_.Get_FullName(selected_entry());
}

// The pointer is borrowed: closing the book or rebuilding the tree destroys the object.
library::covb1* covbtree::Get_SelectedOVBFile() const {
    int32_t i = selected_entry();
    if (i < 1 || size_t(i) >= book_objects_.size()) return nullptr;
    return book_objects_[size_t(i)].get();
}

void covbtree::SaveBooks() {
    frame::Traced(kObject, "SaveBooks", [&] {
        // The path as the file system spells it: Linux file names are case-sensitive.
        std::string file = BGenUtil::Trim(Get_SelectedBookFile());
        // Written even when empty, which makes RestartBook stop at its first test and not return
        // to an older book.
        BGenUtil::IniWrite("Restart", "LastFile", file);
        if (file.empty()) return;
        if (std::time_t t = FileModified(file))
            BGenUtil::IniWrite("Restart", "FileDate", date_text(t));
        std::string ck = chapter_part(clicked_key_);
        if (!ck.empty()) {
            BGenUtil::IniWrite("Restart", "LastChapterKey", ck);
            BGenUtil::IniWrite("Restart", "LastGameRow", window_->kGameList.Row());
            BGenUtil::IniWrite("Restart", "LastGameMove", window_->Get_LastWBMove());
        } else {
            // With a book node current, chapter, row and move are blanked so that values of an
            // earlier session are not mixed with this book.
            BGenUtil::IniWrite("Restart", "LastChapterKey", "");
            BGenUtil::IniWrite("Restart", "LastGameRow", int32_t(0));
            BGenUtil::IniWrite("Restart", "LastGameMove", "");
        }
    });
}

// Sets selection and current key together but opens nothing; callers follow it with
// kBookTree_Click. An unknown key changes neither.
bool covbtree::select_node(const std::string& key) {
    ui::Nodes& nodes = window_->kBookTree.Nodes();
    if (!nodes.Exists(key)) return false;
    nodes.Item(key).SetSelected(true);
    clicked_key_ = key;
    return true;
}

// Goes back step by step through book, chapter, game and move, and stops quietly at the first one
// that is missing, keeping what was reached.
void covbtree::RestartBook() {
    frame::Traced(kObject, "RestartBook", [&] {
        std::string file = BGenUtil::IniReadPath("Restart", "LastFile", "");
        if (file.empty() || !BGenUtil::FileExists(file)) return;
        std::time_t stored = date_value(BGenUtil::IniRead("Restart", "FileDate", "0"));
        // A file changed since the save may hold other chapters and games, so the stored keys and
        // rows are used only when the times are equal to the second.
        if (stored == 0 || FileModified(file) != stored) return;
        if (books_.Get_Books() == 0) return;
        int32_t entry = 0;
        for (int32_t i = 1; i <= books_.Get_Books() && entry == 0; ++i)
            if (BGenUtil::Trim(books_.Get_FullName(i)) == file) entry = i;
        if (entry == 0) return;
        std::string key = books_.Get_NodeKey(entry);
        if (!select_node(key)) return;
        std::string ck = BGenUtil::IniRead("Restart", "LastChapterKey", "");
        if (ck.empty()) {
            ui::DoEvents();
            return;
        }
        // The first click opens the book, which creates its chapter nodes. Only then can the
        // chapter be selected, and the second click lists its games.
        kBookTree_Click();
        if (select_node(key + ck)) kBookTree_Click();
        ui::DoEvents();
        double row = editor::ReadSingle("Restart", "LastGameRow", 0);
        ui::FlexGrid& grid = window_->kGameList;
        // With five grid rows, 1 to 4 pass. Written as a negated test, it also turns away a value
        // that is not a number.
        if (!(row > 0 && row < grid.Rows())) return;
        grid.SetRow(int32_t(row));
        frame_->kGameList_Click();
        std::string move = BGenUtil::IniRead("Restart", "LastGameMove", "");
        if (move.empty()) return;
        frame_->kLoadButton_Click();
        // A failed load puts the window back in mode 0, so the move is looked up only when a game
        // is really there.
        if (window_->Get_WindowMode() == 1) window_->kPgn.Get_Game()->SelectMainMove(move);
    });
}

} // namespace hoardex
