// What the comment walks of the viewer and the editor control share: the comments of a game's
// text, read from the text itself; the walk's clicks, each looking at the comment box and at
// the cell's bold; and the test of every game of a source.
#pragma once

#include "controls/common/pgncontrol.h"
#include "grid/flexgrid.h"
#include "suite/placements/placementrows.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace placements {

// Runs of blanks, tabs and line breaks as one blank, none at either end.
std::string Normalised(const std::string& text);
// The comments of a game's text, brace and rest-of-line ones, outside its tag pairs and
// escape lines, each normalised; empty ones left out.
std::vector<std::string> CommentsIn(const std::string& game);
// The comments of the game's text (as the screen shows its encoding) that stand as whole words
// in none of the shown texts.
std::vector<std::string> UnseenComments(const std::string& game,
                                        const std::set<std::string>& shown);

// Each game of the text loaded (load: false when it does not load, and is passed over) and
// walked (walk gathers the texts the cells showed); a failure for every comment of the game
// that none of them showed.
void ExpectEveryCommentSeen(const std::string& text,
                            const std::function<bool(const std::string&)>& load,
                            const std::function<void(std::set<std::string>&)>& walk);

// A case named by its source.
std::string SourceName(const ::testing::TestParamInfo<Source>& info);

// A control's host (its test fixture) walking the games of a source: the derived walk clicks
// the cells with look_at and enters the variations, and Run checks what they showed.
template <class Host>
class CommentWalk : public Host, public ::testing::WithParamInterface<Source> {
protected:
    virtual controls::pgncontrol& control() = 0;
    // The game's current line, the cells of its variations too.
    virtual void walk() = 0;

    // A click as the user clicks: on a row scrolled into view.
    void click(int32_t row, int32_t col, bool twice = false) {
        ui::FlexGrid& grid = control().kMoveGrid;
        if (!grid.RowIsVisible(row)) grid.SetTopRow(row);
        this->ClickCell(row, col);
        if (twice) this->DblClickCell(row, col);
    }

    // The comment box after a click on the cell; a move's cell that shows a comment is bold.
    void look_at(int32_t row, int32_t col) {
        click(row, col);
        const std::string text = Normalised(ui::test::ShownText(control().kComment));
        if (text.empty()) return;
        seen_->insert(text);
        if (row == 0) return;
        ui::FlexGrid& grid = control().kMoveGrid;
        EXPECT_TRUE(grid.Row() == row && grid.Col() == col && grid.CellFontBold())
            << "not bold at " << row << "," << col << ": " << text.substr(0, 80);
    }

    void Run() {
        ExpectEveryCommentSeen(
            this->GetParam().text,
            [&](const std::string& text) {
                if (this->game().LoadPGNFromBuffer(text) != chess::lrSuccess) return false;
                // Clicks change nothing of a locked game.
                this->game().Let_Locked(true);
                ui::DoEvents();
                return true;
            },
            [&](std::set<std::string>& shown) {
                seen_ = &shown;
                walk();
            });
        EXPECT_TRUE(this->abends.empty()) << this->abends.front();
    }

private:
    std::set<std::string>* seen_ = nullptr;
};

} // namespace placements
