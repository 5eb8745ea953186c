#include "pgn/cpgntags.h"

#include "chess/cgame.h"
#include "chess/igametables.h"
#include "common/blanks.h"
#include "kernel/vbruntime.h"
#include "pgn/pgntrace.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pgn {

namespace {

TagGridDialog& tag_grid_dialog() {
    static TagGridDialog dialog;
    return dialog;
}

const char* const kRoster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};
constexpr size_t kRosterSize = std::size(kRoster);

} // namespace

void SetTagGridDialog(TagGridDialog dialog) {
    tag_grid_dialog() = std::move(dialog);
}

cpgntags::cpgntags() {
    Reset();
}

bool cpgntags::IsTagName(const std::string& name) {
    if (name.empty()) return false;
    auto alnum = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    if (!alnum(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!alnum(c) && c != '_' && c != '+' && c != '#' && c != '=' && c != ':' && c != '-')
            return false;
    return true;
}

std::string cpgntags::EscapeValue(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

namespace {
std::string unescape(std::string_view text) {
    // Most values hold no backslash at all.
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"'))
            ++i;
        out += text[i];
    }
    return out;
}

// The value unescaped into to, in to's own storage when it needs no unescaping.
void unescape_into(std::string& to, std::string_view text) {
    if (text.find('\\') == std::string_view::npos)
        to.assign(text);
    else
        to = unescape(text);
}

std::string_view trim_blanks_slowly(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Most texts given have no blank at either end.
inline std::string_view trim_blanks(std::string_view s) {
    if (s.empty()) return {};
    if (s.front() != ' ' && s.back() != ' ') return s;
    return trim_blanks_slowly(s);
}

// A value without blanks at its ends and without one pair of enclosing quotes.
std::string_view quotes_trimmed(std::string_view text) {
    std::string_view s = trim_blanks(text);
    if (s == "\"\"") return {};
    if (s.size() > 1 && s.front() == '"') s.remove_prefix(1);
    if (s.size() > 1 && s.back() == '"') s.remove_suffix(1);
    return s;
}
} // namespace

std::string cpgntags::UnescapeValue(const std::string& text) {
    return unescape(text);
}

std::string cpgntags::trim_quotes(const std::string& text) {
    return std::string(quotes_trimmed(text));
}

namespace {
// The runtime's upper case of a character, ASCII letters without a call.
char upper(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return static_cast<unsigned char>(c) < 0x80 ? c : kernel::vb::UpperChar(c);
}
} // namespace

// The name matches an entry's key (its name in upper case) without regard to case. A
// short list is searched; a long one through an index of its keys, which takes in what
// was appended since and is made again after any other change.
int32_t cpgntags::find_key(std::string_view name) const {
    const std::string_view trimmed = trim_blanks(name);
    if (list_.size() <= kSearchedTags) {
        const auto matches = [&](size_t i) {
            const std::string& key = list_[i].key;
            if (key.size() != trimmed.size()) return false;
            size_t k = 0;
            while (k < key.size() && upper(trimmed[k]) == key[k])
                ++k;
            return k == key.size();
        };
        // Tags are mostly read in the order of the list, and named as it names them: the
        // entry after the last one found is tried first (no two entries have the same key).
        if (next_key_ < list_.size() && (list_[next_key_].name == trimmed || matches(next_key_)))
            return static_cast<int32_t>(next_key_++);
        for (size_t i = 0; i < list_.size(); ++i) {
            if (!matches(i)) continue;
            next_key_ = i + 1;
            return static_cast<int32_t>(i);
        }
        return -1;
    }
    for (; indexed_ < list_.size(); ++indexed_)
        index_.emplace(list_[indexed_].key, static_cast<int32_t>(indexed_));
    std::string key(trimmed);
    for (char& c : key)
        c = upper(c);
    auto found = index_.find(key);
    return found == index_.end() ? -1 : found->second;
}

const std::string* cpgntags::StoredValue(std::string_view key) const {
    for (const Entry& e : list_)
        if (e.key == key) return &e.value;
    return nullptr;
}

void cpgntags::forget_index() {
    index_.clear();
    indexed_ = 0;
}

int32_t cpgntags::id_index(std::string_view name) {
    int32_t i = find_key(name);
    if (i >= 0) return i;
    std::string trimmed(trim_blanks(name));
    if (!IsTagName(trimmed)) return -1;
    // A tag name is ASCII: its key is its letters in upper case.
    std::string key = trimmed;
    for (char& c : key)
        c = upper(c);
    list_.push_back({std::move(trimmed), std::move(key), {}});
    return static_cast<int32_t>(list_.size()) - 1;
}

bool cpgntags::id_exists(const TagKey& key) {
    if (const auto* name = std::get_if<std::string>(&key)) return find_key(*name) >= 0;
    int32_t index = std::get<int32_t>(key);
    return index >= 0 && index < Get_Tags();
}

int32_t cpgntags::var_index(const TagKey& key) {
    if (const auto* name = std::get_if<std::string>(&key)) return id_index(*name);
    int32_t index = std::get<int32_t>(key);
    return index >= 0 && index < Get_Tags() ? index : 0;
}

void cpgntags::AddTag(const std::string& name, int32_t place) {
    common::Guarded(
        PGNTracer(), "cpgntags", "AddTag",
        [&] {
            std::string trimmed = common::TrimBlanks(name);
            if (!IsTagName(trimmed) || id_exists(TagKey(trimmed))) return;
            int64_t at = static_cast<int64_t>(place < 6 ? 6 : place) + 1;
            if (at > Get_Tags()) at = Get_Tags();
            list_.insert(list_.begin() + at, Entry{trimmed, kernel::vb::UCase(trimmed), {}});
            if (at < static_cast<int64_t>(kRosterSize)) roster_kept_ = false;
            forget_index();
        },
        name, place);
}

void cpgntags::DeleteTag(const TagKey& key) {
    common::Guarded(PGNTracer(), "cpgntags", "DeleteTag", [&] {
        if (!id_exists(key)) return;
        int32_t i = var_index(key);
        if (i >= 0 && i < Get_Tags()) list_.erase(list_.begin() + i);
        if (i < static_cast<int32_t>(kRosterSize)) roster_kept_ = false;
        forget_index();
    });
}

void cpgntags::EditTags(chess::CGame& game, bool) {
    common::Guarded(PGNTracer(), "cpgntags", "EditTags", [&] {
        changed_ = false;
        // No edit while a load fills the tags.
        if (game.Get_PGNLoading()) return;
        if (tag_grid_dialog()) changed_ = tag_grid_dialog()(game, *this, true);
    });
}

void cpgntags::ViewTags(chess::CGame& game) {
    common::Guarded(PGNTracer(), "cpgntags", "ViewTags", [&] {
        changed_ = false;
        if (tag_grid_dialog()) tag_grid_dialog()(game, *this, false);
    });
}

void cpgntags::Reset() {
    common::Guarded(PGNTracer(), "cpgntags", "Reset", [&] {
        forget_index();
        if (PGNTracer().Tracing()) {
            list_.clear();
            // Traced, every roster tag is set the ordinary way.
            for (const char* name : kRoster)
                Let_TagValue(TagKey(std::string(name)), "");
            roster_kept_ = true;
            return;
        }
        // The seven roster tags without values, made once (each load resets the tags) and
        // never destroyed: a game that outlives the statics still resets its tags at exit.
        static const std::vector<Entry>& kEmptyRoster = *[] {
            auto* roster = new std::vector<Entry>;
            for (const char* name : kRoster)
                roster->push_back({name, kernel::vb::UCase(name), {}});
            return roster;
        }();
        // A list that starts with the roster keeps its entries: the others go, the values are
        // emptied (the game is cleared before it loads, so they mostly are already).
        if (!roster_kept_ || list_.size() < kEmptyRoster.size()) {
            list_ = kEmptyRoster;
            roster_kept_ = true;
            return;
        }
        list_.resize(kEmptyRoster.size());
        for (Entry& e : list_)
            e.value.clear();
    });
}

void cpgntags::StoreTagPair(std::string_view chunk) {
    common::Guarded(
        PGNTracer(), "cpgntags", "StoreTagPair",
        [&] {
            // The parts of the chunk are read in place.
            const std::string_view s = trim_blanks(chunk);
            if (s.size() < 2 || s.front() != '[') return;
            const std::string_view rest = trim_blanks(s.substr(1, s.size() - 2));
            size_t blank = rest.find(' ');
            if (rest.empty() || blank == std::string_view::npos) return;
            const std::string_view value = quotes_trimmed(rest.substr(blank + 1));
            int32_t i = id_index(rest.substr(0, blank));
            if (i < 0) return;
            Entry& e = list_[i];
            if (i <= 7 || trim_blanks(e.value).empty())
                unescape_into(e.value, value);
            else
                e.value += " " + unescape(value);
        },
        chunk);
}

std::string cpgntags::formatted_record(int32_t index) {
    if (index < 0 || index >= Get_Tags()) return {};
    const Entry& e = list_[index];
    // A game without a result is written with the unknown one.
    const bool unknown = e.key == "RESULT" && trim_blanks(e.value).empty();
    return "[" + e.name + " \"" + (unknown ? std::string(kUnknownResult) : EscapeValue(e.value)) +
           "\"]";
}

std::string cpgntags::Get_TagsBuffer(int32_t format) {
    return common::Guarded(
        PGNTracer(), "cpgntags", "Get_TagsBuffer", std::string(),
        [&](std::string& text) {
            const char* separator = format == chess::pqxpfExport ? " " : "\r\n";
            for (int32_t i = 0; i < Get_Tags(); ++i)
                text += formatted_record(i) + separator;
        },
        format);
}

int32_t cpgntags::Get_TagIndex(const std::string& name) {
    return find_key(name);
}

std::string cpgntags::Get_TagName(int32_t index) {
    return index >= 0 && index < Get_Tags() ? list_[index].name : std::string();
}

std::string cpgntags::Get_TagValue(const TagKey& key) {
    return common::Guarded(PGNTracer(), "cpgntags", "Get_TagValue", std::string(),
                           [&](std::string& value) {
                               if (!id_exists(key)) return;
                               int32_t i = var_index(key);
                               if (i >= 0) value = list_[i].value;
                           });
}

void cpgntags::Let_TagValue(const TagKey& key, const std::string& value) {
    common::Guarded(
        PGNTracer(), "cpgntags", "Let_TagValue",
        [&] {
            int32_t i = var_index(key);
            if (i >= 0 && i < Get_Tags()) list_[i].value = trim_quotes(value);
        },
        value);
}

} // namespace pgn
