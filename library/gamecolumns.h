// The columns of a game list: the tags a list offers, the chosen columns in display order
// with the alignment of header and cells, and their section of the program's settings
// file (Count, TitleNN, AlignTitleNN, AlignDataNN). The column chooser windows edit it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace library {

// The grid's cell alignments offered (all vertically centred).
inline constexpr int32_t kAlignLeft = 1;
inline constexpr int32_t kAlignCenter = 4;
inline constexpr int32_t kAlignRight = 7;

// The two-digit keys hold at most this many columns.
inline constexpr int32_t kMaxColumns = 99;

// What differs between the book list and the database list.
struct ColumnVariant {
    std::string Object;  // "cbooktags", "ccoltags"
    std::string Caption; // of the chooser window
    std::vector<std::string> Offered;
    std::string Section;
    std::vector<std::string> Defaults;
};
const ColumnVariant& BookColumns();
const ColumnVariant& DatabaseColumns();

struct AvailableTag {
    std::string Name;
    std::string Key; // upper case
    bool InUse = false;
};

struct ChosenColumn {
    std::string Name;
    int32_t AlignTitle = kAlignCenter;
    int32_t AlignData = kAlignLeft;
};

class gamecolumns {
public:
    // Builds the tag table and reads the list from the section (writing the default list
    // when the section holds none).
    explicit gamecolumns(const ColumnVariant& variant);

    const ColumnVariant& Variant() const { return variant_; }
    int32_t Get_Columns() const { return static_cast<int32_t>(columns_.size()); }
    // "" and 0 for a number outside 1..Get_Columns.
    std::string Get_TagName(int32_t column) const;
    int32_t Get_AlignTitle(int32_t column) const;
    int32_t Get_AlignData(int32_t column) const;
    const std::vector<AvailableTag>& Tags() const { return tags_; }

    // The tag table with no tag in use, the list read from the section.
    void ini_to_mvars();
    void mvars_to_ini() const;

    // Edits of the list (columns numbered from 1). Each returns false when it changed
    // nothing: a full list, a number out of range.
    bool move_right(const std::string& tagName); // append an offered tag
    bool move_left(const std::string& name);     // remove the first column of that name
    bool move_up(int32_t column);
    bool move_down(int32_t column);
    bool add_column(const std::string& name); // a typed name, unchecked
    bool set_align_title(int32_t column, int32_t align);
    bool set_align_data(int32_t column, int32_t align);

    // 1-based numbers; 0 when there is none.
    int32_t tagname_index(const std::string& name) const;
    int32_t colname_index(const std::string& name) const;

private:
    void init_tags();
    void mark(const std::string& name, bool inUse);

    const ColumnVariant& variant_;
    std::vector<AvailableTag> tags_;
    std::vector<ChosenColumn> columns_;
};

} // namespace library
