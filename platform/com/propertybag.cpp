/*
 * Holds a control's saved properties as a list of pairs that reads, writes and lookups scan with
 * SameName, so the case of a key does not matter. On loading, a null bag pointer means a new
 * instance and leads to InitProperties instead of ReadProperties.
 */
#include "com/propertybag.h"

#include <algorithm>

namespace com {

Variant PropertyBag::ReadProperty(const std::string& name, const Variant& defaultValue) const {
    for (const auto& [key, value] : entries_)
        if (SameName(key, name)) return value;
    return defaultValue;
}

void PropertyBag::WriteProperty(const std::string& name, const Variant& value,
                                const std::optional<Variant>& defaultValue) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return SameName(e.first, name); });
    // An earlier write may have stored another value; left in place, it would be read back instead
    // of the default.
    if (defaultValue && SameValue(value, *defaultValue)) {
        if (it != entries_.end()) entries_.erase(it);
        return;
    }
    // An overwrite keeps the entry's position and the key's first spelling.
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(name, value);
}

bool PropertyBag::Contains(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return SameName(e.first, name); });
}

void LoadProperties(Persistable& control, const PropertyBag* stored) {
    if (stored)
        control.ReadProperties(*stored);
    else
        control.InitProperties();
}

PropertyBag SaveProperties(Persistable& control) {
    PropertyBag bag;
    control.WriteProperties(bag);
    return bag;
}

} // namespace com
