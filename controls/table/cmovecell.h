// One cell of a line's move grid: its place, kind, text, bold flag and move record, a change
// flag for repaints, and the viewer's variation marks. The move lists own their cells.
#pragma once

#include "chess/imovelist.h"
#include "pgn/pgnhooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace common {
class cdebug;
}
namespace ui {
class FlexGridModel;
}

namespace table {

class CMovelist;

// Cell kinds, shared with the game lines.
using chess::ctDots;
using chess::ctEmpty;
using chess::ctHeader;
using chess::ctMove;
using chess::ctNumber;
using chess::ctResult;
using chess::ctSpawn;
using chess::enumCellType;

// The grid's own alignment settings.
enum enumCellAlignment : int16_t {
    caLeftTop = 0,
    caLeftCenter = 1,
    caLeftBottom = 2,
    caCenterTop = 3,
    caCenterCenter = 4,
    caCenterBottom = 5,
    caRightTop = 6,
    caRightCenter = 7,
    caRightBottom = 8,
    caGeneral = 9,
};

// The alignment a cell of that kind is written with.
inline int16_t CellAlignmentOf(int32_t cellType) {
    switch (cellType) {
    case ctHeader:
    case ctResult:
        return caCenterCenter;
    case ctNumber:
        return caRightCenter;
    case ctMove:
    case ctDots:
    case ctSpawn:
        return caLeftCenter;
    default:
        return caLeftTop;
    }
}

class CMovecell : public chess::imovecell, public pgn::ipgnmovecell {
public:
    CMovecell() = default;

    // Public members.
    int32_t Get_CellType() const { return cell_type_; }
    const std::string& Get_Text() const { return text_; }
    const std::shared_ptr<chess::CMoveDetail>& Get_MoveDetail() const { return move_; }
    // The same, as the game lines read them.
    int32_t CellType() override { return cell_type_; }
    std::string Text() override { return text_; }
    std::shared_ptr<chess::CMoveDetail> MoveDetail() override { return move_; }

    // Members of the control's own classes. Setters that compare mark the cell changed
    // only when the value differs.
    bool Get_IsNullMove() const { return is_null_move_; }
    bool Get_IsThreat() const { return is_threat_; }
    void Let_IsThreat(bool threat) { is_threat_ = threat; }
    int32_t Get_Row() const { return row_; }
    void Let_Row(int32_t row);
    int32_t Get_Col() const { return col_; }
    void Let_Col(int32_t col);
    bool Get_Changed() const { return changed_; }
    // Marking a cell changed tells its list.
    void Let_Changed(bool changed);
    // Let_Changed(false), as a repaint leaves the cell.
    void Unmark() { changed_ = false; }
    // A new cell put at its place: Let_Row, Let_Col and Let_MoveList in one step.
    void Place(int32_t row, int32_t col, CMovelist* list) {
        row_ = row;
        col_ = col;
        changed_ = true;
        list_ = list;
    }
    CMovelist* Get_MoveList() const { return list_; }
    void Let_MoveList(CMovelist* list) { list_ = list; }
    // ctEmpty, ctHeader, ctNumber and ctDots drop the move record.
    void Let_CellType(int32_t cellType) override;
    void Let_Text(const std::string& text) override;
    // The same, taking the text.
    void Let_Text(std::string&& text);
    // Let_Text(san + opinion), the text written in place.
    void Let_Text(const std::string& san, const std::string& opinion);
    bool Get_Bold() const { return bold_; }
    void Let_Bold(bool bold) override;
    void Let_MoveDetail(std::shared_ptr<chess::CMoveDetail> move) { move_ = std::move(move); }
    // Let_Text and Let_CellType in one step.
    void Let_TextAndType(std::string_view text, int32_t cellType);
    // The same for a fresh cell just placed past any repaint owed, which has nothing to tell
    // its list: the text and kind written at once.
    void Fill(std::string_view text, int32_t cellType);
    // The same for a cell of a row of fresh cells just appended, which holds no text or record
    // and is marked already: a label (a number or dots, never a null move's text) written.
    void FillLabel(std::string_view text, int32_t cellType) {
        text_.append(text);
        cell_type_ = static_cast<int16_t>(cellType);
    }
    // The same for a fresh cell just placed past any repaint owed: as Let_Move leaves it,
    // the text read from the record (its SAN text written here alone where still owed).
    void FillMove(const chess::CMoveDetail& record, std::shared_ptr<chess::CMoveDetail> move,
                  bool bold);
    // A move's cell in one step, as Let_Text(san + opinion), Let_CellType(ctMove),
    // Let_MoveDetail and Let_Bold leave it; the text is written in place.
    void Let_Move(const std::string& san, const std::string& opinion,
                  std::shared_ptr<chess::CMoveDetail> move, bool bold);

    // Drops the list reference and frees the move record.
    void FreeObjects();
    // FreeObjects, untraced, and back to a new cell's state (its text's room kept).
    void Recycle() {
        if (move_) free_record();
        list_ = nullptr;
        cell_type_ = ctEmpty;
        is_threat_ = is_null_move_ = changed_ = bold_ = has_variations_ = expanded_ = false;
        row_ = col_ = -1;
        text_.clear();
        text_color_ = 0;
    }
    // Writes row, column, alignment, bold flag and text into the grid; clears Changed.
    void Restore(ui::FlexGridModel& grid);
    // Restore in a run of cells, the tracer looked at once for the run: untraced, a failed
    // write is reported as Restore reports it.
    void Restore(ui::FlexGridModel& grid, common::cdebug& tracer);
    // Restore(grid, tracer) for each cell of the places from first to last, empty places
    // passed over.
    static void RestoreRange(ui::FlexGridModel& grid, const std::unique_ptr<CMovecell>* first,
                             const std::unique_ptr<CMovecell>* last, common::cdebug& tracer);
    // Restore, only when the cell changed.
    void Update(ui::FlexGridModel& grid);
    // Gives target this cell's list, kind, text, bold flag and the same move record.
    void Copy(CMovecell& target) const;
    // A new cell with this cell's content and its own copy of the move record.
    std::unique_ptr<CMovecell> CopyObject(CMovelist* list, int32_t row, int32_t col) const;

    // The viewer's cells: the variation marks of a number cell and the text colour.
    int32_t Get_TextColor() const { return text_color_; }
    void Let_TextColor(int32_t color) override { text_color_ = color; }
    bool Get_HasVariations() const { return has_variations_; }
    // True also closes the row (Expanded False) and puts "+ " before a non-empty text that
    // does not begin with "+".
    void Let_HasVariations(bool has);
    bool Get_Expanded() const { return expanded_; }
    void Let_Expanded(bool expanded) { expanded_ = expanded; }
    // The viewer's write: row and column always, each other attribute only where it differs
    // from what the grid holds.
    void RestoreRaw(ui::FlexGridModel& grid);
    // The viewer's write into its visible move grid: RestoreRaw and the text colour.
    void RestoreShown(ui::FlexGridModel& grid);

    std::string Get_Module() const { return "CMovecell"; }

private:
    // Before a change of what the grid shows: the list's repaint put off is done first.
    void changing();
    // The move record freed and dropped, untraced.
    void free_record();
    // Whether the text is san + opinion; the text made so.
    bool holds_text(const std::string& san, const std::string& opinion) const;
    void write_text(const std::string& san, const std::string& opinion);
    void write(ui::FlexGridModel& grid);
    void write_differing(ui::FlexGridModel& grid, bool colour);

    // The words first, then the numbers, then the flags, packed: a grid holds many cells, and
    // every list keeps its header row and an empty row even while no window shows it.
    CMovelist* list_ = nullptr;
    std::string text_;
    std::shared_ptr<chess::CMoveDetail> move_;
    int32_t row_ = -1;
    int32_t col_ = -1;
    int32_t text_color_ = 0;
    int16_t cell_type_ = ctEmpty; // the kinds are few and small
    bool is_threat_ : 1 = false;
    bool is_null_move_ : 1 = false;
    bool changed_ : 1 = false;
    bool bold_ : 1 = false;
    bool has_variations_ : 1 = false;
    bool expanded_ : 1 = false;
};

// A list's place holds its cell alone.
using CellRef = std::unique_ptr<CMovecell>;

} // namespace table
