/*
 * Keeps the tags of one game packed in the single text data_, where each entry is found by
 * stepping over the lengths of those before it. Lookups go through find and entry, which walk the
 * text for a small set and fill an index step by step for a larger one. A change that moves
 * existing entries must be followed by changed_at, or the index would point into the wrong places.
 * The views in an Entry look into data_ and end with the next change to it.
 */
#include "library/cgametags.h"

#include "kernel/vbruntime.h"
#include "library/librarytrace.h"

namespace library {
namespace {

constexpr const char* kObject = "cgametags";

std::string_view trim_blanks(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Lengths as 7-bit groups, low group first.
void put_length(std::string& out, size_t n) {
    // The high bit says that another byte follows. 300 becomes 0xAC, 0x02: the low seven bits are
    // 44, and 2 is left over. Zero still writes one byte, because the loop tests at its end.
    do {
        unsigned char b = n & 0x7F;
        n >>= 7;
        out += static_cast<char>(b | (n ? 0x80 : 0));
    } while (n);
}

// Leaves at on the first byte after the length. For 0xAC, 0x02 it adds 44 and 2 shifted by 7,
// which is 300. It must start on a length written by put_length, since only a byte without the
// high bit ends the loop.
size_t get_length(const std::string& in, size_t& at) {
    size_t n = 0;
    for (int shift = 0;; shift += 7) {
        auto b = static_cast<unsigned char>(in[at++]);
        n |= size_t(b & 0x7F) << shift;
        if (!(b & 0x80)) return n;
    }
}

std::string packed(std::string_view name, std::string_view value) {
    std::string s;
    put_length(s, name.size());
    s += name;
    put_length(s, value.size());
    s += value;
    return s;
}

const std::string& roster() {
    static const std::string r = [] {
        std::string s;
        for (const char* name : {"Event", "Site", "Date", "Round", "White", "Black", "Result"})
            s += packed(name, "");
        return s;
    }();
    return r;
}

std::string_view quotes_trimmed(std::string_view value) {
    std::string_view v = trim_blanks(value);
    // A bare pair of quotes needs its own case: after the first quote is taken off, the other
    // would be a single character, which the size tests below keep.
    if (v == "\"\"") return {};
    // Each end is handled by itself, so a quote on one side only is dropped too. Blanks inside the
    // quotes stay.
    if (v.size() > 1 && v.front() == '"') v.remove_prefix(1);
    if (v.size() > 1 && v.back() == '"') v.remove_suffix(1);
    return v;
}

} // namespace

std::string cgametags::trim_quotes(std::string_view value) {
    return std::string(quotes_trimmed(value));
}

cgametags::Entry cgametags::entry_at(size_t at) const {
    Entry e;
    e.begin = at;
    size_t n = get_length(data_, at);
    e.name = std::string_view(data_).substr(at, n);
    at += n;
    // valueAt marks the length in front of the value, not its first character, so that set_value
    // can replace both together.
    e.valueAt = at;
    n = get_length(data_, at);
    e.value = std::string_view(data_).substr(at, n);
    e.end = at + n;
    return e;
}

// An index exists only above 32 tags. It starts out empty and is filled by entry and find; when
// deletions bring the set back to 32, the next lookup drops it.
cgametags::Index* cgametags::index() const {
    if (count_ <= kIndexedTags) {
        index_.reset();
        return nullptr;
    }
    if (!index_) index_ = std::make_unique<Index>();
    return index_.get();
}

void cgametags::changed_at(int32_t position, bool shifted) {
    if (!index_) return;
    // With a new value at position 5, entries 0 to 5 still begin where they did, so six begins are
    // kept. With an entry inserted or removed there, only those of 0 to 4 are.
    size_t kept = size_t(std::max(position + (shifted ? 0 : 1), 0));
    if (index_->begins.size() > kept) index_->begins.resize(kept);
    // A new value moves no name to another position, so the name table is rebuilt only after an
    // insertion or removal.
    if (shifted) {
        index_->positions.clear();
        index_->named = 0;
    }
}

// The position must lie between 0 and count_ - 1; the callers check it, as the walk has no end
// test.
cgametags::Entry cgametags::entry(int32_t position) const {
    Index* ix = index();
    if (!ix) {
        Entry e = entry_at(0);
        for (int32_t i = 0; i < position; ++i)
            e = entry_at(e.end);
        return e;
    }
    if (ix->begins.empty()) ix->begins.push_back(0);
    // Begins are added only as far as the position asked for, each from the end of the entry
    // before it.
    while (ix->begins.size() <= size_t(position))
        ix->begins.push_back(entry_at(ix->begins.back()).end);
    return entry_at(ix->begins[size_t(position)]);
}

int32_t cgametags::find(std::string_view name) const {
    std::string_view n = trim_blanks(name);
    if (Index* ix = index()) {
        // Names not yet entered are added first, which also picks up appended tags. emplace keeps
        // an existing key, so a repeated name gives its first position, as the plain walk below
        // does.
        for (; ix->named < count_; ++ix->named)
            ix->positions.emplace(kernel::vb::UCase(std::string(entry(ix->named).name)), ix->named);
        auto found = ix->positions.find(kernel::vb::UCase(std::string(n)));
        return found == ix->positions.end() ? -1 : found->second;
    }
    size_t at = 0;
    for (int32_t i = 0; i < count_; ++i) {
        Entry e = entry_at(at);
        if (e.name.size() == n.size() && kernel::vb::EqualsText(e.name, n)) return i;
        at = e.end;
    }
    return -1;
}

int32_t cgametags::id_Index(std::string_view name) {
    int32_t i = find(name);
    if (i >= 0) return i;
    // Appending moves no entry, so the index needs no changed_at here.
    data_ += packed(trim_blanks(name), "");
    return count_++;
}

void cgametags::set_value(int32_t position, std::string_view value) {
    Entry e = entry(position);
    std::string length;
    put_length(length, value.size());
    // The length may itself change size: going from 5 to 200 characters takes it from one byte to
    // two, so the value is inserted behind the new length. The value must not be a view into
    // data_, which changes before it is read.
    data_.replace(e.valueAt, e.end - e.valueAt, length);
    data_.insert(e.valueAt + length.size(), value);
    changed_at(position, false);
}

void cgametags::store(std::string_view name, std::string_view value, bool join) {
    int32_t i = id_Index(name);
    std::string_view v = quotes_trimmed(value);
    if (join && i >= 8) {
        std::string_view stored = entry(i).value;
        if (!trim_blanks(stored).empty()) {
            // The joined text is built as a string of its own, because stored looks into data_,
            // which set_value rewrites.
            set_value(i, std::string(stored) + " " + std::string(v));
            return;
        }
    }
    set_value(i, v);
}

void cgametags::Reset() {
    Traced(kObject, "Reset", [&] {
        data_ = roster();
        // Must equal the number of names in roster(), since the walks rely on count_ alone to
        // stop.
        count_ = 7;
        index_.reset();
    });
}

std::string cgametags::Get_TagValue(std::string_view name) const {
    return Traced(kObject, "Get_TagValue", [&] {
        int32_t i = find(name);
        return i < 0 ? std::string() : std::string(entry(i).value);
    });
}

std::string cgametags::Get_TagValue(int32_t position) const {
    return Traced(kObject, "Get_TagValue", [&] {
        return position >= 0 && position < count_ ? std::string(entry(position).value)
                                                  : std::string();
    });
}

void cgametags::Let_TagValue(std::string_view name, std::string_view value) {
    Traced(kObject, "Let_TagValue", [&] { store(name, value, false); });
}

void cgametags::Let_TagValue(int32_t position, std::string_view value) {
    Traced(kObject, "Let_TagValue", [&] {
        // Roster tags can be deleted as well, so the list may be empty and have no position 0 to
        // fall back on.
        if (count_ == 0) return;
        if (position < 0 || position >= count_) position = 0;
        set_value(position, quotes_trimmed(value));
    });
}

std::string cgametags::Get_TagsBuffer(int32_t format) const {
    return Traced(kObject, "Get_TagsBuffer", [&] {
        std::string out;
        const char* separator = format == pqxpfExport ? " " : "\r\n";
        size_t at = 0;
        for (int32_t i = 0; i < count_; ++i) {
            Entry e = entry_at(at);
            if (i > 0) out += separator;
            out += "[";
            out += e.name;
            out += " \"";
            out += e.value;
            out += "\"]";
            at = e.end;
        }
        return out;
    });
}

int32_t cgametags::Get_TagIndex(std::string_view name) const {
    return Traced(kObject, "Get_TagIndex", [&] { return find(name); });
}

std::string cgametags::Get_TagName(int32_t position) const {
    return Traced(kObject, "Get_TagName", [&] {
        return position >= 0 && position < count_ ? std::string(entry(position).name)
                                                  : std::string();
    });
}

void cgametags::StoreTagPair(std::string_view line) {
    Traced(kObject, "StoreTagPair", [&] {
        std::string_view s = trim_blanks(line);
        if (s.size() < 2 || s.front() != '[') return;
        s = trim_blanks(s.substr(1, s.size() - 2));
        size_t blank = s.find(' ');
        if (s.empty() || blank == std::string_view::npos) return;
        // For [Event "Open"] the blank is at 5: the name is Event, and the rest goes to store,
        // which takes off the blank and the quotes.
        store(trim_blanks(s.substr(0, blank)), s.substr(blank), true);
    });
}

void cgametags::AddTag(std::string_view name, int32_t position) {
    Traced(kObject, "AddTag", [&] {
        std::string_view n = trim_blanks(name);
        if (find(n) >= 0) return;
        // In a set of 12 tags, position 9 inserts at 10 and position 0 at 7. The limit of count_
        // turns anything further into an append.
        int32_t p = std::min(std::max(position, int32_t{6}) + 1, count_);
        size_t at = p < count_ ? entry(p).begin : data_.size();
        data_.insert(at, packed(n, ""));
        ++count_;
        changed_at(p, true);
    });
}

void cgametags::DeleteTag(std::string_view name) {
    Traced(kObject, "DeleteTag", [&] {
        int32_t i = find(name);
        if (i < 0) return;
        Entry e = entry(i);
        // The offsets in e are read before the erase; its views may not be used after it.
        data_.erase(e.begin, e.end - e.begin);
        --count_;
        changed_at(i, true);
    });
}

void cgametags::DeleteTag(int32_t position) {
    Traced(kObject, "DeleteTag", [&] {
        if (position < 0 || position >= count_) return;
        Entry e = entry(position);
        data_.erase(e.begin, e.end - e.begin);
        --count_;
        changed_at(position, true);
    });
}

} // namespace library
