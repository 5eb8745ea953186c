/*
 * Loads and stores the man-count limits and tests a board image against them. BoardMatchesFilter
 * turns the side choice into one or two pairings of entry group and colour, and side_ok checks one
 * such pairing.
 */
#include "programs/gamesieve/scan/cfiltermodel.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "kernel/vbruntime.h"
#include "programs/gamesieve/scan/inibool.h"

#include <algorithm>

namespace gamesieve {
namespace {

constexpr const char* kSection = "Filter";

// Missing or non-numeric text gives 0. The clamp comes before the cast because converting a double
// beyond the int32_t range is undefined: 3000000000 ends as 1000000000.
int32_t read_number(const std::string& key) {
    double v = BGenUtil::SettingNumber(BGenUtil::IniRead(kSection, key, int32_t{0})).value_or(0);
    return int32_t(std::clamp(v, -1e9, 1e9));
}

} // namespace

std::string cfiltermodel::Key(int32_t entry, const char* field) {
    // Entry 7 is in the second five and 7 % 5 = 2 picks B, so with "Min" the key is "Side2BMin".
    return std::string("Side") + (entry < 5 ? "1" : "2") + kMen[entry % 5] + field;
}

void cfiltermodel::ini_to_mvars() {
    Side1Color = read_number("Side1Color");
    for (int32_t i = 0; i < kEntries; ++i) {
        Entries[i].Sel = IniBool(kSection, Key(i, "Sel"), true);
        Entries[i].Min = read_number(Key(i, "Min"));
        Entries[i].Max = read_number(Key(i, "Max"));
    }
}

void cfiltermodel::mvars_to_ini() const {
    BGenUtil::IniWrite(kSection, "Side1Color", Side1Color);
    for (int32_t i = 0; i < kEntries; ++i) {
        BGenUtil::IniWrite(kSection, Key(i, "Sel"), Entries[i].Sel);
        BGenUtil::IniWrite(kSection, Key(i, "Min"), Entries[i].Min);
        BGenUtil::IniWrite(kSection, Key(i, "Max"), Entries[i].Max);
    }
}

int32_t count_this(const std::string& image, char man) {
    return int32_t(std::count(image.begin(), image.end(), man));
}

// Capital letters in the image are White's men, small ones Black's. Unselected entries are
// skipped, so a side with none selected passes; both limits are inclusive.
bool cfiltermodel::side_ok(const std::string& image, int32_t firstEntry, bool white) const {
    for (int32_t i = 0; i < 5; ++i) {
        const FilterEntry& e = Entries[firstEntry + i];
        if (!e.Sel) continue;
        char man = white ? kMen[i] : kernel::vb::LowerChar(kMen[i]);
        int32_t n = count_this(image, man);
        if (n < e.Min || n > e.Max) return false;
    }
    return true;
}

bool cfiltermodel::BoardMatchesFilter(const std::string& image) const {
    auto white_left = [&] { return side_ok(image, 0, true); };
    auto black_left = [&] { return side_ok(image, 0, false); };
    auto white_right = [&] { return side_ok(image, 5, true); };
    auto black_right = [&] { return side_ok(image, 5, false); };
    switch (Side1Color) {
    case 0:
        return white_left() && black_right();
    case 1:
        return black_left() && white_right();
    case 2:
        // With side 1 set to one queen and side 2 to none, a lone queen of either colour matches.
        return (white_left() && black_right()) || (black_left() && white_right());
    default:
        return false;
    }
}

} // namespace gamesieve
