// The move records of a load's lines, made in one block once every line is cut: each line
// takes its records from it in turn, so that a load makes and frees one block rather than
// one for each of its hundreds of lines. A line's records keep the whole block.
#pragma once

#include <cstddef>
#include <memory>

namespace chess {
class CMoveDetail;
}

namespace pgn {

// The move records of a line, made in one block with its count of holders.
using RecordBlock = chess::CMoveDetail[];

// A block of count records of its own.
std::shared_ptr<RecordBlock> MakeRecordBlock(size_t count);

class LoadRecords {
public:
    // A block for count records; the records not taken yet go.
    void Make(size_t count);
    // The next count records of the block, or a block of their own where it has no room.
    std::shared_ptr<RecordBlock> Take(size_t count);
    // Lets go of the block: the records taken stay with their holders.
    void Release() { Make(0); }

private:
    std::shared_ptr<RecordBlock> block_;
    size_t size_ = 0;
    size_t next_ = 0;
};

} // namespace pgn
