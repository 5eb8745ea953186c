// Display tables without a window for the benchmarks' games: square labels that keep their
// caption and colour, a chess font of the man letters themselves, and no-op panels.
#pragma once

#include "chess/cboard.h"
#include "chess/igametables.h"

#include <array>
#include <cstdint>
#include <string>

namespace pgn::bench {

// The label stamp of every table here, as the control's tables keep theirs: a new one
// whenever a label's colour changes or a table is made.
inline uint64_t& LabelStamp() {
    static uint64_t stamp = 0;
    return stamp;
}

// Display tables without a window: square labels that keep their caption and colour.
struct Label : chess::isquarelabel {
    int32_t index = 0, back = 0;
    std::string caption;
    int32_t Get_Index() override { return index; }
    std::string Get_Caption() override { return caption; }
    void Let_Caption(const std::string& c) override { caption = c; }
    int32_t Get_BackColor() override { return back; }
    void Let_BackColor(int32_t c) override {
        if (c != back) ++LabelStamp();
        back = c;
    }
};

struct Font : chess::ichessfont {
    std::string Get_FontCharacter(const std::string& man) override { return man; }
};

struct Tables : chess::igametables,
                chess::igametblboard,
                chess::itblboard,
                chess::itblcaptured,
                chess::itblcomments,
                chess::itblgrid {
    Tables() {
        for (int32_t i = 0; i < 65; ++i)
            labels[i].index = i;
        ++LabelStamp();
    }
    ~Tables() override { ++LabelStamp(); }
    void Initialize(chess::CGame&) override {}
    chess::igametblboard* Get_GameTblBoard() override { return this; }
    chess::itblcaptured* Get_TblTaken() override { return this; }
    chess::itblcomments* Get_TblComments() override { return this; }
    chess::itblgrid* Get_TblGrid() override { return this; }
    void DrawControl() override {}
    void Let_ShowMoveGrid(bool) override {}
    void Let_ShowChessBox(bool) override {}
    void Let_Orientation(int32_t) override {}
    chess::itblboard* Get_TblBoard() override { return this; }
    chess::ichessfont* Get_ChessFont() override { return &font; }
    chess::isquarelabel* Get_BoardSquare(int32_t square) override {
        return square >= 1 && square <= 64 ? &labels[square] : nullptr;
    }
    void Let_LineLocked(bool) override {}
    int32_t Get_HighlightColor() override { return 0xFF; }
    uint64_t Get_LabelStamp() override { return LabelStamp(); }
    void Let_GameLocked(bool) override {}
    void Let_BoardVisible(bool) override {}
    void DrawCapturedMen(chess::CBoard&) override {}
    void Clear() override {}
    void Let_Comment(const std::string&) override {}
    void Let_CommentLocked(bool) override {}
    void Let_MoveGridVisible(bool) override {}
    void Let_DividerVisible(bool) override {}
    void Let_MoveGridRedraw(bool) override {}
    std::array<Label, 65> labels;
    Font font;
};

} // namespace pgn::bench
