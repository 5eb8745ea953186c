#include "pgn/loadrecords.h"

#include "chess/cmovedetail.h"
#include "chess/spareblocks.h"

namespace pgn {

std::shared_ptr<RecordBlock> MakeRecordBlock(size_t count) {
    return std::allocate_shared<RecordBlock>(chess::SpareArrayAllocator<chess::CMoveDetail>(),
                                             count);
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
