/*
 * Keeps the chosen columns of a game list in display order, beside a table of offered tags that
 * records which are in use. Constructing a gamecolumns loads both through ini_to_mvars. The edit
 * methods then change only memory, so a change lasts only once mvars_to_ini is called. Column and
 * tag numbers start at 1, and the index lookups return 0 for not found.
 */
#include "library/gamecolumns.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "kernel/vbruntime.h"

#include <utility>

namespace library {
namespace {

// Pads and keeps the last two characters: 7 becomes "007", then "07"; 12 becomes "0012", then
// "12". 100 would give "00", so n must not exceed kMaxColumns.
std::string key_number(int32_t n) {
    std::string s = "00" + std::to_string(n);
    return s.substr(s.size() - 2);
}

int32_t read_number(const std::string& section, const std::string& key, int32_t def) {
    return BGenUtil::SettingLong(BGenUtil::IniRead(section, key, def), def);
}

} // namespace

const ColumnVariant& BookColumns() {
    static const ColumnVariant v{
        "cbooktags",
        "Game-List Columns",
        {"Event", "Site", "Date", "Round", "White", "Black", "Result", "Title"},
        "BookColumns",
        {"Title"}};
    return v;
}

// "ECO" is a default column but not an offered tag, so it is listed without any tag being marked
// for it.
const ColumnVariant& DatabaseColumns() {
    static const ColumnVariant v{"ccoltags",
                                 "Database Member Columns",
                                 {"Event", "Site", "Date", "Round", "White", "Black", "Result"},
                                 "DatabaseColumns",
                                 {"White", "Black", "Result", "ECO"}};
    return v;
}

// variant_ is a reference, so the variant must outlive this object; the statics of BookColumns and
// DatabaseColumns do.
gamecolumns::gamecolumns(const ColumnVariant& variant) : variant_(variant) {
    ini_to_mvars();
}

void gamecolumns::init_tags() {
    tags_.clear();
    for (const std::string& name : variant_.Offered)
        tags_.push_back({name, kernel::vb::UCase(name), false});
}

// Trims and upper-cases the name to match the stored Key, so " white " finds "White" as number 5
// in both variants.
int32_t gamecolumns::tagname_index(const std::string& name) const {
    std::string key = kernel::vb::UCase(BGenUtil::Trim(name));
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i].Key == key) return static_cast<int32_t>(i) + 1;
    return 0;
}

// With duplicate names, which move_right and add_column let in, the first column wins.
int32_t gamecolumns::colname_index(const std::string& name) const {
    std::string key = kernel::vb::UCase(BGenUtil::Trim(name));
    for (size_t i = 0; i < columns_.size(); ++i)
        if (kernel::vb::UCase(columns_[i].Name) == key) return static_cast<int32_t>(i) + 1;
    return 0;
}

void gamecolumns::mark(const std::string& name, bool inUse) {
    // A name that is not offered gives 0 and is passed over, so callers may mark any column name.
    if (int32_t i = tagname_index(name)) tags_[size_t(i - 1)].InUse = inUse;
}

void gamecolumns::ini_to_mvars() {
    init_tags();
    columns_.clear();
    const std::string& section = variant_.Section;
    int32_t count = read_number(section, "Count", 0);
    // A missing Count reads as 0, so a new section gets the defaults, written back at once. A list
    // saved empty also has Count 0 and comes back as the defaults.
    if (count <= 0) {
        for (const std::string& name : variant_.Defaults) {
            columns_.push_back({name, kAlignCenter, kAlignLeft});
            mark(name, true);
        }
        mvars_to_ini();
        return;
    }
    // The cap keeps the keys two digits long: a Count of 150 reads at most 99 columns.
    for (int32_t n = 1; n <= std::min(count, kMaxColumns); ++n) {
        std::string nn = key_number(n);
        std::string name = BGenUtil::IniRead(section, "Title" + nn, "?");
        // "?" stands for a missing title. The list ends at the first gap, even when later numbers
        // have entries.
        if (name == "?") break;
        columns_.push_back({name, read_number(section, "AlignTitle" + nn, kAlignCenter),
                            read_number(section, "AlignData" + nn, kAlignLeft)});
        mark(name, true);
    }
}

// Entries numbered above the new Count are not touched here; ini_to_mvars never reads past Count,
// so they do no harm.
void gamecolumns::mvars_to_ini() const {
    const std::string& section = variant_.Section;
    BGenUtil::IniWrite(section, "Count", Get_Columns());
    for (int32_t n = 1; n <= Get_Columns(); ++n) {
        const ChosenColumn& c = columns_[size_t(n - 1)];
        std::string nn = key_number(n);
        BGenUtil::IniWrite(section, "Title" + nn, c.Name);
        BGenUtil::IniWrite(section, "AlignTitle" + nn, c.AlignTitle);
        BGenUtil::IniWrite(section, "AlignData" + nn, c.AlignData);
    }
}

std::string gamecolumns::Get_TagName(int32_t column) const {
    return column >= 1 && column <= Get_Columns() ? columns_[size_t(column - 1)].Name
                                                  : std::string();
}

int32_t gamecolumns::Get_AlignTitle(int32_t column) const {
    return column >= 1 && column <= Get_Columns() ? columns_[size_t(column - 1)].AlignTitle : 0;
}

int32_t gamecolumns::Get_AlignData(int32_t column) const {
    return column >= 1 && column <= Get_Columns() ? columns_[size_t(column - 1)].AlignData : 0;
}

bool gamecolumns::move_right(const std::string& tagName) {
    // Tested before mark, so a tag refused by a full list is not shown as in use.
    if (Get_Columns() >= kMaxColumns) return false;
    mark(tagName, true);
    columns_.push_back({tagName, kAlignCenter, kAlignLeft});
    return true;
}

bool gamecolumns::move_left(const std::string& name) {
    mark(name, false);
    int32_t j = colname_index(name);
    if (j == 0) return false;
    columns_.erase(columns_.begin() + (j - 1));
    return true;
}

bool gamecolumns::move_up(int32_t column) {
    if (column < 2 || column > Get_Columns()) return false;
    // Column 3 sits at index 2 and trades places with index 1, becoming column 2.
    std::swap(columns_[size_t(column - 1)], columns_[size_t(column - 2)]);
    return true;
}

bool gamecolumns::move_down(int32_t column) {
    // The last column is refused because columns_[column] below would lie past the end.
    if (column < 1 || column >= Get_Columns()) return false;
    std::swap(columns_[size_t(column - 1)], columns_[size_t(column)]);
    return true;
}

bool gamecolumns::add_column(const std::string& name) {
    std::string n = BGenUtil::Trim(name);
    if (n.empty() || Get_Columns() >= kMaxColumns) return false;
    columns_.push_back({n, kAlignCenter, kAlignLeft});
    return true;
}

bool gamecolumns::set_align_title(int32_t column, int32_t align) {
    if (column < 1 || column > Get_Columns()) return false;
    columns_[size_t(column - 1)].AlignTitle = align;
    return true;
}

bool gamecolumns::set_align_data(int32_t column, int32_t align) {
    if (column < 1 || column > Get_Columns()) return false;
    columns_[size_t(column - 1)].AlignData = align;
    return true;
}

} // namespace library
