// The tag pairs of one game: an ordered list that begins with the seven roster tags, is
// searched by name without regard to letter case and is written back as PGN tag lines.
// A key is a tag name (text) or a position from 0 (number).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace library {

// Format codes of Get_TagsBuffer.
inline constexpr int32_t pqxpfImport = 100;
inline constexpr int32_t pqxpfExport = 200;

class cgametags {
public:
    cgametags() { Reset(); }
    cgametags(const cgametags& other) : data_(other.data_), count_(other.count_) {}
    cgametags& operator=(const cgametags& other) {
        data_ = other.data_;
        count_ = other.count_;
        index_.reset();
        return *this;
    }
    cgametags(cgametags&&) = default;
    cgametags& operator=(cgametags&&) = default;

    // Empties the list and stores Event, Site, Date, Round, White, Black and Result with
    // empty values.
    void Reset();

    // Empty text for a name not in the list or a position outside 0 to count - 1.
    std::string Get_TagValue(std::string_view name) const;
    std::string Get_TagValue(int32_t position) const;
    // A name not yet in the list is added at its end; a position out of range addresses 0.
    // The value is trimmed and loses one pair of surrounding double quotes.
    void Let_TagValue(std::string_view name, std::string_view value);
    void Let_TagValue(int32_t position, std::string_view value);

    // The tag lines: "[Name "value"]" joined by CR LF (100 and any other code) or by one
    // blank (200); nothing after the last one.
    std::string Get_TagsBuffer(int32_t format) const;
    // -1 when there is no tag of that name; never adds.
    int32_t Get_TagIndex(std::string_view name) const;
    std::string Get_TagName(int32_t position) const;
    int32_t Get_Tags() const { return count_; }

    // Parses one tag line and stores its pair; a tag at position 8 or later that already
    // holds a value gets the new value after a blank.
    void StoreTagPair(std::string_view line);
    // Inserts an empty tag after the position, never before position 7; an existing name
    // changes nothing. A position beyond the end appends.
    void AddTag(std::string_view name, int32_t position);
    void DeleteTag(std::string_view name);
    void DeleteTag(int32_t position);

    bool Get_Changed() const { return false; }
    std::string Get_Module() const { return "cgametags"; }

    // The value normal form: blanks trimmed, one pair of surrounding double quotes dropped.
    static std::string trim_quotes(std::string_view value);

private:
    // The tags are packed one after another into one text, each as the length of its name,
    // the name (as first stored; lookups compare it in upper case), the length of its value
    // and the value: a game list holds many sets, so they are kept small.
    struct Entry {
        size_t begin = 0, valueAt = 0, end = 0;
        std::string_view name, value;
    };
    Entry entry_at(size_t at) const;
    // The entry of a position, found from the start.
    Entry entry(int32_t position) const;
    int32_t find(std::string_view name) const;
    int32_t id_Index(std::string_view name);
    void set_value(int32_t position, std::string_view value);
    void store(std::string_view name, std::string_view value, bool join);

    // A set of many tags also keeps where its entries begin and its names' positions, so
    // that a lookup does not walk the text (a set of a few tags has no index).
    struct Index {
        std::vector<size_t> begins;                         // of entries 0 to begins.size() - 1
        std::unordered_map<std::string, int32_t> positions; // upper-case name -> position
        int32_t named = 0;                                  // entries in positions
    };
    static constexpr int32_t kIndexedTags = 32;
    Index* index() const;
    // After a change at position: what lies behind it is found again.
    void changed_at(int32_t position, bool shifted);

    std::string data_;
    int32_t count_ = 0;
    mutable std::unique_ptr<Index> index_;
};

} // namespace library
