// The move list of the benchmarks' core load: it keeps the records it is given and has no
// cells, so that a load is measured without any display list.
#pragma once

#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "pgn/pgnhooks.h"
#include "pgn/testing/pgntesting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pgn::bench {

// A move list that keeps the records it is given and has no cells: what a load costs
// without any display list.
class RecordList : public chess::imovelist, public pgn::ipgnmovelist {
public:
    void Initialize(chess::cgameline& line) override { line_ = &line; }
    void FreeObjects() override { ClearMovelist(); }
    // Freed, it holds nothing of its line.
    bool ServesAgain() const override { return true; }
    void ClearMovelist() override {
        records_.clear();
        last_color_ = 0;
        spawn_ = false;
    }
    void RestoreGrid() override {}
    void SaveTopRow() override {}
    void InitFirstRow() override {}
    int32_t AddRecord(chess::CMoveDetail& record) override {
        return TakeRecord(record.CopyObject());
    }
    int32_t TakeRecord(std::shared_ptr<chess::CMoveDetail> record) override {
        // Read in place: the list traces nothing.
        const int32_t color = record->MoveColor();
        // Most lines are variations of a few moves: room for those at once, then growth.
        if (records_.capacity() == 0) records_.reserve(kFirstRoom);
        records_.push_back(std::move(record));
        if (spawn_)
            spawn_ = false;
        else
            last_color_ = color;
        return 0;
    }
    int32_t Get_LastMoveColor() override { return last_color_; }
    chess::imovecell* MoveCell(int32_t, int32_t) override { return nullptr; }
    int32_t LastGridRow() override { return 0; }
    int32_t LastGridCol() override { return 1; }
    int32_t CurrentRow() override { return 0; }
    int32_t CurrentCol() override { return 0; }
    void SelectCell(int32_t, int32_t) override {}
    bool CanDeletePrevious() override { return false; }
    void SetResult(const std::string&) override {}
    void FlushComments() override {}
    void InsertVariation() override { spawn_ = true; }
    void InsertThreat() override { spawn_ = true; }
    std::string Get_LastMoveColorAndNumber() override { return {}; }

private:
    static constexpr size_t kFirstRoom = 16;
    chess::cgameline* line_ = nullptr;
    std::vector<std::shared_ptr<chess::CMoveDetail>> records_;
    int32_t last_color_ = 0;
    bool spawn_ = false;
};

// The game control of the core load: a record list for each line.
class CoreControl : public pgn::testing::TestControl {
public:
    std::shared_ptr<chess::imovelist> NewMovelist() override {
        return std::make_shared<RecordList>();
    }
};

} // namespace pgn::bench
