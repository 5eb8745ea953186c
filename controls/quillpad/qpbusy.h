// The control's busy guard: set for the length of a handler, cleared on every way out.
#pragma once

namespace quillpad {

struct busy_scope {
    explicit busy_scope(bool& f) : flag(f) { flag = true; }
    ~busy_scope() { flag = false; }
    busy_scope(const busy_scope&) = delete;
    busy_scope& operator=(const busy_scope&) = delete;
    bool& flag;
};

} // namespace quillpad
