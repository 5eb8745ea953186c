// Editor lists a load frees, kept for its next lines: a game makes a list for every line and
// frees them all when the next game clears it, thousands a file.
#include "controls/table/cmovelistlink.h"
#include "controls/table/movelist_impl.h"

#include <typeinfo>
#include <vector>

namespace table {

namespace {

constexpr size_t kSpareLists = 1024;

// Never freed: lists freed at exit may still be kept.
std::vector<std::shared_ptr<CMovelist>>& spare_lists() {
    static auto* spare = new std::vector<std::shared_ptr<CMovelist>>;
    return *spare;
}

bool tracing() {
    return common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

} // namespace

std::shared_ptr<CMovelist> CMovelist::Make() {
    // A traced or general list is made by the constructor's own steps.
    if (load_shortcuts_ && !tracing()) {
        std::vector<std::shared_ptr<CMovelist>>& spare = spare_lists();
        while (!spare.empty()) {
            std::shared_ptr<CMovelist> list = std::move(spare.back());
            spare.pop_back();
            // One taken up again by its holder stays with it.
            if (list.use_count() != 1) continue;
            list->renew();
            return list;
        }
    }
    return std::make_shared<CMovelist>();
}

bool CMovelist::renewable() const {
    return load_shortcuts_ && !viewer_ && !paint_owed_ && typeid(*this) == typeid(CMovelist) &&
           !tracing();
}

bool CMovelist::keeps_for_next() {
    // Only the one freeing it may hold it: the list is made anew for whoever takes it next.
    return spare_lists().size() < kSpareLists && weak_from_this().use_count() == 1;
}

void CMovelist::keep_for_next() {
    spare_lists().push_back(shared_from_this());
    // The link is kept for the next line, nothing of this one's game with it.
    if (link_) link_->Rebind(nullptr);
}

} // namespace table
