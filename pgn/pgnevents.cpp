#include "pgn/pgnevents.h"

#include <memory>
#include <utility>

namespace pgn {

namespace {
// Held by a shared pointer so that a pump may replace itself while it runs.
std::shared_ptr<std::function<void()>>& pump() {
    static std::shared_ptr<std::function<void()>> p;
    return p;
}
} // namespace

void SetEventPump(std::function<void()> p) {
    pump() = p ? std::make_shared<std::function<void()>>(std::move(p)) : nullptr;
}

void DoEvents() {
    if (!pump()) return;
    auto keep = pump();
    (*keep)();
}

} // namespace pgn
