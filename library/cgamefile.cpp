#include "library/cgamefile.h"

#include "common/bgenutil.h"
#include "common/lineends.h"
#include "common/scopedvalue.h"
#include "kernel/vbruntime.h"
#include "library/gamefile_disk.h"
#include "library/librarytrace.h"
#include "pgn/pgnevents.h"

#include <cstring>
#include <sys/stat.h>

namespace library {
namespace {

constexpr const char* kObject = "cgamefile";

bool is_gap_char(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\0';
}

bool is_gap(const char* from, const char* to) {
    for (; from < to; ++from)
        if (!is_gap_char(*from)) return false;
    return true;
}

bool continues_tag_name(char c) {
    auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || c == '_' ||
           c == '+' || c == '#' || c == '=' || c == ':' || c == '-';
}

// Whether "[" at p begins a tag named Event (ASCII letters compared in upper case).
bool is_game_start(const char* p, const char* end) {
    static constexpr char kEvent[] = "EVENT";
    if (end - p < 6) return false;
    for (int i = 0; i < 5; ++i)
        if ((p[1 + i] & ~0x20) != kEvent[i]) return false;
    return end - p == 6 || !continues_tag_name(p[6]);
}

std::string_view trim_blanks(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

void cgamefile::TrimForSave(std::string& text) {
    TrimForSave(text, "\r\n");
}

void cgamefile::TrimForSave(std::string& text, const std::string& lineEnd) {
    size_t a = 0, b = text.size();
    while (a < b && is_gap_char(text[a]))
        ++a;
    while (b > a && is_gap_char(text[b - 1]))
        --b;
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
        common::ScopedValue<bool> busy(busy_, true);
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
            take_file_facts(path);
            canEdit_ = (fileAttribute_ & kReadOnly) == 0;
            if (!ReadWholeFile(path, buffer_, errorText_)) {
                buffer_.clear();
                result = kUnreadable;
            } else {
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
    const char* text = buffer_.data();
    const char* end = text + buffer_.size();
    std::vector<int32_t> starts;
    for (const char* p = text; p < end;) {
        p = static_cast<const char*>(std::memchr(p, '[', size_t(end - p)));
        if (!p) break;
        if (is_game_start(p, end)) {
            starts.push_back(starts.empty() ? 1 : static_cast<int32_t>(p - text) + 1);
            pgn::DoEvents();
        }
        ++p;
    }
    if (starts.empty() && !strictLoad_ && !buffer_.empty()) starts.push_back(1);
    strictLoad_ = false;
    members_.resize(starts.size());
    const auto total = static_cast<int32_t>(buffer_.size());
    for (size_t k = 0; k < starts.size(); ++k) {
        GameMember& m = members_[k];
        m.Start = starts[k];
        m.Length = (k + 1 < starts.size() ? starts[k + 1] : total + 1) - m.Start;
        if (withTags) load_member_tags(m);
    }
}

// Reads the tag lines before the movetext; the text is not changed.
void cgamefile::load_member_tags(GameMember& m) {
    m.HasTags = true;
    m.TagEnd = 0;
    const char* s = buffer_.data() + (m.Start - 1);
    const char* end = s + m.Length;
    auto find = [end](const char* from, char c) {
        return from < end ? static_cast<const char*>(std::memchr(from, c, size_t(end - from)))
                          : nullptr;
    };
    const char* open = find(s, '[');
    if (!open || !is_gap(s, open)) return;
    const char* searchFrom = s;
    for (;;) {
        // The closing mark: a double quote directly followed by "]".
        const char* close = nullptr;
        for (const char* q = find(searchFrom, '"'); q; q = find(q + 1, '"'))
            if (q + 1 < end && q[1] == ']') {
                close = q + 1;
                break;
            }
        if (!close) break;
        std::string_view line(open + 1, size_t(close - open) - 1);
        size_t blank = line.find(' ');
        if (blank == std::string_view::npos) blank = line.find('"');
        if (blank != std::string_view::npos)
            m.TagSet.Let_TagValue(trim_blanks(line.substr(0, blank)), line.substr(blank));
        m.TagEnd = static_cast<int32_t>(close - s) + 1;
        searchFrom = close + 1;
        open = find(searchFrom, '[');
        if (!open || !is_gap(searchFrom, open)) break;
    }
}

const cgamefile::GameMember* cgamefile::member(int32_t game) const {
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
        return m && m->HasTags ? m->TagSet.Get_TagValue(tagName) : std::string();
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
    return m && m->HasTags ? &m->TagSet : nullptr;
}

bool cgamefile::Get_FileChanged() const {
    return Traced(kObject, "Get_FileChanged",
                  [&] { return loaded_ && StatFile(fullName_).TimeNs != fileTimeNs_; });
}

bool cgamefile::Get_ChangedOnDisk(const std::string& path) const {
    std::string p(trim_blanks(path));
    return read_.ChangedBy(p.empty() ? fullName_ : p);
}

void cgamefile::AcceptDiskChange() {
    if (!read_.Path().empty()) read_.Take(read_.Path());
}

} // namespace library
