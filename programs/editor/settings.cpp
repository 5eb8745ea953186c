/*
 * Hands each read to BGenUtil's INI readers; the two readers with a fixed range go through
 * ReadLong.
 */
#include "programs/editor/settings.h"

#include "ui/app.h"

namespace editor {

int32_t ReadLong(const std::string& section, const std::string& key, int32_t def, int32_t low,
                 int32_t high) {
    return BGenUtil::IniReadLong(section, key, def, low, high);
}

float ReadSingle(const std::string& section, const std::string& key, float def, float low,
                 float high) {
    return BGenUtil::IniReadSingle(section, key, def, low, high);
}

bool ReadBool(const std::string& section, const std::string& key, bool def) {
    return BGenUtil::IniReadBool(section, key, def);
}

int32_t ReadPointSize(const std::string& section, const std::string& key, int32_t def) {
    return ReadLong(section, key, def, 1, BGenUtil::kMostPointSize);
}

int32_t ReadTwips(const std::string& section, const std::string& key, int32_t def) {
    // The upper limit is asked for at each call, so it is the width of the screen at that moment,
    // as a whole number of twips.
    return ReadLong(section, key, def, 0, int32_t(ui::Screen().Width()));
}

} // namespace editor
