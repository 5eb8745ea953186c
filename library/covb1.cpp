/*
 * Holds a book as a table of entries, with the book itself at index 0 and its chapters from 1 on,
 * together with the book's texts and three shared holder objects. An entry is addressed by node
 * key or by index; a key is first turned into an index by ChapterIndex. Indexes shift when
 * chapters are added, deleted or swapped, while a key stays with its chapter. Text is trimmed and
 * must pass EnterText before it is stored.
 */
#include "library/covb1.h"

#include "common/bgenutil.h"
#include "kernel/textcode.h"
#include "library/librarytrace.h"
#include "library/msrimage.h"

#include <algorithm>
#include <utility>

namespace library {
namespace {
constexpr const char* kObject = "covb1";
}

// The table starts with the book entry, because the index overloads fall back on entry 0 and read
// it without a test.
covb1::covb1() : table_(1) {
    fresh_holders();
}

void covb1::fresh_holders() {
    book_ = std::make_shared<fvxx1book>();
    file_ = std::make_shared<fvxx1file>();
    publisher_ = std::make_shared<fvxx1pub>();
}

void covb1::enter(std::string& field, const std::string& text) const {
    std::string t = BGenUtil::Trim(text);
    // A text that EnterText refuses leaves the field with its earlier content.
    if (kernel::EnterText(t, encoding_)) field = std::move(t);
}

void covb1::Let_Copyright(const std::string& text) {
    enter(copyright_, text);
}

void covb1::Let_FileRemarks(const std::string& text) {
    enter(fileRemarks_, text);
}

void covb1::Let_BookTitle(const std::string& title) {
    enter(bookTitle_, title);
    // The book's information shows the title it will be saved under.
    book_->Let_Title(bookTitle_);
}

// One blank book entry remains in the table. The key counter is not set back, so chapters added
// later do not get the keys of cleared ones.
void covb1::Clear() {
    Traced(kObject, "Clear", [&] {
        bookFile_.clear();
        read_.Forget();
        damageText_.clear();
        unread_.clear();
        table_.assign(1, ChapterEntry{});
    });
}

void covb1::FreeObjects() {
    Traced(kObject, "FreeObjects", [&] {
        // Each holder is told to free its objects before this reference is dropped, as others may
        // share it. The tests for null allow a second call.
        if (book_) book_->FreeObjects();
        book_.reset();
        if (file_) file_->FreeObjects();
        file_.reset();
        if (publisher_) publisher_->FreeObjects();
        publisher_.reset();
        table_.assign(1, ChapterEntry{});
    });
}

// The result has three cases: 0 for an empty key, which means the book, -1 for an unknown key, and
// otherwise the index. Callers must test for -1 before they use it.
int32_t covb1::ChapterIndex(const std::string& entry) const {
    if (entry.empty()) return 0;
    for (size_t i = 0; i < table_.size(); ++i)
        if (table_[i].NodeKey == entry) return static_cast<int32_t>(i);
    return -1;
}

int32_t covb1::ChapterIndex(int32_t entry) const {
    // Unlike the key overload this never gives -1: a number out of range means the book entry.
    return entry >= 1 && entry <= Get_Chapters() ? entry : 0;
}

std::string covb1::new_node_key() {
    ++keyCounter_;
    std::string digits = "0000000" + std::to_string(keyCounter_);
    // The last seven digits are kept: counter 12 gives 000000012, cut to 0000012, and so the key
    // C0000012.
    return "C" + digits.substr(digits.size() - 7);
}

std::string covb1::AddChapter(const std::string& after) {
    // A text that is no key puts the chapter first, as the book's key does.
    return AddChapter(std::max(ChapterIndex(after), 0));
}

std::string covb1::AddChapter(int32_t after) {
    return Traced(kObject, "AddChapter", [&] {
        int32_t a = ChapterIndex(after);
        std::string key = new_node_key();
        // The new entry goes directly behind a, so 0 makes it the first chapter. Chapters behind
        // it move up by one index but keep their keys.
        table_.insert(table_.begin() + (a + 1), ChapterEntry{"[New Chapter]", key, {}});
        return key;
    });
}

void covb1::DeleteChapter(const std::string& chapter) {
    // Both the book entry and an unknown key are turned into -1, which the index overload ignores.
    DeleteChapter(ChapterIndex(chapter) > 0 ? ChapterIndex(chapter) : -1);
}

void covb1::DeleteChapter(int32_t chapter) {
    Traced(kObject, "DeleteChapter", [&] {
        // A designation that is no chapter (the book entry, no entry) removes nothing.
        if (chapter < 1 || chapter > Get_Chapters()) return;
        table_.erase(table_.begin() + chapter);
    });
}

void covb1::ProtoSub(const std::string& first, const std::string& second) {
    int32_t i = ChapterIndex(first), j = ChapterIndex(second);
    if (i < 1 || j < 1) return;
    ProtoSub(i, j);
}

void covb1::ProtoSub(int32_t first, int32_t second) {
    Traced(kObject, "ProtoSub", [&] {
        int32_t i = ChapterIndex(first), j = ChapterIndex(second);
        if (i < 1 || j < 1) return; // the book entry stays at index 0
        // Whole entries change places, so title, key and games move together and a key still finds
        // the same chapter.
        std::swap(table_[size_t(i)], table_[size_t(j)]);
    });
}

std::string covb1::Get_NodeKey(const std::string& entry) const {
    int32_t i = ChapterIndex(entry);
    return i < 0 ? std::string() : table_[size_t(i)].NodeKey;
}

std::string covb1::Get_NodeKey(int32_t entry) const {
    return table_[size_t(ChapterIndex(entry))].NodeKey;
}

std::string covb1::Get_ChapterTitle(const std::string& entry) const {
    int32_t i = ChapterIndex(entry);
    return i < 0 ? std::string() : table_[size_t(i)].Title;
}

std::string covb1::Get_ChapterTitle(int32_t entry) const {
    return table_[size_t(ChapterIndex(entry))].Title;
}

void covb1::Let_ChapterTitle(const std::string& entry, const std::string& title) {
    int32_t i = ChapterIndex(entry);
    // An unknown key has to stop here: passed on as -1, it would be taken for the book entry and
    // rename that.
    if (i >= 0) Let_ChapterTitle(i, title);
}

void covb1::Let_ChapterTitle(int32_t entry, const std::string& title) {
    Traced(kObject, "Let_ChapterTitle", [&] {
        std::string t = BGenUtil::Trim(title);
        if (!kernel::EnterText(t, encoding_)) return;
        ChapterEntry& e = table_[size_t(ChapterIndex(entry))];
        // The comparison uses the trimmed and entered text, so a title that differs only in outer
        // blanks does not mark the book as changed.
        if (t == e.Title) return;
        e.Title = t;
        changed_ = true;
    });
}

std::string covb1::table_data(int32_t index) const {
    // Index 0 and -1 both give empty text, so the getters can pass on what ChapterIndex returns.
    // For a chapter, the text is segment 1 of the stored image.
    return index >= 1 ? ImageSegment(table_[size_t(index)].Data, 1) : std::string();
}

std::string covb1::Get_ChapterGamesBuffer(const std::string& chapter) const {
    return Traced(kObject, "Get_ChapterGamesBuffer",
                  [&] { return table_data(ChapterIndex(chapter)); });
}

std::string covb1::Get_ChapterGamesBuffer(int32_t chapter) const {
    return Traced(kObject, "Get_ChapterGamesBuffer",
                  [&] { return table_data(ChapterIndex(chapter)); });
}

void covb1::Let_ChapterGamesBuffer(const std::string& chapter, const std::string& text) {
    int32_t i = ChapterIndex(chapter);
    if (i >= 1) Let_ChapterGamesBuffer(i, text);
}

void covb1::Let_ChapterGamesBuffer(int32_t chapter, const std::string& text) {
    Traced(kObject, "Let_ChapterGamesBuffer", [&] {
        int32_t i = ChapterIndex(chapter);
        // The book entry holds no games, so a number out of range, which ChapterIndex turns into
        // 0, stores nothing.
        if (i < 1) return;
        std::string t = BGenUtil::Trim(text);
        if (!kernel::EnterText(t, encoding_)) return;
        // Empty text clears the data instead of storing an image of nothing.
        table_[size_t(i)].Data = t.empty() ? std::string() : MakeCglImage(t, true);
    });
}

} // namespace library
