// The book file: loading and saving a whole book, and a new book.
#include "common/bgenutil.h"
#include "kernel/file_replace.h"
#include "kernel/vbruntime.h"
#include "library/covb1.h"
#include "library/covb1cgl.h"
#include "library/librarytrace.h"
#include "library/msrimage.h"
#include "pgn/pgnevents.h"
#include "stores/gamestore/gamestore.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace library {
namespace {

constexpr const char* kObject = "covb1";
constexpr const char* kBookKey = "B0000001";

std::string four_digits(int32_t n) {
    std::string s = "0000" + std::to_string(n);
    return s.substr(s.size() - 4);
}

// 1 read-only (no one, or not this process, may write it), 16 a folder; -1 no such file.
int32_t file_attribute(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
    int32_t attribute = S_ISDIR(st.st_mode) ? 16 : 0;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
        attribute |= 1;
    return attribute;
}

// What a load reads before anything of the book in memory changes.
struct LoadedBook {
    std::string bookRow, iniText, remarks;
    int32_t chapters = 0;
    std::vector<std::string> titles, images;
    std::vector<int32_t> unread; // chapters whose records are there but do not read
    bool utf8 = true;            // every chapter's games are UTF-8
    bool salvaged = false;       // the library did not open whole
    bool infoLost = false;       // the title and copyright text did not read
    bool remarksLost = false;
    bool foreign = false; // a library of another format
    bool isBook = false;  // the library says it holds a book (its format, or a book row)
};

// "chapter 2 "Middle"", "chapters 2 "A" and 3 "B"", "chapters 1 "A", 2 "B" and 4 "C"".
std::string chapters_named(const std::vector<int32_t>& chapters,
                           const std::vector<std::string>& titles) {
    std::string text = chapters.size() == 1 ? "chapter " : "chapters ";
    for (size_t k = 0; k < chapters.size(); ++k) {
        if (k > 0) text += k + 1 == chapters.size() ? " and " : ", ";
        text += std::to_string(chapters[k]) + " \"" + titles[size_t(chapters[k] - 1)] + "\"";
    }
    return text;
}

// The text of a record's segment 1; false when the record does not read.
bool segment_text(const std::string& image, std::string& text) {
    try {
        text = ImageSegment(image, 1);
        return true;
    } catch (...) {
        text.clear();
        return false;
    }
}

// The chapter count of a book row's settings (only 0 to 9999 is taken), or -1.
int32_t chapter_count(const std::string& iniText, std::string& count) {
    count = BGenUtil::IniReadText("Chapters", "Chapters", 0, iniText);
    bool digits = !count.empty() && count.size() <= 9 &&
                  count.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stol(count) > covb1::kMaxChapters) return -1;
    return static_cast<int32_t>(std::stol(count));
}

// Where the book's records are: under their keys, or, in a library whose index is lost, by
// their order in the file (the book row, the remarks, then the chapters with games, one
// after the other, as a save writes them).
struct RecordPlaces {
    bool keyed = true;
    std::string bookRow, remarks; // row names; empty when not found
    std::vector<std::string> chapters;
    std::string column = "Data";
};

// The places of the records of a library whose index is lost; false when no book row reads.
bool places_by_order(covb1cgl& storage, RecordPlaces& places) {
    places.keyed = false;
    places.column.clear();
    const std::vector<covb1cgl::Cell> cells = storage.Cells();
    auto offset = [&](size_t i) { return std::atoll(cells[i].Key.c_str() + 1); };
    auto follows = [&](size_t i) {
        return i > 0 && i < cells.size() && offset(i - 1) + cells[i - 1].Length == offset(i);
    };
    storage.Let_Col("");
    size_t book = cells.size();
    for (size_t i = 0; i < cells.size() && book == cells.size(); ++i) {
        storage.Let_Row(cells[i].Key);
        std::string text, count;
        if (segment_text(storage.Get_MsrString(), text) &&
            text.find("[Chapters]") != std::string::npos &&
            chapter_count(BGenUtil::Trim(text), count) >= 0)
            book = i;
    }
    if (book == cells.size()) return false;
    places.bookRow = cells[book].Key;
    if (!follows(book + 1)) return true;
    places.remarks = cells[book + 1].Key;
    for (size_t i = book + 2; follows(i); ++i)
        places.chapters.push_back(cells[i].Key);
    return true;
}

// The cell image of a row of the book; lost when a record is there but does not read.
std::string record(covb1cgl& storage, const std::string& row, bool& lost) {
    lost = false;
    if (row.empty()) return {};
    storage.Let_Row(row);
    std::string image = storage.Get_MsrString();
    // No cell is a record left empty; a cell that does not read is lost.
    if (image.empty() && storage.Get_LastStatus() != 0 && storage.Get_LastStatus() != CGLA_NO_CELL)
        lost = true;
    return image;
}

// Reads the book's records into in: kLoaded, or the result and its text in error.
int32_t read_book(covb1cgl& storage, const std::string& path, bool readOnly, LoadedBook& in,
                  std::string& error) {
    auto fail = [&](int32_t result, const std::string& why) {
        error = why;
        return result;
    };
    int32_t status = storage.OpenCGL(path, "", readOnly);
    // An empty file is there: it is no book.
    struct stat st {};
    if (status == CGLA_NO_FILE && ::stat(path.c_str(), &st) == 0 && st.st_size == 0)
        return fail(covb1::kNotFound, "The file " + path + " is empty: it holds no book.");
    if (status == CGLA_NO_FILE)
        return fail(covb1::kNotFound, "The book " + path + " does not exist.");
    // A library that does not open whole is opened with what still reads of it.
    if ((status == CGLA_NOT_LIBRARY || status == covb1cgl::kDamagedInfoBlock) &&
        storage.SalvageCGL(path, "") == 0) {
        status = 0;
        in.salvaged = true;
        in.infoLost = storage.Get_InfoLost();
    }
    if (status == covb1cgl::kDamagedInfoBlock)
        return fail(covb1::kNotABook,
                    "The book " + path + " is damaged: its title and copyright do not read.");
    if (status != 0)
        return fail(covb1::kNotABook, "The file " + path + " cannot be opened as a book (status " +
                                          std::to_string(status) + ").");
    // A lost info block leaves the format unknown: the book row tells then.
    in.isBook = covb1::is_ovb1file(storage);
    in.foreign = !in.infoLost && !in.isBook;
    if (in.foreign) return fail(covb1::kNotABook, "The file " + path + " is no ovb book.");

    const std::string noTable = "The book " + path +
                                " is damaged: its table of chapters could not be read, so none "
                                "of it can be opened.";
    RecordPlaces places;
    if ((storage.Get_Salvage().lost & CGLA_LOST_INDEX) != 0) {
        if (!places_by_order(storage, places)) return fail(covb1::kNotABook, noTable);
    } else {
        places.bookRow = "Book";
        places.remarks = "Remarks";
    }
    storage.Let_Col(places.column);
    bool lost = false;
    in.bookRow = record(storage, places.bookRow, lost);
    in.isBook = in.isBook || lost || !in.bookRow.empty();
    if (in.bookRow.empty()) return fail(covb1::kNotABook, "The book " + path + " has no book row.");
    if (lost || !segment_text(in.bookRow, in.iniText)) return fail(covb1::kNotABook, noTable);
    in.iniText = BGenUtil::Trim(in.iniText);
    std::string remarks;
    in.remarksLost = !segment_text(record(storage, places.remarks, lost), remarks) || lost ||
                     (!places.keyed && places.remarks.empty());
    in.remarks = BGenUtil::Trim(remarks);
    std::string count;
    in.chapters = chapter_count(in.iniText, count);
    if (in.chapters < 0)
        return fail(covb1::kNotABook,
                    "The book " + path + " gives " + count + " chapters; a book holds 0 to 9999.");
    // By order, the records found are the chapters only when every chapter has a record (a
    // book saved before empty chapters got one has none for them): the header's count of
    // cells says so, or, without it, as many records as chapters follow.
    const int32_t stated = storage.Get_Salvage().stated_cells;
    const auto found = static_cast<int32_t>(places.chapters.size());
    const bool ordered =
        places.keyed || (stated >= 0 ? stated == in.chapters + 2 : found == in.chapters);
    for (int32_t i = 1; i <= in.chapters; ++i) {
        in.titles.push_back(
            BGenUtil::IniReadText("Chapters", "Title" + four_digits(i), "[No title]", in.iniText));
        std::string row = places.keyed            ? "Chap" + four_digits(i)
                          : ordered && i <= found ? places.chapters[size_t(i - 1)]
                                                  : "";
        std::string image = record(storage, row, lost);
        std::string games;
        if (!image.empty() && !segment_text(image, games)) {
            lost = true;
            image.clear();
        }
        // A chapter without games is held without a record.
        if (games.empty()) image.clear();
        if (lost || (!places.keyed && row.empty())) in.unread.push_back(i);
        if (!kernel::IsUtf8(games)) in.utf8 = false;
        in.images.push_back(std::move(image));
    }
    return covb1::kLoaded;
}

} // namespace

bool covb1::is_ovb1file(const covb1cgl& storage) {
    return storage.Get_CGLFormat() == "OVB1";
}

bool covb1::is_library_file(const std::string& path) {
    return covb1cgl::IsLibraryFile(path);
}

void covb1::NewBook() {
    Traced(kObject, "NewBook", [&] {
        bookFile_.clear();
        read_.Forget();
        bookTitle_ = "[New Book]";
        copyright_.clear();
        fileRemarks_.clear();
        damageText_.clear();
        unread_.clear();
        encoding_ = kernel::Encoding::Utf8;
        fresh_holders();
        book_->Let_Title(bookTitle_);
        table_.assign(1, ChapterEntry{"[New Book]", kBookKey, {}});
    });
}

int32_t covb1::LoadBook(const std::string& path, bool readOnly) {
    return TracedOr(kObject, "LoadBook", int32_t{kNotABook}, [&]() -> int32_t {
        errorText_.clear();
        damaged_ = false;
        auto fail = [&](int32_t result, const std::string& why) {
            errorText_ = why;
            return result;
        };
        int32_t attribute = file_attribute(path);
        if (attribute < 0) {
            fileAttribute_ = 0;
            return fail(kNotFound, "The book " + path + " does not exist.");
        }
        fileAttribute_ = attribute;
        readOnly_ = (attribute & 1) != 0 || readOnly;
        covb1cgl storage;
        LoadedBook in;
        // Taken before the read, so that a change while it runs is noticed too.
        kernel::ReadFile read;
        read.Take(path);
        // A record that does not read raises an error of the record client: the book is
        // damaged then, which is a result, not an error.
        try {
            int32_t read = read_book(storage, path, readOnly_, in, errorText_);
            if (read != kLoaded) {
                damaged_ = read == kNotABook && in.isBook;
                return read;
            }
        } catch (const std::exception& e) {
            damaged_ = in.isBook;
            return fail(kNotABook, "The book " + path + " is damaged: " + e.what());
        }
        fileName_ = path;
        bookFile_ = path;
        read_ = read;
        unread_ = in.unread;
        damageText_.clear();
        std::string lost;
        auto add = [&](const std::string& part) { lost += (lost.empty() ? "" : "; ") + part; };
        if (in.infoLost) add("its title and copyright text could not be read");
        if (in.remarksLost) add("its remarks could not be read");
        if (!unread_.empty())
            add("the games of " + chapters_named(unread_, in.titles) + " could not be read");
        if (!lost.empty())
            damageText_ = "The book " + path + " is damaged: " + lost +
                          ". The rest of the book reads; it opens read-only.";
        else if (in.salvaged)
            damageText_ = "The book " + path +
                          " is damaged: the header or the index of its file could not be read, "
                          "but all of the book reads; it opens read-only.";
        // A save would put what is lost in the file as empty.
        if (!damageText_.empty()) readOnly_ = true;
        copyright_ = storage.Get_Copyright();
        bookTitle_ = storage.Get_BookTitle();
        bool utf8 = in.utf8 && kernel::IsUtf8(in.iniText) && kernel::IsUtf8(in.remarks) &&
                    kernel::IsUtf8(copyright_) && kernel::IsUtf8(bookTitle_);
        encoding_ = utf8 ? kernel::Encoding::Utf8 : kernel::Encoding::Ansi;
        fresh_holders();
        book_->Let_Copyright(copyright_);
        book_->Let_Title(bookTitle_);
        fileRemarks_ = in.remarks;
        file_->Let_Remarks(in.remarks);
        book_->LoadIniProperties(in.iniText);
        file_->LoadIniProperties(in.iniText);
        publisher_->LoadIniProperties(in.iniText);
        table_.assign(1, ChapterEntry{storage.Get_BookTitle(), kBookKey, in.bookRow});
        for (int32_t i = 1; i <= in.chapters; ++i)
            table_.push_back({in.titles[size_t(i - 1)], new_node_key(), in.images[size_t(i - 1)]});
        return kLoaded;
    });
}

void covb1::book_row_to_msr() {
    Traced(kObject, "book_row_to_msr", [&] {
        std::string ini;
        if (book_) book_->SaveIniProperties(ini);
        if (file_) file_->SaveIniProperties(ini);
        if (publisher_) publisher_->SaveIniProperties(ini);
        BGenUtil::IniWriteText("Chapters", "Chapters", Get_Chapters(), ini);
        for (int32_t i = 1; i <= Get_Chapters(); ++i)
            BGenUtil::IniWriteText("Chapters", "Title" + four_digits(i), table_[size_t(i)].Title,
                                   ini);
        // The holders' texts come from their windows; a refused character is said and
        // the text kept as it was.
        kernel::EnterText(ini, encoding_);
        table_[0].Data = MakeCglImage(ini + std::string(2000, ' '), true);
    });
}

int32_t covb1::SaveBook(const std::string& path) {
    return TracedOr(kObject, "SaveBook", int32_t{CGLA_CANNOT_OPEN},
                    [&] { return save(path, "Book", fileRemarks_); });
}

int32_t covb1::SaveBookFromRLV(const std::string& path) {
    return TracedOr(kObject, "SaveBookFromRLV", int32_t{CGLA_CANNOT_OPEN}, [&] {
        return save(path, "BOOK", file_ ? file_->Get_Remarks() : fileRemarks_);
    });
}

int32_t covb1::save(const std::string& path, const std::string& bookRow,
                    const std::string& remarks) {
    errorText_.clear();
    std::string target = BGenUtil::Trim(path);
    if (target.empty()) target = bookFile_;
    if (target.empty()) {
        errorText_ = "The book has no file name to be saved to.";
        return kNoFileName;
    }
    if (read_.ChangedBy(target)) {
        errorText_ = kernel::ChangedOnDiskReason(target);
        return kChangedOnDisk;
    }
    bookFile_ = target;
    if (Get_Chapters() > kMaxChapters) {
        errorText_ = "A book holds at most 9999 chapters; this one has " +
                     std::to_string(Get_Chapters()) + ". It was not saved.";
        return kTooManyChapters;
    }
    book_row_to_msr();
    covb1cgl storage;
    storage.Let_Compress(true);
    storage.Let_BookTitle(bookTitle_);
    storage.Let_CGLFormat("OVB1");
    storage.Let_Copyright(copyright_);
    int32_t status = storage.CreateCGL(target, "");
    if (status == 0) status = storage.AddColumn("Data");
    auto failed = [&](int32_t code) {
        storage.AbandonCGL();
        std::string refused = kernel::RefusedLinkReason(target);
        if (!refused.empty())
            errorText_ = "The book " + target + " was not saved: " + refused;
        else if (code == CGLA_FILE_EXISTS)
            errorText_ = "The book " + target + " is read-only and was not saved.";
        else if (code == covb1cgl::kInfoBlockTooLarge)
            errorText_ = "The book's title and copyright text are too long to be stored (they "
                         "must stay under 2048 bytes). The book was not saved.";
        else if (storage.Get_FailedErrno() != 0 &&
                 (code == CGLA_CANNOT_OPEN || code == covb1cgl::kNotReplaced))
            // A full disk, a folder that may not be written...: the system's reason.
            errorText_ = "The book " + target +
                         " could not be saved: " + std::strerror(storage.Get_FailedErrno()) +
                         ". The file on disk was not changed.";
        else
            errorText_ = "The book " + target + " could not be saved (status " +
                         std::to_string(code) + "). The file on disk was not changed.";
        return code;
    };
    if (status != 0) return failed(status);
    storage.Let_Col("Data");
    storage.Let_Row(bookRow);
    storage.Let_MsrString(table_[0].Data);
    storage.Let_Row("Remarks");
    storage.Let_DataString(remarks + std::string(500, ' '));
    // Every chapter has a record, one without games an empty one: a damaged book whose
    // index is lost then finds its chapters by their order alone.
    const std::string noGames = MakeCglImage("", true);
    for (int32_t i = 1; i <= Get_Chapters() && !storage.Get_WriteFailed(); ++i) {
        storage.Let_Row("CHAP" + four_digits(i));
        const std::string& data = table_[size_t(i)].Data;
        storage.Let_MsrString(data.empty() ? noGames : data);
        pgn::DoEvents();
    }
    if (storage.Get_WriteFailed()) return failed(storage.Get_LastStatus());
    storage.CloseCGL();
    if (storage.Get_CloseStatus() != 0) return failed(storage.Get_CloseStatus());
    read_.Take(target);
    return int32_t{kSaved};
}

bool covb1::Get_ChangedOnDisk(const std::string& path) const {
    std::string target = BGenUtil::Trim(path);
    return read_.ChangedBy(target.empty() ? bookFile_ : target);
}

} // namespace library
