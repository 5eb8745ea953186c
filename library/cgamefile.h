// A multi-game PGN text held in memory: a PGN file, a clipboard text or a book chapter's
// games. The text is divided into games ("members", numbered from 1) at every tag named
// Event ("[EVENT" in the upper-cased text followed by a character that cannot continue a
// tag name, so "[EventDate" starts no game); member 1 also holds any text before the first
// such tag. Every member keeps its tag pairs, read from the tag lines before its movetext
// (unless the object is told to read none).
//
// Texts are the file's bytes as they are, in the file's encoding: UTF-8 when the file is
// valid UTF-8, else Windows-1252; a new text is UTF-8. Every text an edit brings in is put
// into that encoding first (a character Windows-1252 lacks refuses the edit with a
// message), so the file never holds two. Every load and every edit splits the whole text
// again and rebuilds every member's tags.
//
// Splitting lets pending window events run once per game (pgn::DoEvents); a load or an
// edit that such an event starts on the same object while a split runs is refused
// (kBusy, or nothing done).
#pragma once

#include "kernel/file_stamp.h"
#include "kernel/textcode.h"
#include "library/cgametags.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace library {

class cgamefile {
public:
    // Results of LoadGDB and LoadFromBuffer.
    enum : int32_t {
        kLoaded = 0,
        kFileNotFound = 1, // missing, or of length 0
        kNoGame = 2,       // the split found no game
        kUnreadable = 3,   // the file exists but could not be read (Get_ErrorText says why)
        kBusy = 4,         // another load or edit of this object is running
    };
    // Results of SaveGameFile, Save, SaveAs and of the writing edits.
    // kChangedOnDisk: not written, as the file holds a version that another program wrote
    // after it was read here (AcceptDiskChange lets the next save replace it).
    enum : int32_t { kSaved = 0, kNotSaved = 1, kChangedOnDisk = 2 };

    // ---- loading and reading ----

    // Forgets what was held and loads the file whole (the trim rule applied). The flag is
    // not used; a StrictLoad set before the call applies to its split.
    int32_t LoadGDB(const std::string& path, bool unused = false);
    // The same from a text, trimmed of blanks only; a text empty after that gives 0 and
    // changes nothing else.
    int32_t LoadFromBuffer(const std::string& text);

    int32_t Get_Games() const { return static_cast<int32_t>(members_.size()); }
    // Empty for a number outside 1..Get_Games.
    std::string Get_GameBuffer(int32_t game) const;
    std::string Get_TagValue(int32_t game, const std::string& tagName) const;
    const std::string& Get_GamefileBuffer() const { return buffer_; }

    const std::string& Get_FullName() const { return fullName_; }
    // The file-name part of the full name while a load holds games, else empty.
    std::string Get_FileName() const { return loaded_ ? fileName_ : std::string(); }
    const std::string& Get_FolderName() const { return folderName_; }
    int32_t Get_FileAttribute() const { return fileAttribute_; }
    bool Get_CanEdit() const { return canEdit_; }
    bool Get_StrictLoad() const { return strictLoad_; }
    // True: the next split finds no game in a text without an Event tag.
    void Let_StrictLoad(bool strict) { strictLoad_ = strict; }
    // False: the splits of loads and edits read no tags (Get_TagSet nullptr, Get_TagValue
    // empty), for a reader that wants the games' texts alone. Kept by Clear and by loads.
    bool Get_ReadTags() const { return readTags_; }
    void Let_ReadTags(bool read) { readTags_ = read; }
    // The last-modified time of the file when it was loaded or saved (a date value), else 0.
    double Get_FileDate() const { return fileDate_; }
    bool Get_Changed() const { return changed_; }
    bool Get_Loaded() const { return loaded_; }
    kernel::Encoding Get_Encoding() const { return encoding_; }
    // The games of a book's chapter are in the book's encoding, whatever their own text.
    void Let_Encoding(kernel::Encoding encoding) { encoding_ = encoding; }
    // True when loaded and the file's last-modified time is no longer the one recorded.
    bool Get_FileChanged() const;
    // Whether a save to path (empty: the own file) would replace a version of the file read
    // here that another program wrote after the read.
    bool Get_ChangedOnDisk(const std::string& path = std::string()) const;
    // Takes the file as it is now for the one read, so that the next save replaces it.
    void AcceptDiskChange();
    bool Get_FileReadOnly() const { return loaded_ && (fileAttribute_ & kReadOnly) != 0; }
    std::string Get_Module() const { return "cgamefile"; }
    // Why the last load or save failed; empty after one that succeeded.
    const std::string& Get_ErrorText() const { return errorText_; }

    // Forget everything (CanEdit keeps its value).
    void Clear();
    void UnloadGameFile();

    // Blanks removed at both ends, then CR, LF, NUL and blanks at both ends; CR LF CR LF
    // appended, also to an empty text. Tabs stay.
    static void TrimForSave(std::string& text);
    // The same with the given line end appended twice.
    static void TrimForSave(std::string& text, const std::string& lineEnd);
    // The line end of the games held: the file's own, CR LF for a new file.
    const std::string& Get_LineEnd() const { return lineEnd_; }

    // ---- where a member lies (1-based positions in the whole text) ----

    // 0 for a number outside 1..Get_Games.
    int32_t Get_MemberStart(int32_t game) const;
    int32_t Get_MemberLength(int32_t game) const;
    // Position, in the member's own text, of the "]" that closes its last tag line read;
    // 0 when none was read.
    int32_t Get_MemberTagEnd(int32_t game) const;
    // The member's tag pairs; nullptr outside 1..Get_Games and for members split by
    // Let_GamefileBuffer, which reads no tags.
    const cgametags* Get_TagSet(int32_t game) const;

    // ---- editing and saving ----

    // Sets one tag of one game and rewrites that game's tag lines. When the tag scan read
    // the game's whole tag section the section is written anew from its tag pairs;
    // otherwise (text before the first tag, tags the scan could not reach) only the line
    // of that tag is rewritten, or added after the last tag line.
    void Let_TagValue(int32_t game, const std::string& tagName, const std::string& value);
    // One tag of several games, (game, value) pairs in any order (numbers outside
    // 1..Get_Games passed over, a game's last value the one it takes): the text a
    // Let_TagValue of each game in turn leaves, made in one pass and split once, so that
    // titling every game of a large file costs no more than reading it.
    using TagValueOf = std::pair<int32_t, std::string>;
    void Let_TagValues(const std::string& tagName, const std::vector<TagValueOf>& values);
    // Appends the text (one or more games) after all games.
    void AddGameBuffer(const std::string& text);
    // Inserts the text after game i (at the start for i below 1, at the end for i not below
    // Get_Games). With writeThrough the file is also written to Get_FullName: the result
    // then tells whether that write succeeded (as SaveGameFile's).
    int32_t InsertAfterGame(int32_t game, const std::string& text, bool writeThrough);
    // Replaces game i (game 1 for i below 2; a number above Get_Games appends).
    int32_t ReplaceGame(int32_t game, const std::string& text, bool writeThrough);
    // Removes games first..last (from the start for first below 2, to the end for last not
    // below Get_Games). Numbers out of order or beyond the games change nothing.
    void DeleteGames(int32_t first, int32_t last);
    // Replaces the whole text and splits it without reading tags.
    void Let_GamefileBuffer(const std::string& text);

    // Writes the whole text to the file (empty path: Get_FullName) through a temporary file
    // in the same folder renamed over it, and makes it the object's file. kNotSaved (the old
    // file as it was, Get_ErrorText saying why) when it cannot be written, kChangedOnDisk
    // when another program wrote it after it was read here.
    int32_t SaveGameFile(const std::string& path);
    // SaveGameFile to the own file, or to a new path; Changed is cleared when it succeeded.
    int32_t Save();
    int32_t SaveAs(const std::string& path);

    static constexpr int32_t kReadOnly = 1;

private:
    struct GameMember {
        int32_t Start = 0;  // 1-based
        int32_t Length = 0; // characters
        int32_t TagEnd = 0; // 1-based in the member's own text; 0 = no tag read
        bool HasTags = false;
        cgametags TagSet;
    };

    void reset(bool keepStrict);
    void forget_file();
    // head + text after the trim rule + rest becomes the whole text, written through when
    // asked, and is split again.
    int32_t join_and_resplit(std::string head, const std::string& text, std::string rest,
                             bool writeThrough);
    // Splits buffer_ into members; tags are read when withTags is set.
    void load_member_array(bool withTags);
    void load_member_tags(GameMember& member);
    void resplit();
    // kSaved, kNotSaved or kChangedOnDisk; a written file is taken as the one read.
    int32_t write_file(const std::string& path);
    void take_file_facts(const std::string& path);
    std::string text_through(int32_t game) const;
    std::string text_from(int32_t game) const;
    const GameMember* member(int32_t game) const;
    std::string rewrite_one_tag(const GameMember& m, const std::string& tagName) const;
    // The member's text with its tag set's value of tagName written into its tag lines.
    std::string retagged(const GameMember& m, const std::string& tagName) const;
    // TrimForSave with the games' own line end.
    std::string trimmed_for_save(std::string text) const;
    // A game's text as it is written among the games: their line ends, trimmed for save.
    std::string written_game(const std::string& text) const;

    std::string fullName_, fileName_, folderName_;
    double fileDate_ = 0;
    int64_t fileTimeNs_ = 0;
    kernel::ReadFile read_; // the file as loaded or last saved
    bool strictLoad_ = false;
    bool readTags_ = true;
    int32_t fileAttribute_ = 0;
    bool canEdit_ = false;
    bool changed_ = false;
    bool loaded_ = false;
    bool busy_ = false;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
    std::vector<GameMember> members_;
    std::string buffer_;
    std::string lineEnd_ = "\r\n";
    std::string errorText_;
};

} // namespace library
