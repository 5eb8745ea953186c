/*
 * Keeps the list of books found in a folder, in an order the caller can supply and change. Loading
 * reads each file, keeps those that open as books and sorts them; moving a book rearranges the
 * same list. Slot 0 is a placeholder, so books count from 1 and a key's number equals its
 * position. Both loading and moving therefore end by renumbering the keys.
 */
#include "programs/hoardex/covbini.h"

#include "common/bgenutil.h"
#include "library/covb1.h"
#include "ui/filelistbox.h"
#include "ui/form.h"

#include <sys/stat.h>

#include <algorithm>

namespace hoardex {

// Returns 0 when the file can't be read, the same value Get_FileDateTime gives for an invalid
// index.
std::time_t FileModified(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mtime;
}

// Pads to seven digits by keeping the last seven characters: 12 becomes "000000012", then
// "B0000012". Keys stay distinct up to 9,999,999.
std::string covbini::MakeNodeKey(int32_t index) {
    std::string digits = "0000000" + std::to_string(index);
    return "B" + digits.substr(digits.size() - 7);
}

void covbini::LoadBookList(const std::string& folder, const std::vector<std::string>& order) {
    // The folder as the suite's file list shows it: no hidden files, in name order.
    ui::Form lister("fovbini");
    ui::FileListBox files(lister, "kBookList");
    files.SetPattern("*.*");
    files.SetPath(folder);
    // Recreates the placeholder and drops all earlier entries, so BookOpen marks don't survive a
    // reload.
    entries_.assign(1, Entry{});
    damaged_.clear();
    for (int32_t i = 0; i < files.ListCount(); ++i) {
        std::string name = files.List(i);
        std::string full = BGenUtil::PathJoin(folder, name);
        library::covb1 book;
        // Only read: the list never writes a book.
        if (book.LoadBook(full, true) == library::covb1::kLoaded) {
            Entry e;
            e.FileName = name;
            e.FullName = full;
            e.FileDateTime = FileModified(full);
            e.Title = book.Get_BookTitle();
            entries_.push_back(std::move(e));
        } else if (book.Get_Damaged()) {
            damaged_.push_back(book.Get_ErrorText());
        }
        // Runs for every outcome, and only after the title or error text has been fetched. A file
        // that neither loads nor counts as damaged leaves no trace.
        book.FreeObjects();
    }
    // A stable sort keeps the name order among the books the given order leaves out.
    auto rank = [&order](const Entry& e) {
        // A name missing from the order ranks as order.size(), behind all listed ones. With order
        // {c, a} and files a, b, c the ranks are 1, 2, 0, giving c, a, b.
        return size_t(std::find(order.begin(), order.end(), e.FileName) - order.begin());
    };
    std::stable_sort(entries_.begin() + 1, entries_.end(),
                     [&rank](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
    renumber();
}

// The target is the book's final position, so it needs no adjustment after the erase: moving 1 to
// 3 in A, B, C gives B, C, A. Keys fetched earlier may then name a different book.
void covbini::MoveBook(int32_t from, int32_t to) {
    if (!valid_index(from) || !valid_index(to) || from == to) return;
    Entry moved = std::move(entries_[size_t(from)]);
    entries_.erase(entries_.begin() + from);
    entries_.insert(entries_.begin() + to, std::move(moved));
    renumber();
}

// The result can be passed back to LoadBookList as its order to restore this arrangement.
std::vector<std::string> covbini::FileNames() const {
    std::vector<std::string> names;
    for (size_t i = 1; i < entries_.size(); ++i)
        names.push_back(entries_[i].FileName);
    return names;
}

void covbini::renumber() {
    for (size_t i = 1; i < entries_.size(); ++i)
        entries_[i].NodeKey = MakeNodeKey(int32_t(i));
}

// Ignores surrounding blanks and ASCII case, so " b0000002 " finds book 2 if it exists. 0 means
// not found, which is unambiguous because the search starts at 1.
int32_t covbini::Get_NodeKeyIndex(const std::string& key) const {
    std::string k = BGenUtil::Trim(key);
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    for (size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].NodeKey == k) return int32_t(i);
    return 0;
}

std::string covbini::Get_NodeKey(int32_t index) const {
    return valid_index(index) ? entries_[size_t(index)].NodeKey : "";
}

std::string covbini::Get_FileName(int32_t index) const {
    return valid_index(index) ? entries_[size_t(index)].FileName : "";
}

std::string covbini::Get_FullName(int32_t index) const {
    return valid_index(index) ? entries_[size_t(index)].FullName : "";
}

std::time_t covbini::Get_FileDateTime(int32_t index) const {
    return valid_index(index) ? entries_[size_t(index)].FileDateTime : 0;
}

std::string covbini::Get_Title(int32_t index) const {
    return valid_index(index) ? entries_[size_t(index)].Title : "";
}

bool covbini::Get_BookOpen(int32_t index) const {
    return valid_index(index) && entries_[size_t(index)].BookOpen;
}

void covbini::Let_BookOpen(int32_t index, bool open) {
    if (valid_index(index)) entries_[size_t(index)].BookOpen = open;
}

} // namespace hoardex
