// A text a move record keeps that is mostly one of a few short values (a square name, castling
// rights, "-", a promotion letter, nothing): those are held as a link to one shared copy, any
// other text in a string of its own. One pointer wide.
#pragma once

#include <cstdint>
#include <string>

namespace chess {

class ShortText {
public:
    ShortText() = default;
    ShortText(const ShortText& other) { assign(other.str()); }
    ShortText& operator=(const ShortText& other) {
        if (this != &other) assign(other.str());
        return *this;
    }
    ShortText(ShortText&& other) noexcept : text_(other.text_) { other.text_ = 0; }
    ShortText& operator=(ShortText&& other) noexcept {
        if (this != &other) {
            release();
            text_ = other.text_;
            other.text_ = 0;
        }
        return *this;
    }
    ~ShortText() { release(); }

    const std::string& str() const { return text_ ? *pointer() : nothing(); }
    bool empty() const { return !text_ || pointer()->empty(); }
    void assign(const std::string& text);
    // The text, or "-" for an empty one.
    void assign_or_dash(const std::string& text);

private:
    static constexpr uintptr_t kOwned = 1; // the link is to a string of the text's own
    // The shared copy of a known value, nullptr for another text.
    static const std::string* known(const std::string& text);
    static const std::string& nothing() {
        static const std::string empty;
        return empty;
    }
    const std::string* pointer() const {
        return reinterpret_cast<const std::string*>(text_ & ~kOwned);
    }
    bool owned() const { return (text_ & kOwned) != 0; }
    void release() {
        if (owned()) delete pointer();
        text_ = 0;
    }

    // 0 for nothing, else the link (with kOwned when the string is the text's own).
    uintptr_t text_ = 0;
};

} // namespace chess
