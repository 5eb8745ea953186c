// The man-count filter: for each side the least and greatest number of queens, rooks,
// bishops, knights and pawns a position must hold, kept in section "Filter" of the
// program's settings file. Side 1 is the side the side choice names, side 2 its opponent.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gamesieve {

struct FilterEntry {
    bool Sel = true;
    int32_t Min = 0;
    int32_t Max = 0;
};

class cfiltermodel {
public:
    // Entries 0..4: side 1 queens, rooks, bishops, knights, pawns; 5..9 the same of side 2.
    static constexpr int32_t kEntries = 10;
    static constexpr const char* kMen = "QRBNP";

    int32_t Side1Color = 0; // 0 White has, 1 Black has, 2 one side has
    std::array<FilterEntry, kEntries> Entries{};

    void ini_to_mvars();
    void mvars_to_ini() const;

    // True when the 64-character board image passes the filter.
    bool BoardMatchesFilter(const std::string& image) const;

    // The settings key of an entry's field ("Side2QMin").
    static std::string Key(int32_t entry, const char* field);

private:
    bool side_ok(const std::string& image, int32_t firstEntry, bool white) const;
};

int32_t count_this(const std::string& image, char man);

} // namespace gamesieve
