// One ovb book in memory: its title, copyright text, remarks, read-only state, its three
// information holders and the chapter table. Entry 0 of the table is the book itself (key
// "B0000001" once the book is new or loaded); entries 1 to Get_Chapters are the chapters in
// book order, each with a title, a key ("C" and seven digits, issued once in the object's
// life) and its games as the image of one record.
//
// An entry is designated by a text (a key; "" is the book entry) or by a number (a chapter
// position; any number that is no chapter's position is the book entry).
//
// The book's texts are in one encoding: UTF-8 when every text of the file is valid UTF-8,
// else Windows-1252; a new book is UTF-8. A text set is put into that encoding (a
// character Windows-1252 lacks refuses it with a message).
//
// The book file is open only while LoadBook or SaveBook runs.
#pragma once

#include "kernel/file_stamp.h"
#include "kernel/textcode.h"
#include "library/fvxx1book.h"
#include "library/fvxx1file.h"
#include "library/fvxx1pub.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace library {

class ivxxcgl;
class covb1cgl;

struct ChapterEntry {
    std::string Title;
    std::string NodeKey;
    std::string Data; // record image; empty when the chapter holds no games
};

class covb1 {
public:
    // Results of LoadBook.
    enum : int32_t { kLoaded = 0, kNotFound = 1, kNotABook = 2 };
    // Results of SaveBook beyond the store's statuses.
    // kChangedOnDisk: not written, as another program wrote the book's file after it was
    // read here (AcceptDiskChange lets the next save replace it).
    enum : int32_t { kSaved = 0, kNoFileName = 1, kTooManyChapters = 92, kChangedOnDisk = 93 };
    static constexpr int32_t kMaxChapters = 9999;

    covb1();

    // The book's own holders (no copies); nullptr after FreeObjects until the next NewBook or
    // successful load.
    std::shared_ptr<fvxx1book> Get_Book() const { return book_; }
    std::shared_ptr<fvxx1file> Get_File() const { return file_; }
    std::shared_ptr<fvxx1pub> Get_Publisher() const { return publisher_; }
    const std::string& Get_FileName() const { return fileName_; }
    const std::string& Get_Copyright() const { return copyright_; }
    void Let_Copyright(const std::string& text);
    const std::string& Get_FileRemarks() const { return fileRemarks_; }
    void Let_FileRemarks(const std::string& text);
    int32_t Get_FileAttribute() const { return fileAttribute_; }
    bool Get_ReadOnly() const { return readOnly_; }
    bool Get_CanInsert() const { return !readOnly_; }
    bool Get_CanDelete() const { return !readOnly_; }
    bool Get_CanExtract() const { return !readOnly_; }
    // Empties the chapter table and forgets the file.
    void Clear();

    // Chapter table.
    void ProtoSub(const std::string& first, const std::string& second);
    void ProtoSub(int32_t first, int32_t second);
    std::string AddChapter(const std::string& after);
    std::string AddChapter(int32_t after);
    void DeleteChapter(const std::string& chapter);
    void DeleteChapter(int32_t chapter);
    std::string Get_NodeKey(const std::string& entry) const;
    std::string Get_NodeKey(int32_t entry) const;
    std::string Get_ChapterTitle(const std::string& entry) const;
    std::string Get_ChapterTitle(int32_t entry) const;
    void Let_ChapterTitle(const std::string& entry, const std::string& title);
    void Let_ChapterTitle(int32_t entry, const std::string& title);
    // The PGN text of a chapter's games, as stored.
    std::string Get_ChapterGamesBuffer(const std::string& chapter) const;
    std::string Get_ChapterGamesBuffer(int32_t chapter) const;
    void Let_ChapterGamesBuffer(const std::string& chapter, const std::string& text);
    void Let_ChapterGamesBuffer(int32_t chapter, const std::string& text);
    int32_t ChapterIndex(const std::string& entry) const;
    int32_t ChapterIndex(int32_t entry) const;

    bool Get_Changed() const { return changed_; }
    void Let_Changed(bool changed) { changed_ = changed; }
    const std::string& Get_BookTitle() const { return bookTitle_; }
    void Let_BookTitle(const std::string& title);
    const std::string& Get_BookFile() const { return bookFile_; }
    int32_t Get_Chapters() const { return static_cast<int32_t>(table_.size()) - 1; }
    // Lets the holders close their windows and drops them; empties the table.
    void FreeObjects();
    std::string Get_Module() const { return "covb1"; }

    // ---- the book file ----

    // 0 loaded; 1 no such file; 2 not a library, damaged, or no ovb book (the book in memory
    // then stays as it was; Get_ErrorText says why).
    // A damaged library loads with what still reads of it: a library that does not open
    // whole (its header, password record or index overwritten, the file cut short) is
    // salvaged by the store, its records then found by their order in the file when the
    // index is lost; a chapter whose record does not read is kept by title without games.
    // Such a book is read-only, as a save would put empty chapters in place of the lost
    // ones, and Get_DamageText names what is lost (the title and copyright text, the
    // remarks, the chapters' games). A book of which not even the table of chapters reads
    // is refused (2) with Get_Damaged true.
    int32_t LoadBook(const std::string& path, bool readOnly = false);
    // 0 saved; 1 no file name; otherwise the status of creating the file (87: a read-only
    // file of that name, kept as it was) or of writing it. A failed save keeps the old file.
    int32_t SaveBook(const std::string& path);
    // The same with the book row under "BOOK" and the remarks of the file holder.
    int32_t SaveBookFromRLV(const std::string& path);
    void NewBook();
    const std::string& Get_ErrorText() const { return errorText_; }
    // Whether the last LoadBook refused a damaged book: a game-library file that shows it
    // holds a book (its format, or a book row) of which not even the table of chapters reads.
    // Get_ErrorText says why.
    bool Get_Damaged() const { return damaged_; }
    // Empty unless the book was loaded with chapters that do not read; then it names them.
    const std::string& Get_DamageText() const { return damageText_; }
    // The positions of those chapters.
    const std::vector<int32_t>& Get_UnreadChapters() const { return unread_; }
    kernel::Encoding Get_Encoding() const { return encoding_; }
    // Whether a save to path (empty: the book's file) would replace a version of the file
    // read or saved here that another program wrote since.
    bool Get_ChangedOnDisk(const std::string& path) const;
    void AcceptDiskChange() { read_.Take(read_.Path()); }

    // The record image of the book row as SaveBook writes it (also put into entry 0).
    void book_row_to_msr();
    static bool is_ovb1file(const covb1cgl& storage);
    // Whether the file is a game-library file (perhaps a damaged one), which LoadBook reads
    // as a book or refuses with the reason; any other file is for the game loaders.
    static bool is_library_file(const std::string& path);

private:
    std::string new_node_key();
    void fresh_holders();
    int32_t save(const std::string& path, const std::string& bookRow, const std::string& remarks);
    std::string table_data(int32_t index) const;
    void enter(std::string& field, const std::string& text) const;

    std::string bookFile_, fileName_, bookTitle_, copyright_, fileRemarks_, errorText_;
    std::string damageText_;
    std::vector<int32_t> unread_;
    kernel::ReadFile read_; // the book's file as read or last saved
    int32_t fileAttribute_ = 0;
    bool readOnly_ = false;
    bool damaged_ = false;
    bool changed_ = false;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
    int32_t keyCounter_ = 0;
    std::vector<ChapterEntry> table_;
    std::shared_ptr<fvxx1book> book_;
    std::shared_ptr<fvxx1file> file_;
    std::shared_ptr<fvxx1pub> publisher_;
};

} // namespace library
