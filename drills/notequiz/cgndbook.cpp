/*
 * Loads the book head from row "BOOK" and then has each chapter read its own row through the same
 * open library. LoadBook uses a local library that is gone on return, while OpenBook keeps one in
 * open_ until CloseBook. Chapters point back to the book for its file name, so that link is cut
 * before they are destroyed.
 */
#include "drills/notequiz/cgndbook.h"

#include "drills/notequiz/cgndchapter.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "library/covb1cgl.h"

#include <climits>

namespace notequiz {
namespace {
constexpr const char* kObject = "cgndbook";
}

std::string TrimBlanks(const std::string& text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// Reading stops at the first character that is not a digit, so "12 x" gives 12 and "-7" gives -7.
// The limit is tested after each digit, which keeps the 64-bit value from overflowing and lets the
// signed result fit in 32 bits.
int32_t cgndbook::ReadNumber(const std::string& text) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT32_MAX) return 0; // beyond 32 bits: no number
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// Constructor and destructor are defined here because the unique_ptr members need the complete
// chapter and library types, which the header only declares.
cgndbook::cgndbook() = default;

cgndbook::~cgndbook() {
    for (auto& c : chapters_)
        if (c) c->FreeObjects();
}

cgndchapter& cgndbook::Chapters(int32_t index) const {
    // The size test matters after CloseBook, which shrinks the vector to one slot but leaves
    // count_ unchanged.
    if (index < 1 || index > count_ || size_t(index) >= chapters_.size() ||
        !chapters_[size_t(index)])
        kernel::Raise(9, kObject, "Subscript out of range");
    return *chapters_[size_t(index)];
}

void cgndbook::read_head(library::covb1cgl& library) {
    library.Let_Row("BOOK");
    library.Let_Col("Index");
    std::string head = TrimBlanks(library.Get_DataString());
    size_t open = head.find('[');
    // A head without a bracket pair loads no chapters and raises no error. A head "[Basics] 12"
    // gives the title "Basics" and 12 chapters.
    if (open == std::string::npos) return;
    size_t close = head.find(']', open + 1);
    if (close == std::string::npos) return;
    title_ = head.substr(open + 1, close - open - 1);
    count_ = ReadNumber(TrimBlanks(head.substr(close + 1)));
    load_chapters(library);
}

void cgndbook::LoadBookUnreported(const std::string& path) {
    library::covb1cgl library;
    file_ = TrimBlanks(path);
    library.OpenCGL(file_, "", true);
    read_head(library); // the library closes when it goes
}

void cgndbook::LoadBook(const std::string& path) {
    frame::Traced(kObject, "LoadBook", [&] { LoadBookUnreported(path); });
}

void cgndbook::OpenBook(const std::string& path) {
    frame::Traced(kObject, "OpenBook", [&] {
        // A library still open from an earlier OpenBook is closed before it is replaced.
        if (open_) open_->CloseCGL();
        open_ = std::make_unique<library::covb1cgl>();
        file_ = TrimBlanks(path);
        open_->OpenCGL(file_, "", true);
        open_->Let_Row("ACOPYRIGHT");
        open_->Let_Col("Index");
        copyright_ = open_->Get_DataString();
        read_head(*open_);
    });
}

void cgndbook::load_chapters(library::covb1cgl& library) {
    if (count_ < 1) kernel::Raise(9, kObject, "Subscript out of range");
    chapters_.clear();
    // Slot 0 stays empty so that chapter numbers index the vector directly: 3 chapters need 4
    // slots.
    chapters_.resize(size_t(count_) + 1);
    for (int32_t n = 1; n <= count_; ++n) {
        chapters_[size_t(n)] = std::make_unique<cgndchapter>();
        chapters_[size_t(n)]->LoadChapter(this, n, library);
    }
}

void cgndbook::CloseBook() {
    frame::Traced(kObject, "CloseBook", [&] {
        for (auto& c : chapters_)
            if (c) c->FreeObjects();
        chapters_.clear();
        chapters_.resize(1);
        if (open_) {
            open_->CloseCGL();
            open_.reset();
        }
    });
}

} // namespace notequiz
