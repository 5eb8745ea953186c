#include "pgn/pgnevents.h"

#include <memory>
#include <utility>
#include <vector>

namespace pgn {

namespace {
// The pump, and the pumps replaced while one ran: a pump may replace itself while it runs,
// so those are freed once no pump runs. A yield then calls the pump without taking a
// reference to it.
struct Pumps {
    std::unique_ptr<std::function<void()>> current;
    std::vector<std::unique_ptr<std::function<void()>>> replaced;
    int running = 0;
};

constinit Pumps all_pumps;

Pumps& pumps() {
    return all_pumps;
}
} // namespace

void SetEventPump(std::function<void()> p) {
    Pumps& all = pumps();
    if (all.running > 0 && all.current) all.replaced.push_back(std::move(all.current));
    all.current = p ? std::make_unique<std::function<void()>>(std::move(p)) : nullptr;
}

void DoEvents() {
    Pumps& all = pumps();
    if (!all.current) return;
    struct Run {
        Pumps& all;
        explicit Run(Pumps& p) : all(p) { ++all.running; }
        ~Run() {
            if (--all.running == 0) all.replaced.clear();
        }
    } run(all);
    (*all.current)();
}

} // namespace pgn
