// Every comment of the placement table's games, of the repository's PGN files and of a study
// can be seen in the viewer: every row is opened, every cell clicked, every variation that
// opens is walked the same way, and each comment of the game's text must show in the comment
// box of some cell, a cell that is drawn bold. The comments are read from the text itself,
// not from what the reader made of it.
#include "controls/quillview/tests/fixture.h"

#include "controls/quillview/cmovelist.h"

#include "chess/cgameline.h"
#include "controls/common/testing/hostactions.h"
#include "kernel/textcode.h"
#include "suite/placements/placementrows.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using placements::Source;

// Runs of blanks, tabs and line breaks as one blank, none at either end.
std::string normalised(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The comments of a game's text, brace and rest-of-line ones, outside its tag pairs and
// escape lines; empty ones left out.
std::vector<std::string> comments_in(const std::string& game) {
    std::vector<std::string> found;
    bool line_start = true;
    for (size_t i = 0; i < game.size(); ++i) {
        const char c = game[i];
        if (line_start && (c == '[' || c == '%')) {
            i = game.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        line_start = c == '\n';
        if (c != '{' && c != ';') continue;
        const size_t end = game.find(c == '{' ? '}' : '\n', i + 1);
        const std::string text = normalised(game.substr(i + 1, end - i - 1));
        if (!text.empty()) found.push_back(text);
        if (end == std::string::npos) break;
        i = end;
        line_start = c == ';';
    }
    return found;
}

// Whether the comment stands in the shown text as whole words.
bool shows(const std::string& shown, const std::string& comment) {
    for (size_t at = shown.find(comment); at != std::string::npos;
         at = shown.find(comment, at + 1)) {
        const size_t end = at + comment.size();
        if ((at == 0 || shown[at - 1] == ' ') && (end == shown.size() || shown[end] == ' '))
            return true;
    }
    return false;
}

class ViewerComments : public quillview::test::ViewHost,
                       public ::testing::WithParamInterface<Source> {
protected:
    quillview::CMovelist& shown() {
        return *dynamic_cast<quillview::CMovelist*>(
            game().Get_CurrentGameLine()->Get_MoveList().get());
    }

    // A click as the user clicks: on a row scrolled into view.
    void click(int32_t row, int32_t col, bool twice = false) {
        ui::FlexGrid& grid = view->kMoveGrid;
        if (!grid.RowIsVisible(row)) grid.SetTopRow(row);
        ClickCell(row, col);
        if (twice) DblClickCell(row, col);
    }

    // The comment box after a click on the cell; a cell that shows a comment is bold.
    void look_at(int32_t row, int32_t col) {
        click(row, col);
        const std::string text = normalised(ui::test::ShownText(view->kComment));
        if (text.empty()) return;
        seen.insert(text);
        if (row == 0) return;
        ui::FlexGrid& grid = view->kMoveGrid;
        EXPECT_TRUE(grid.Row() == row && grid.Col() == col && grid.CellFontBold())
            << "not bold at " << row << "," << col << ": " << text.substr(0, 80);
    }

    // The current line: every row opened, every cell looked at, every variation that opens
    // walked and left by Esc.
    void walk(int depth) {
        quillview::CMovelist& list = shown();
        const bool main = list.Get_Gameline()->Get_IsMain();
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r) {
            table::CMovecell* number = list.Get_ShowCell(r, 0);
            if (number && number->Get_HasVariations() && !number->Get_Expanded()) click(r, 0);
        }
        if (main) look_at(0, 0);
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                table::CMovecell* cell = list.Get_ShowCell(r, c);
                if (cell && (cell->Get_CellType() == table::ctMove ||
                             cell->Get_CellType() == table::ctSpawn))
                    look_at(r, c);
            }
        for (int32_t r = 1; r <= list.Get_LastShowRow(); ++r)
            for (int32_t c = 1; c <= 2; ++c) {
                table::CMovecell* cell = list.Get_ShowCell(r, c);
                if (!cell || cell->Get_CellType() != table::ctSpawn) continue;
                click(r, c, true);
                if (&shown() == &list) continue;
                walk(depth + 1);
                Key(ui::vbKeyEscape);
                ASSERT_EQ(&shown(), &list) << "Esc at depth " << depth + 1;
            }
    }

    std::set<std::string> seen;
};

TEST_P(ViewerComments, EveryCommentShowsOnACell) {
    const Source& source = GetParam();
    size_t loaded = 0;
    for (const std::string& text : placements::games_of(source.text)) {
        if (game().LoadPGNFromBuffer(text) != chess::lrSuccess) continue;
        ui::DoEvents();
        ++loaded;
        seen.clear();
        walk(0);
        const std::string shown_text = kernel::ShownText(text);
        for (const std::string& comment : comments_in(shown_text)) {
            bool found = false;
            for (const std::string& s : seen)
                found = found || shows(s, comment);
            EXPECT_TRUE(found) << "game " << loaded << ": {" << comment.substr(0, 80) << "}";
        }
    }
    EXPECT_TRUE(abends.empty()) << abends.front();
}

std::vector<Source> sources() {
    std::vector<Source> all = placements::PlacementRows();
    for (Source& s : placements::RepositoryFiles())
        all.push_back(std::move(s));
    return all;
}

INSTANTIATE_TEST_SUITE_P(All, ViewerComments, ::testing::ValuesIn(sources()),
                         [](const ::testing::TestParamInfo<Source>& info) {
                             return info.param.name;
                         });

} // namespace
