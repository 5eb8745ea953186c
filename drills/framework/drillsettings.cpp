/*
 * Hands each drill setting to BGenUtil, with one pair of functions for values in the settings file
 * and one for text already read.
 */
#include "drills/framework/drillsettings.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"

namespace drills {

bool BoolFromText(const std::string& text, bool def) {
    return BGenUtil::SettingBool(text, def);
}

int32_t LongFromText(const std::string& text, int32_t def, int32_t low, int32_t high) {
    // With default 3 and range 0 to 9, "12" gives 3, not 9.
    return BGenUtil::SettingLong(text, def, low, high);
}

bool ReadBool(const std::string& section, const std::string& key, bool def) {
    return BGenUtil::IniReadBool(section, key, def);
}

int32_t ReadLong(const std::string& section, const std::string& key, int32_t def, int32_t low,
                 int32_t high) {
    return BGenUtil::IniReadLong(section, key, def, low, high);
}

} // namespace drills
