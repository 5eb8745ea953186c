// The editor's recent-files list: a fixed number of slots, the most recent first, kept in
// section "Files" of the program's settings file between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

class crecentfiles {
public:
    // The list size stored under [Files] Files (default 10); at least 1.
    static int32_t ReadListSize();

    explicit crecentfiles(int32_t size = 10);
    int32_t Size() const { return int32_t(slots_.size()); }
    // Slot i (1-based); "" for an empty slot.
    const std::string& Slot(int32_t i) const { return slots_[size_t(i - 1)]; }

    // Fills the list from the settings, dropping entries whose file is missing or empty.
    void Load();
    // Writes the list size and one key per slot.
    void Save() const;
    // Puts the path first; a listed copy of it moves up, a full list drops its oldest.
    void Add(const std::string& path);
    // Removes the first slot holding the path (compared exactly: paths are case-sensitive).
    void Remove(const std::string& path);

    // "File01" ... "File99": the key of slot i.
    static std::string Key(int32_t i);

private:
    void close_up();
    std::vector<std::string> slots_;
};

} // namespace editor
