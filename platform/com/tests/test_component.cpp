// A component library with one class, "Orvanta.Echo", whose Version is "1.2.3".
#include "com/dispatch.h"

#include <cstring>

namespace {

class Echo : public com::Dispatch {
public:
    explicit Echo(std::string name) : name_(std::move(name)) {}
    com::Variant Invoke(const std::string& member, std::vector<com::Variant>& args) override {
        if (com::SameName(member, "Version")) return std::string("1.2.3");
        if (com::SameName(member, "Name")) return name_;
        // Twice with another number of arguments falls through to the base class like an unknown
        // member.
        if (com::SameName(member, "Twice") && args.size() == 1) {
            args[0] = com::ToLong(args[0]) * 2;
            return {};
        }
        return Dispatch::Invoke(member, args);
    }

private:
    std::string name_;
};

} // namespace

namespace ui {
class Control;
}

// C linkage keeps the symbol's name unmangled, so it can be looked up by that name in the loaded
// library.
extern "C" com::Dispatch* orvanta_create_component(const char* progId, ui::Control*,
                                                   const char* name) {
    if (std::strcmp(progId, "Orvanta.Echo") != 0) return nullptr;
    // The library keeps no pointer to the new object, so its release is left to the caller.
    return new Echo(name);
}
