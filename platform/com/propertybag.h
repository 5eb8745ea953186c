// The stored properties of a user control: what its host saves with its form and hands
// back when the form loads. A value written equal to its default is not stored.
#pragma once

#include "com/dispatch.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com {

class PropertyBag {
public:
    // The stored value, or defaultValue when the bag lacks the key (keys without case).
    Variant ReadProperty(const std::string& name, const Variant& defaultValue = {}) const;
    // Stores the value, or removes the key when the value equals the given default.
    void WriteProperty(const std::string& name, const Variant& value,
                       const std::optional<Variant>& defaultValue = std::nullopt);
    bool Contains(const std::string& name) const;
    // Keys in the order first written.
    const std::vector<std::pair<std::string, Variant>>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::pair<std::string, Variant>> entries_;
};

} // namespace com
