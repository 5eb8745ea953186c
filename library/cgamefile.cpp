/*
 * Holds a PGN text in one buffer and describes its games as positions in it. A load trims the
 * text, notes its line end and encoding, has SplitGames find the starts, and reads each game's
 * tags unless told not to; the lookups then go through member(), which checks the number.
 * Positions fit only the buffer they were made from, so buffer_ and members_ must change together.
 * busy_ guards that while window events run inside a split.
 */
#include "library/cgamefile.h"

#include "common/bgenutil.h"
#include "common/lineends.h"
#include "common/scopedvalue.h"
#include "kernel/vbruntime.h"
#include "library/gamefile_disk.h"
#include "library/gamesplit.h"
#include "library/librarytrace.h"
#include "pgn/cpgntags.h"
#include "pgn/pgnevents.h"
#include "pgn/pgntext.h"
#include "pgn/tagpair.h"

#include <cstring>
#include <sys/stat.h>

namespace library {
namespace {

constexpr const char* kObject = "cgamefile";

// A tab is not in the list: it ends the search in next_tag_open, and TrimForSave keeps it.
bool is_gap_char(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\0';
}

// The "[" that follows from on, with only blanks, line ends, NULs, comments and whole "%"
// lines (PGN's escape lines) before it; npos when another character comes first.
size_t next_tag_open(std::string_view s, size_t from) {
    for (size_t i = from; i < s.size(); ++i) {
        // "%" counts only at the start of a line. The skip stops before the line end, so that the
        // next line's first character is still seen as one.
        if (s[i] == '%' && (i == 0 || s[i - 1] == '\r' || s[i - 1] == '\n')) {
            while (i + 1 < s.size() && s[i + 1] != '\r' && s[i + 1] != '\n')
                ++i;
            continue;
        }
        if (s[i] == '[') return i;
        if (s[i] == '{' || s[i] == ';') {
            const size_t end = s[i] == '{' ? s.find('}', i) : s.find_first_of("\r\n", i);
            // A comment that is never closed runs to the end of the text, so no tag can follow it.
            if (end == std::string_view::npos) break;
            // After "}" the loop goes on behind it. For ";" it steps back by one, so that the line
            // end itself is visited next.
            i = s[i] == '{' ? end : end - 1;
            continue;
        }
        // Movetext such as "1. e4" ends the search here, so a bracket further on is not taken for
        // a tag.
        if (!is_gap_char(s[i])) break;
    }
    return std::string_view::npos;
}

std::string_view trim_blanks(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    // A view into the caller's text, valid only as long as that is. For "  ab " a is 2 and the
    // last letter is at 3, which gives a length of 2.
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

void cgamefile::TrimForSave(std::string& text) {
    TrimForSave(text, "\r\n");
}

void cgamefile::TrimForSave(std::string& text, const std::string& lineEnd) {
    // The part kept is a up to, but not including, b. For a text of gap characters only the two
    // meet, and just the two line ends remain.
    size_t a = 0, b = text.size();
    while (a < b && is_gap_char(text[a]))
        ++a;
    while (b > a && is_gap_char(text[b - 1]))
        --b;
    // The tail goes first: b counts from the old start and would be wrong once the head is erased.
    text.erase(b);
    text.erase(0, a);
    text += lineEnd;
    text += lineEnd;
}

std::string cgamefile::trimmed_for_save(std::string text) const {
    TrimForSave(text, lineEnd_);
    return text;
}

std::string cgamefile::written_game(const std::string& text) const {
    return trimmed_for_save(common::WithLineEnds(text, lineEnd_));
}

void cgamefile::forget_file() {
    fullName_.clear();
    folderName_.clear();
    fileName_.clear();
    fileDate_ = 0;
    fileTimeNs_ = 0;
    fileAttribute_ = 0;
    read_.Forget();
}

void cgamefile::reset(bool keepStrict) {
    members_.clear();
    // clear() alone would keep the memory of a large file's member list.
    members_.shrink_to_fit();
    buffer_.clear();
    lineEnd_ = "\r\n";
    forget_file();
    loaded_ = false;
    changed_ = false;
    encoding_ = kernel::Encoding::Utf8;
    if (!keepStrict) strictLoad_ = false;
}

void cgamefile::Clear() {
    Traced(kObject, "Clear", [&] {
        // An event that runs during a split must not empty the buffer being split.
        if (!busy_) reset(false);
    });
}

void cgamefile::UnloadGameFile() {
    Traced(kObject, "UnloadGameFile", [&] {
        if (!busy_) reset(false);
    });
}

void cgamefile::take_file_facts(const std::string& path) {
    FileFacts facts = StatFile(path);
    fileDate_ = facts.Date;
    fileTimeNs_ = facts.TimeNs;
    fileAttribute_ = facts.ReadOnly ? kReadOnly : 0;
    read_.Take(path);
}

int32_t cgamefile::LoadGDB(const std::string& path, bool) {
    return Traced(kObject, "LoadGDB", [&]() -> int32_t {
        if (busy_) return kBusy;
        // Put back on each way out of the function, the early ones included.
        common::ScopedValue<bool> busy(busy_, true);
        // Keeps strictLoad_, which the caller may have set for this very load; load_member_array
        // uses it up.
        reset(true);
        errorText_.clear();
        fullName_ = path;
        BGenUtil::SplitFileName(path, folderName_, fileName_);
        int32_t result = kLoaded;
        if (!BGenUtil::FileExists(path)) {
            // Missing or empty: not found. There but not readable (a folder, no right to
            // read): said so.
            struct stat st;
            bool there = ::stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size > 0);
            result = kFileNotFound;
            if (there && !ReadWholeFile(path, buffer_, errorText_)) result = kUnreadable;
            buffer_.clear();
        } else {
            // Noted before the bytes are read: if another program writes in between, the older
            // time is on record and Get_FileChanged can tell.
            take_file_facts(path);
            canEdit_ = (fileAttribute_ & kReadOnly) == 0;
            if (!ReadWholeFile(path, buffer_, errorText_)) {
                buffer_.clear();
                // The assignment also runs for a text that is accepted, and leaves errorText_
                // empty then.
                result = kUnreadable;
            } else if (errorText_ = pgn::pgntext::unread_encoding(buffer_); !errorText_.empty()) {
                buffer_.clear();
                result = kUnreadable;
            } else {
                // Must come before the trim, which appends this line end. The split comes after
                // it, as positions count in the trimmed text.
                lineEnd_ = common::LineEndOf(buffer_);
                encoding_ = kernel::EncodingOf(buffer_);
                TrimForSave(buffer_, lineEnd_);
                load_member_array(readTags_);
                if (members_.empty()) {
                    buffer_.clear();
                    result = kNoGame;
                } else {
                    loaded_ = true;
                }
            }
        }
        if (result != kLoaded) fullName_.clear();
        return result;
    });
}

int32_t cgamefile::LoadFromBuffer(const std::string& text) {
    return Traced(kObject, "LoadFromBuffer", [&]() -> int32_t {
        if (busy_) return kBusy;
        common::ScopedValue<bool> busy(busy_, true);
        forget_file();
        errorText_.clear();
        members_.clear();
        buffer_ = trim_blanks(text);
        lineEnd_ = common::LineEndOf(buffer_);
        if (buffer_.empty()) return kLoaded;
        encoding_ = kernel::EncodingOf(buffer_);
        load_member_array(readTags_);
        if (members_.empty()) {
            buffer_.clear();
            loaded_ = false;
            return kNoGame;
        }
        loaded_ = true;
        return kLoaded;
    });
}

void cgamefile::load_member_array(bool withTags) {
    members_.clear();
    // The starts are complete before DoEvents runs, and are kept in a local list.
    const GameSplit split = SplitGames(buffer_);
    std::vector<size_t> starts;
    if (split.Marked) {
        starts = split.Starts;
        for (size_t k = 0; k < starts.size(); ++k)
            pgn::DoEvents();
    } else if (!strictLoad_ && !buffer_.empty()) {
        // Without an Event tag the whole text is one game, unless a strict load was asked for.
        starts.push_back(0);
    }
    // Strictness holds for one split only.
    strictLoad_ = false;
    members_.resize(starts.size());
    const size_t total = buffer_.size();
    for (size_t k = 0; k < starts.size(); ++k) {
        GameMember& m = members_[k];
        m.Start = static_cast<int32_t>(starts[k]) + 1;
        // A game reaches to the next start, the last one to the end. Starts 0 and 600 in a text of
        // 1000 give Start 1, Length 600 and Start 601, Length 400.
        m.Length =
            static_cast<int32_t>((k + 1 < starts.size() ? starts[k + 1] : total) - starts[k]);
        if (withTags) load_member_tags(m);
    }
}

// Reads the tag lines before the movetext; the text is not changed.
void cgamefile::load_member_tags(GameMember& m) {
    m.HasTags = true;
    m.TagEnd = 0;
    // Looks into buffer_ without copying; Start counts from 1, hence the minus 1.
    const std::string_view s(buffer_.data() + (m.Start - 1), size_t(m.Length));
    size_t open = next_tag_open(s, 0);
    if (open == std::string_view::npos) return;
    pgn::tagpair::Reader reader(s);
    for (;;) {
        const pgn::tagpair::Pair pair = reader.At(open);
        // A pair that is not closed on its line is passed over.
        if (pair.form == pgn::tagpair::Form::Closed && pair.name_end > pair.name_begin) {
            // The value as written, in its quotes, which the tag set takes off.
            std::string value = "\"";
            value.append(s, pair.value_begin, pair.value_end - pair.value_begin);
            value += '"';
            m.TagSet.Let_TagValue(s.substr(pair.name_begin, pair.name_end - pair.name_begin),
                                  value);
            // The offset just behind "]" counted from 0 equals the position of "]" counted from 1:
            // 7 for a tag line of seven characters.
            m.TagEnd = static_cast<int32_t>(pair.end);
        }
        // Goes on behind a pair that was passed over as well, but TagEnd stays at the last one
        // taken.
        open = next_tag_open(s, pair.end);
        if (open == std::string_view::npos) break;
    }
}

const cgamefile::GameMember* cgamefile::member(int32_t game) const {
    // The one range check of the lookups, which turn the null into an empty text, 0 or nullptr.
    return game >= 1 && game <= Get_Games() ? &members_[size_t(game - 1)] : nullptr;
}

std::string cgamefile::Get_GameBuffer(int32_t game) const {
    return Traced(kObject, "Get_GameBuffer", [&] {
        const GameMember* m = member(game);
        return m ? buffer_.substr(size_t(m->Start - 1), size_t(m->Length)) : std::string();
    });
}

std::string cgamefile::Get_TagValue(int32_t game, const std::string& tagName) const {
    return Traced(kObject, "Get_TagValue", [&] {
        const GameMember* m = member(game);
        // The tag set holds values as written: the answer is the value PGN reads.
        return m && m->HasTags ? pgn::cpgntags::UnescapeValue(m->TagSet.Get_TagValue(tagName))
                               : std::string();
    });
}

int32_t cgamefile::Get_MemberStart(int32_t game) const {
    const GameMember* m = member(game);
    return m ? m->Start : 0;
}

int32_t cgamefile::Get_MemberLength(int32_t game) const {
    const GameMember* m = member(game);
    return m ? m->Length : 0;
}

int32_t cgamefile::Get_MemberTagEnd(int32_t game) const {
    const GameMember* m = member(game);
    return m ? m->TagEnd : 0;
}

const cgametags* cgamefile::Get_TagSet(int32_t game) const {
    const GameMember* m = member(game);
    // Points into members_, so the next load or split ends its life.
    return m && m->HasTags ? &m->TagSet : nullptr;
}

bool cgamefile::Get_FileChanged() const {
    // Any difference counts, so a file replaced by an older copy is noticed too.
    return Traced(kObject, "Get_FileChanged",
                  [&] { return loaded_ && StatFile(fullName_).TimeNs != fileTimeNs_; });
}

bool cgamefile::Get_ChangedOnDisk(const std::string& path) const {
    std::string p(trim_blanks(path));
    // A path of blanks only also means the own file.
    return read_.ChangedBy(p.empty() ? fullName_ : p);
}

void cgamefile::AcceptDiskChange() {
    if (!read_.Path().empty()) read_.Take(read_.Path());
}

} // namespace library
