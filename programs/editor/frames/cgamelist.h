// The game list of the database and book frames: a grid of one game a row (column 0 the
// game's number in its game file, the other columns tags the user chose), sorted on any
// column, with single, block and whole selection, and the games it shows read back by
// their numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace library {
class ccolumnchooser;
class cgamefile;
} // namespace library
namespace ui {
class CommandButton;
class FlexGrid;
class Menu;
} // namespace ui

namespace editor {

class fMain;

class cgamelist {
public:
    // The grid, its buttons, its column chooser and its settings section (MemberGrid,
    // BookGrid); bookStyle: the book's rules (a refill selects row 1, a header press
    // clears the selection, no pop-up over an empty list).
    cgamelist(ui::FlexGrid& grid, ui::CommandButton& load, ui::CommandButton& del,
              std::unique_ptr<library::ccolumnchooser> chooser, std::string section,
              bool bookStyle);
    ~cgamelist();

    void Let_GameFile(library::cgamefile* games) { games_ = games; }
    library::cgamefile* Get_GameFile() const { return games_; }
    // Whether the Delete button may be enabled for a selected game.
    void Let_CanDelete(bool can) { can_delete_ = can; }

    // Told how far a long refill has come (rows listed, games to list); called once more
    // with both equal when the refill ends.
    void Let_Progress(std::function<void(int32_t, int32_t)> progress) {
        progress_ = std::move(progress);
    }
    const std::function<void(int32_t, int32_t)>& Get_Progress() const { return progress_; }

    void init_grid();
    // Refills every row from the game file and sorts them. A long list fills in steps,
    // between which the window's events run; the list's buttons are off meanwhile.
    void Refresh();
    bool Filling() const { return filling_; }
    std::string row_string(int32_t member) const;
    int32_t row_member(int32_t row) const;
    void sort_grid(int32_t col, int32_t code);

    // Mouse press and click of the grid; popup shows the frame's menu (the captions of its
    // two sort items set first).
    void MouseDown(int16_t button, int16_t shift, ui::Menu& ascending, ui::Menu& descending,
                   const std::function<void()>& popup);
    void Click();
    void SortPressedColumn(bool ascending);
    void EditColumns();

    void SelectRow(int32_t row);
    void SelectRows(int32_t first, int32_t last);
    void SelectAll();
    void SelectMemberRow(int32_t member);
    int32_t Get_SelectedMember() const;
    int32_t member_row(int32_t member) const;
    // The texts of the selected games, top row first; the rows read (from row 1 at least)
    // are then selected as one block, so that a delete that follows removes those games.
    std::string selected_rows_buffer();
    // The members of the selected rows, top row first.
    std::vector<int32_t> SelectedMembers() const;
    bool SeveralSelected() const;
    bool HasGameRows() const;
    // Rewrites the current row from its game's tags and selects it again.
    void GameClosed();
    // Deletes the games of the selected rows from the game file.
    void DeleteSelected();
    // Saves the column widths.
    void Terminate();

    ui::FlexGrid& Grid() { return grid_; }

    // Rows added between two turns of the window's events while a long list fills.
    static constexpr int32_t kFillStep = 10000;

private:
    void update_row(int32_t row, int32_t member);
    bool fill_rows();

    ui::FlexGrid& grid_;
    ui::CommandButton& load_;
    ui::CommandButton& del_;
    std::unique_ptr<library::ccolumnchooser> chooser_;
    std::string section_;
    bool book_style_;
    library::cgamefile* games_ = nullptr;
    bool can_delete_ = false;
    int32_t sort_col_ = 0, sort_code_ = 5;
    int32_t pressed_col_ = 0;
    std::string clicked_header_ = "Game";
    bool ignore_click_ = false, range_click_ = false;
    bool filling_ = false, refill_again_ = false;
    std::function<void(int32_t, int32_t)> progress_;
};

} // namespace editor
