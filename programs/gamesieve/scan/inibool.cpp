/*
 * Reads the setting as text and tries the two words first, then a number; text that is neither
 * yields false, not def.
 */
#include "programs/gamesieve/scan/inibool.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "kernel/vbruntime.h"

namespace gamesieve {

bool IniBool(const std::string& section, const std::string& key, bool def) {
    std::string text = BGenUtil::IniRead(section, key, def);
    if (kernel::vb::EqualsText(text, "True")) return true;
    if (kernel::vb::EqualsText(text, "False")) return false;
    return BGenUtil::SettingNumber(text).value_or(0) != 0;
}

} // namespace gamesieve
