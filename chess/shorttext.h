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
    // A shared copy's link is taken as it stands; an own string is copied.
    ShortText(const ShortText& other) {
        if (other.owned())
            assign(other.str());
        else
            text_ = other.text_;
    }
    ShortText& operator=(const ShortText& other) {
        if (this == &other) return *this;
        if (other.owned()) {
            assign(other.str());
        } else {
            release();
            text_ = other.text_;
        }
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
    void assign(const std::string& text) {
        if (text.empty())
            release();
        else
            assign_text(text);
    }
    // The text, or "-" for an empty one.
    void assign_or_dash(const std::string& text);

private:
    static constexpr uintptr_t kOwned = 1; // the link is to a string of the text's own
    // assign for a text that is not empty.
    void assign_text(const std::string& text);
    // assign_text's steps when the old text is its own or the new one is not a known value
    // (k: the known value's copy, nullptr for none).
    [[gnu::noinline]] void assign_slow(const std::string& text, const std::string* k);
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
