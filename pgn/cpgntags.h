// The tag pairs of one game: an ordered list led by the Seven Tag Roster ("Event", "Site",
// "Date", "Round", "White", "Black", "Result"). Names are unique without regard to case and
// keep the form in which they first came.
//
// A tag name is a PGN symbol: letters, digits and "_+#=:-", beginning with a letter or a
// digit; other names are refused (the list stays as it was), so that every tag written can
// be read back. Values are written between double quotes with "\" and the double quote
// escaped by a backslash, and read back unescaped.
#pragma once

#include "chess/ipgnfile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace chess {
class CGame;
}

namespace pgn {

class cpgntags;

// The result token of a game whose result is not known.
inline constexpr const char* kUnknownResult = "*";

// A tag key: a tag name, or a 0-based index into the list.
using TagKey = std::variant<std::string, int32_t>;

// The tag grid dialog that the control provides: shows the tags of game, for editing when
// editable is true, and answers whether the user changed any.
using TagGridDialog = std::function<bool(chess::CGame& game, cpgntags& tags, bool editable)>;
void SetTagGridDialog(TagGridDialog dialog);

class cpgntags : public chess::ipgntags {
public:
    cpgntags();

    bool Get_Changed() override { return changed_; }
    // Inserts a new tag with an empty value right after place (never before index 7);
    // nothing when the name is present or is no PGN symbol.
    void AddTag(const std::string& name, int32_t place);
    void DeleteTag(const TagKey& key);
    // The tag grid dialog, for editing; Changed tells whether the user changed a tag. Refused
    // (Changed False) while a load runs.
    void EditTags(chess::CGame& game, bool allowEdit) override;
    // The tag grid dialog, for viewing; Changed becomes False.
    void ViewTags(chess::CGame& game) override;
    std::string Get_Module() const { return "cpgntags"; }
    // The count of tags.
    int32_t Get_Tags() const { return static_cast<int32_t>(list_.size()); }
    void Reset() override;
    // One tag pair as line chunking delivers it, from its "[" to its closing "]".
    void StoreTagPair(std::string_view chunk);
    // Every tag pair, each followed by CR LF (import form, any format but 200) or by one
    // blank (export form, 200); an empty Result is written as the unknown result "*".
    std::string Get_TagsBuffer(int32_t format);
    // The value of the tag of that key (its name in upper case) as stored, looked up without
    // a trace; nullptr when absent.
    const std::string* StoredValue(std::string_view key) const;
    // -1 when the name is absent.
    int32_t Get_TagIndex(const std::string& name);
    std::string Get_TagName(int32_t index);
    std::string Get_TagValue(const TagKey& key);
    std::string Get_TagValue(const std::string& name) override {
        return Get_TagValue(TagKey(name));
    }
    std::string Get_TagValue(const char* name) { return Get_TagValue(TagKey(std::string(name))); }
    // Sets the value (blanks and one pair of surrounding quotes removed), appending a named
    // tag that is absent.
    void Let_TagValue(const TagKey& key, const std::string& value);
    void Let_TagValue(const std::string& name, const std::string& value) override {
        Let_TagValue(TagKey(name), value);
    }
    void Let_TagValue(const char* name, const std::string& value) {
        Let_TagValue(TagKey(std::string(name)), value);
    }

    // Whether name is a PGN symbol.
    static bool IsTagName(const std::string& name);
    // The value as written between the quotes, and back.
    static std::string EscapeValue(const std::string& value);
    static std::string UnescapeValue(const std::string& text);

private:
    struct Entry {
        std::string name;
        std::string key;
        std::string value;
    };

    static std::string trim_quotes(const std::string& text);
    int32_t id_index(std::string_view name);
    bool id_exists(const TagKey& key);
    int32_t var_index(const TagKey& key);
    int32_t find_key(std::string_view name) const;
    std::string formatted_record(int32_t index);
    void forget_index();

    // Up to this many tags a lookup searches the list; beyond, it uses index_.
    static constexpr size_t kSearchedTags = 32;
    std::vector<Entry> list_;
    mutable std::unordered_map<std::string, int32_t> index_; // key -> first position
    mutable size_t indexed_ = 0;                             // positions in index_
    mutable size_t next_key_ = 0; // the entry after the one a short list's search last found
    // Whether the list begins with the roster's entries as Reset makes them: no entry of them
    // was taken out or put before one since.
    bool roster_kept_ = false;
    bool changed_ = false;
};

} // namespace pgn
