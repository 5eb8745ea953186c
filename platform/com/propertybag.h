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

// A control with stored properties. The host raises InitProperties for an instance newly
// placed on its form, ReadProperties when it loads the instance with its stored
// properties, and WriteProperties when it saves its form.
class Persistable {
public:
    virtual ~Persistable() = default;
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag& bag) { (void)bag; }
    virtual void WriteProperties(PropertyBag& bag) { (void)bag; }
};

// The host's side of loading an instance: ReadProperties with the stored bag, or
// InitProperties when there is none.
void LoadProperties(Persistable& control, const PropertyBag* stored);
// The bag the host stores for the instance.
PropertyBag SaveProperties(Persistable& control);

} // namespace com
