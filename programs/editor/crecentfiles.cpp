/*
 * Keeps a fixed number of paths, newest first, with the empty slots at the end. `Load` and
 * `Remove` keep that order by closing gaps, and `Add` relies on it when it reuses the last slot.
 * Changes reach the settings file when `Save` is called.
 */
#include "programs/editor/crecentfiles.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "kernel/vbruntime.h"

#include <algorithm>

namespace editor {

int32_t crecentfiles::ReadListSize() {
    // What is no number (a word, one beyond a double or far below zero) counts as 0; the
    // count is held to 1 to 99 before it is rounded.
    const double v = BGenUtil::SettingNumber(BGenUtil::IniRead("Files", "Files", "10")).value_or(0);
    if (v > 99) return 99;
    return v < 1 ? 1 : kernel::vb::CLng(v);
}

crecentfiles::crecentfiles(int32_t size) : slots_(size_t(std::max<int32_t>(1, size))) {}

// Two digits at most: 7 gives "File07", while 100 would wrap to "File00".
std::string crecentfiles::Key(int32_t i) {
    int32_t d = i % 100;
    return std::string("File") + char('0' + d / 10) + char('0' + d % 10);
}

void crecentfiles::Load() {
    std::fill(slots_.begin(), slots_.end(), std::string());
    size_t next = 0;
    for (int32_t i = 1; i <= Size(); ++i) {
        std::string path = BGenUtil::IniReadPath("Files", Key(i), "");
        // `next` moves on only for a kept path, so dropped entries leave no gap.
        if (!path.empty() && BGenUtil::FileExists(path)) slots_[next++] = path;
    }
}

void crecentfiles::Save() const {
    BGenUtil::IniWrite("Files", "Files", Size());
    for (int32_t i = 1; i <= Size(); ++i)
        BGenUtil::IniWrite("Files", Key(i), BGenUtil::Trim(Slot(i)));
}

void crecentfiles::Add(const std::string& path) {
    Remove(path);
    // Brings the last slot to the front, where it is overwritten: an empty one if there is room,
    // else the oldest path.
    std::rotate(slots_.rbegin(), slots_.rbegin() + 1, slots_.rend());
    slots_[0] = path;
}

void crecentfiles::Remove(const std::string& path) {
    std::string p = BGenUtil::Trim(path);
    for (auto& slot : slots_)
        if (!slot.empty() && BGenUtil::Trim(slot) == p) {
            slot.clear();
            close_up();
            return;
        }
}

void crecentfiles::close_up() {
    // The stable form keeps the paths in their order of age.
    std::stable_partition(slots_.begin(), slots_.end(),
                          [](const std::string& s) { return !s.empty(); });
}

} // namespace editor
