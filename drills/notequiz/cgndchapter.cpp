/*
 * Splits a chapter's index text into a title, a count and a table of games, and later cuts single
 * games out of the chapter's PGN text by offset and length. LoadChapter must come first, as it
 * sets the book, the row key and the table that PGNString relies on. PGNString opens the file by
 * the book's name for itself, so it does not depend on the library used for loading.
 */
#include "drills/notequiz/cgndchapter.h"

#include "drills/notequiz/cgndbook.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "library/covb1cgl.h"

#include <cctype>

namespace notequiz {
namespace {

constexpr const char* kObject = "cgndchapter";

[[noreturn]] void invalid_call() {
    kernel::Raise(5, kObject, "Invalid procedure call or argument");
}

[[noreturn]] void out_of_range() {
    kernel::Raise(9, kObject, "Subscript out of range");
}

} // namespace

std::string cgndchapter::ChapterKey(int32_t chapter) {
    // Padding first and keeping the last six digits: chapter 12 becomes "00000012", then "000012",
    // giving "CH000012".
    std::string digits = "000000" + std::to_string(chapter);
    return "CH" + digits.substr(digits.size() - 6);
}

std::string cgndchapter::Title(int32_t index) const {
    if (index < 1 || index > count_) out_of_range();
    return games_[size_t(index)].Title;
}

void cgndchapter::LoadChapter(cgndbook* book, int32_t chapter, library::covb1cgl& library) {
    book_ = book;
    row_ = ChapterKey(chapter);
    library.Let_Row(row_);
    library.Let_Col("Index");
    index_ = library.Get_DataString();
    strip_part_1();
    load_game_array();
}

// The index is a head and a game list parted by a NUL character, as in "[Openings] 2", NUL, "[Game
// A] 0 350 [Game B] 350 410". Without the NUL or an ordered bracket pair, error 5 is raised.
void cgndchapter::strip_part_1() {
    size_t nul = index_.find('\0');
    if (nul == std::string::npos) invalid_call();
    std::string head = index_.substr(0, nul);
    list_ = index_.substr(nul + 1);
    size_t open = head.find('['), close = head.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) invalid_call();
    title_ = head.substr(open + 1, close - open - 1);
    count_ = cgndbook::ReadNumber(TrimBlanks(head.substr(close + 1)));
}

void cgndchapter::load_game_array() {
    if (count_ < 1) out_of_range();
    games_.assign(size_t(count_) + 1, ChapterGame{});
    std::string rest = list_;
    // Each round consumes one entry from the front of rest. With "[Game A] 0 350 [Game B] 350 410"
    // the first round stores "Game A", 0 and 350 and leaves "[Game B] 350 410". A count larger
    // than the list ends in error 5 when no bracket is found.
    for (int32_t n = 1; n <= count_; ++n) {
        size_t open = rest.find('['), close = rest.find(']');
        if (open == std::string::npos || close == std::string::npos || close < open) invalid_call();
        ChapterGame& g = games_[size_t(n)];
        g.Title = rest.substr(open + 1, close - open - 1);
        rest = TrimBlanks(rest.substr(close + 1));
        size_t blank = rest.find(' ');
        if (blank == std::string::npos) invalid_call();
        g.Offset = cgndbook::ReadNumber(rest.substr(0, blank));
        rest = TrimBlanks(rest.substr(blank + 1));
        blank = rest.find(' ');
        g.Length = cgndbook::ReadNumber(blank == std::string::npos ? rest : rest.substr(0, blank));
        // The last length may end the text without a blank after it.
        if (blank != std::string::npos)
            rest = TrimBlanks(rest.substr(blank + 1));
        else
            rest.clear();
    }
}

int32_t cgndchapter::title_index(const Key& key) const {
    if (const auto* text = std::get_if<std::string>(&key)) {
        // Titles match regardless of case and outer blanks; with duplicates the lowest number
        // wins.
        std::string wanted = kernel::vb::UCase(TrimBlanks(*text));
        for (int32_t n = 1; n <= count_; ++n)
            if (kernel::vb::UCase(TrimBlanks(games_[size_t(n)].Title)) == wanted) return n;
        return 0;
    }
    // A number is returned unchecked, so callers must test the range themselves, as PGNString
    // does.
    return std::get<int32_t>(key);
}

std::string cgndchapter::PGNString(const Key& key) const {
    return frame::TracedValue(Globals::TraceOn, kObject, "PGNString", [&]() -> std::string {
        // The link is null before LoadChapter and after the book has called FreeObjects.
        if (!book_) kernel::Raise(91, kObject, "Object variable or With block variable not set");
        library::covb1cgl library;
        library.OpenCGL(book_->CGLFileName(), "", true);
        library.Let_Row(row_);
        library.Let_Col("PGN");
        std::string text = library.Get_DataString();
        library.CloseCGL();
        int32_t n = title_index(key);
        if (n < 1 || n > count_) out_of_range();
        const ChapterGame& g = games_[size_t(n)];
        if (g.Offset < 0 || g.Length < 0) invalid_call();
        // Offsets count from 0. One at or past the end gives an empty text, which also keeps
        // substr from throwing; a length running past the end is cut to what is left.
        if (size_t(g.Offset) >= text.size()) return {};
        return TrimBlanks(text.substr(size_t(g.Offset), size_t(g.Length)));
    });
}

} // namespace notequiz
