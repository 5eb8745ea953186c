// A text a move record keeps that is mostly one of a few short values (a square name, castling
// rights, "-", a promotion letter, nothing): those are held as a link to one shared copy, any
// other text in a string of its own. One pointer wide.
#pragma once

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
    ShortText(ShortText&& other) noexcept : text_(other.text_) { other.text_ = none(); }
    ShortText& operator=(ShortText&& other) noexcept {
        if (this != &other) {
            release();
            text_ = other.text_;
            other.text_ = none();
        }
        return *this;
    }
    ~ShortText() { release(); }

    const std::string& str() const { return *text_; }
    bool empty() const { return text_->empty(); }
    void assign(const std::string& text);
    // The text, or "-" for an empty one.
    void assign_or_dash(const std::string& text);

private:
    // The shared copy of a known value, nullptr for another text.
    static const std::string* known(const std::string& text);
    static const std::string* none();
    bool owned() const;
    void release() {
        if (owned()) delete text_;
    }

    const std::string* text_ = none();
};

} // namespace chess
