#include "controls/table/cmovecell.h"

#include "controls/table/cmovelist.h"

#include "chess/bstatic.h"
#include "chess/cmovedetail.h"
#include "common/cdebug.h"
#include "grid/gridmodel.h"

namespace table {

// The lists keep every cell of every line: a cell fits a small allocation.
static_assert(sizeof(void*) != 8 || sizeof(std::string) != 32 || sizeof(CMovecell) <= 88);

namespace {
constexpr const char* kObject = "CMovecell";

// Equal texts, compared in place (cell texts are short).
bool SameChars(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// A null move's text, "nul" exactly, told without a library call.
bool IsNullMoveText(const std::string& text) {
    return text.size() == 3 && text[0] == 'n' && text[1] == 'u' && text[2] == 'l';
}

// The kinds of cell that hold no move record.
bool DropsRecord(int32_t cellType) {
    return cellType == ctEmpty || cellType == ctHeader || cellType == ctNumber ||
           cellType == ctDots;
}
} // namespace

inline void CMovecell::changing() {
    if (list_) list_->CellChanging(*this);
}

void CMovecell::Let_Changed(bool changed) {
    changed_ = changed;
    if (changed && list_) list_->CellMarked(*this);
}

void CMovecell::Let_Row(int32_t row) {
    if (row == row_) return;
    changing();
    row_ = row;
    changed_ = true;
}

void CMovecell::Let_Col(int32_t col) {
    if (col == col_) return;
    changing();
    col_ = col;
    changed_ = true;
}

void CMovecell::Let_CellType(int32_t cellType) {
    if (cellType == cell_type_) return;
    changing();
    cell_type_ = static_cast<int16_t>(cellType);
    if (DropsRecord(cellType)) move_.reset();
    changed_ = true;
}

void CMovecell::Let_TextAndType(std::string_view text, int32_t cellType) {
    const bool sameText = SameChars(text_, text);
    if (sameText && cellType == cell_type_) return;
    // What the grid is owed of the cell is written once, as it stands before the change.
    changing();
    changed_ = true;
    if (!sameText) {
        // A new cell's empty text is appended to, the cheaper write.
        if (text_.empty())
            text_.append(text);
        else
            text_.assign(text);
        is_null_move_ = IsNullMoveText(text_);
    }
    if (cellType != cell_type_) {
        cell_type_ = static_cast<int16_t>(cellType);
        if (DropsRecord(cellType)) move_.reset();
    }
}

void CMovecell::Fill(std::string_view text, int32_t cellType) {
    changed_ = true;
    // A fresh cell's text is empty: appending is the cheaper write.
    if (text_.empty())
        text_.append(text);
    else
        text_.assign(text);
    is_null_move_ = IsNullMoveText(text_);
    cell_type_ = static_cast<int16_t>(cellType);
    if (DropsRecord(cellType)) move_.reset();
}

void CMovecell::Let_Text(const std::string& text) {
    if (text == text_) return;
    changing();
    text_ = text;
    is_null_move_ = IsNullMoveText(text_);
    changed_ = true;
}

void CMovecell::Let_Text(std::string&& text) {
    if (text == text_) return;
    changing();
    text_ = std::move(text);
    is_null_move_ = IsNullMoveText(text_);
    changed_ = true;
}

inline bool CMovecell::holds_text(const std::string& san, const std::string& opinion) const {
    return text_.size() == san.size() + opinion.size() &&
           std::string_view(text_).starts_with(san) && std::string_view(text_).ends_with(opinion);
}

inline void CMovecell::write_text(const std::string& san, const std::string& opinion) {
    text_ = san;
    if (!opinion.empty()) text_ += opinion;
    is_null_move_ = IsNullMoveText(text_);
}

void CMovecell::Let_Text(const std::string& san, const std::string& opinion) {
    if (holds_text(san, opinion)) return;
    changing();
    write_text(san, opinion);
    changed_ = true;
}

void CMovecell::Let_Move(const std::string& san, const std::string& opinion,
                         std::shared_ptr<chess::CMoveDetail> move, bool bold) {
    const bool sameText = holds_text(san, opinion);
    if (!sameText || cell_type_ != ctMove || bold_ != bold) {
        // What the grid is owed of the cell is written once, as it stands before the change.
        changing();
        changed_ = true;
    }
    if (!sameText) write_text(san, opinion);
    cell_type_ = ctMove;
    move_ = std::move(move);
    bold_ = bold;
}

void CMovecell::FillMove(const chess::CMoveDetail& record, std::shared_ptr<chess::CMoveDetail> move,
                         bool bold) {
    changed_ = true;
    // A fresh cell's text is empty: appending is the cheaper write.
    record.AppendMoveText(text_);
    is_null_move_ = IsNullMoveText(text_);
    cell_type_ = ctMove;
    move_ = std::move(move);
    bold_ = bold;
}

void CMovecell::Let_Bold(bool bold) {
    if (bold == bold_) return;
    changing();
    bold_ = bold;
    changed_ = true;
}

void CMovecell::FreeObjects() {
    common::Guarded(chess::BStatic::Tracer, kObject, "FreeObjects", [&] {
        list_ = nullptr;
        if (move_) {
            move_->FreeObjects();
            move_.reset();
        }
    });
}

void CMovecell::free_record() {
    move_->FreeObjects();
    move_.reset();
}

[[gnu::always_inline]] inline void CMovecell::write(ui::FlexGridModel& grid) {
    grid.WriteCell(row_, col_, CellAlignmentOf(cell_type_), bold_, text_);
    // Only a complete write makes the cell clean: a failed one is written again next time.
    changed_ = false;
}

void CMovecell::Restore(ui::FlexGridModel& grid) {
    common::Guarded(chess::BStatic::Tracer, kObject, "Restore", [&] { write(grid); });
}

void CMovecell::Restore(ui::FlexGridModel& grid, common::cdebug& tracer) {
    if (tracer.Tracing()) {
        Restore(grid);
        return;
    }
    try {
        write(grid);
    } catch (...) {
        if (common::detail::ReportCaught(tracer, kObject, "Restore")) throw;
    }
}

void CMovecell::RestoreRange(ui::FlexGridModel& grid, const std::unique_ptr<CMovecell>* first,
                             const std::unique_ptr<CMovecell>* last, common::cdebug& tracer) {
    if (tracer.Tracing()) {
        for (; first != last; ++first)
            if (*first) (*first)->Restore(grid);
        return;
    }
    for (; first != last; ++first)
        if (CMovecell* cell = first->get()) {
            try {
                cell->write(grid);
            } catch (...) {
                if (common::detail::ReportCaught(tracer, kObject, "Restore")) throw;
            }
        }
}

void CMovecell::Update(ui::FlexGridModel& grid) {
    common::Guarded(chess::BStatic::Tracer, kObject, "Update", [&] {
        if (changed_) write(grid);
    });
}

void CMovecell::Copy(CMovecell& target) const {
    target.Let_MoveList(list_);
    target.Let_CellType(cell_type_);
    target.Let_Text(text_);
    target.Let_Bold(bold_);
    target.Let_MoveDetail(move_);
}

std::unique_ptr<CMovecell> CMovecell::CopyObject(CMovelist* list, int32_t row, int32_t col) const {
    auto cell = std::make_unique<CMovecell>();
    cell->Let_MoveList(list);
    cell->Let_Row(list ? row : 0);
    cell->Let_Col(list ? col : 0);
    cell->Let_CellType(cell_type_);
    // The copy is in no place yet: the list marks the one it is put in.
    cell->changed_ = changed_;
    cell->Let_Text(text_);
    cell->Let_Bold(bold_);
    cell->Let_MoveDetail(move_ ? move_->CopyObject() : nullptr);
    // The viewer's marks live on the number cells and move with them.
    cell->text_color_ = text_color_;
    cell->has_variations_ = has_variations_;
    cell->expanded_ = expanded_;
    return cell;
}

void CMovecell::Let_HasVariations(bool has) {
    has_variations_ = has;
    if (!has) return;
    expanded_ = false;
    if (!text_.empty() && text_[0] != '+') Let_Text("+ " + text_);
}

void CMovecell::write_differing(ui::FlexGridModel& grid, bool colour) {
    grid.SetRow(row_);
    grid.SetCol(col_);
    int16_t alignment = CellAlignmentOf(cell_type_);
    if (grid.CellAlignment() != alignment) grid.SetCellAlignment(alignment);
    if (grid.CellFontBold() != bold_) grid.SetCellFontBold(bold_);
    // A cell without its own colour shows the grid's, which is black.
    if (colour && (grid.CellForeColor() < 0 ? 0 : grid.CellForeColor()) != text_color_)
        grid.SetCellForeColor(text_color_);
    if (grid.Text() != text_) grid.SetText(text_);
    changed_ = false;
}

void CMovecell::RestoreRaw(ui::FlexGridModel& grid) {
    common::Guarded(chess::BStatic::Tracer, kObject, "RestoreRaw",
                    [&] { write_differing(grid, false); });
}

void CMovecell::RestoreShown(ui::FlexGridModel& grid) {
    common::Guarded(chess::BStatic::Tracer, kObject, "Restore",
                    [&] { write_differing(grid, true); });
}

} // namespace table
