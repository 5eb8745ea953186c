#include "pgn/loadrecords.h"

#include "chess/cmovedetail.h"
#include "chess/spareblocks.h"

#include <memory>

namespace pgn {

namespace {
using RecordAllocator = chess::SpareArrayAllocator<chess::CMoveDetail>;

// Lets go of a block's records and its room, the records' destructors inlined in one loop.
struct DisposeRecords {
    size_t count;
    [[gnu::flatten]] void operator()(chess::CMoveDetail* records) const noexcept {
        std::destroy_n(records, count);
        RecordAllocator().deallocate(records, count);
    }
};
} // namespace

std::shared_ptr<RecordBlock> MakeRecordBlock(size_t count) {
    chess::CMoveDetail* records = RecordAllocator().allocate(count);
    // A record's making throws nothing; the block's holder count is made apart, and where it
    // cannot be, the records go again.
    std::uninitialized_value_construct_n(records, count);
    return std::shared_ptr<RecordBlock>(records, DisposeRecords{count}, RecordAllocator());
}

void LoadRecords::Make(size_t count) {
    block_ = count > 0 ? MakeRecordBlock(count) : nullptr;
    size_ = count;
    next_ = 0;
}

std::shared_ptr<RecordBlock> LoadRecords::Take(size_t count) {
    if (!block_ || count > size_ - next_) return MakeRecordBlock(count);
    std::shared_ptr<RecordBlock> records(block_, block_.get() + next_);
    next_ += count;
    return records;
}

} // namespace pgn
