// The face of a move list as the display tables hold it: the grid table's move grid, the
// comment table's box and the board table's highlight switch, all over one table root
// (ctbl). A game line's link keeps one in place and points it at the game's root.
#pragma once

#include "controls/table/imovelisthost.h"

#include <string>

namespace table {

class ctbl;

class ctblface : public imlface {
public:
    ctbl* Root() const { return root_; }
    void Let_Root(ctbl* root) { root_ = root; }

    ui::FlexGridModel* Get_MoveGrid() override;
    bool Get_HighlightMoves() override;
    bool Get_DisplayOff() override;
    std::string Get_CommentBoxText() override;
    void Let_CommentBoxText(const std::string& text) override;
    bool Get_CommentChanged() override;
    void Let_CommentChanged(bool changed) override;

private:
    ctbl* root_ = nullptr;
};

} // namespace table
