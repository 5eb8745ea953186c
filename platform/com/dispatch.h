// Late binding: objects whose members are reached by name at run time, and the values
// such calls pass. Header only, so that every control can be a Dispatch without a link
// dependency on the component registry.
#pragma once

#include "kernel/runtime_error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace com {

class Dispatch;
using DispatchPtr = std::shared_ptr<Dispatch>;

// Empty, Boolean, Long, Double, String (Windows-1252) or an object.
using Variant = std::variant<std::monostate, bool, int32_t, double, std::string, DispatchPtr>;

inline constexpr int32_t kNoSuchMember = 438;

class Dispatch {
public:
    virtual ~Dispatch() = default;
    // Calls a method or reads a property by name (letters compared without case);
    // arguments passed by reference may be changed. Unknown members raise error 438.
    virtual Variant Invoke(const std::string& member, std::vector<Variant>& args) {
        (void)args;
        noSuchMember(member);
    }
    // Sets a property by name.
    virtual void LetProperty(const std::string& member, const Variant& value) {
        (void)value;
        noSuchMember(member);
    }

protected:
    [[noreturn]] static void noSuchMember(const std::string& member) {
        kernel::Raise(kNoSuchMember, member, "Object doesn't support this property or method");
    }
};

// Conversions as the late-bound calls need them; a value that does not convert raises
// error 13 (type mismatch).
int32_t ToLong(const Variant& v);
double ToDouble(const Variant& v);
bool ToBool(const Variant& v);
std::string ToString(const Variant& v);
// Equal type and value; Long and Double compare by value.
bool SameValue(const Variant& a, const Variant& b);

// Case-blind comparison of member names (ASCII).
bool SameName(const std::string& a, const std::string& b);

// Invoke with a temporary argument list.
Variant CallByName(Dispatch& object, const std::string& member, std::vector<Variant> args = {});

} // namespace com
