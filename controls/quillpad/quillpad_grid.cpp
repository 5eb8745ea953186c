// The move grid: clicks select cells, a double click opens a variation, the right button
// opens the grid popup whose items edit the game.
#include "controls/quillpad/quillpad.h"

#include "common/scopedvalue.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "controls/table/cmovecell.h"
#include "controls/table/cmovelist.h"
#include "ui/app.h"
#include "ui/form.h"

namespace quillpad {

namespace {

// Gives nullptr for a missing line or for a list of another type, so callers test one pointer. The
// pointer does not own the list and should not be kept beyond the handler.
table::CMovelist* list_of(const std::shared_ptr<chess::cgameline>& line) {
    return line ? dynamic_cast<table::CMovelist*>(line->Get_MoveList().get()) : nullptr;
}

// Asks the game itself for its list. The popup items use this when chosen, so they act on the list
// that is current at that moment.
table::CMovelist* current_list(chess::CGame* game) {
    return game ? dynamic_cast<table::CMovelist*>(game->Get_MoveList().get()) : nullptr;
}

// The line a spawn cell opens; nullptr for any other cell.
std::shared_ptr<chess::cgameline> spawn_line(table::CMovelist* list) {
    // Reads the selected cell, not the one under the pointer, so the selection has to be made
    // before this is called.
    table::CMovecell* cell = list ? list->Get_SelectedCell() : nullptr;
    if (!cell || cell->Get_CellType() != chess::ctSpawn || !cell->Get_MoveDetail()) return nullptr;
    return std::dynamic_pointer_cast<chess::cgameline>(cell->Get_MoveDetail()->Get_VaryLine());
}

} // namespace

// Any button but the right one just notes the cell; the selection waits for the click. The right
// button opens the popup at once and leaves the noted cell alone.
void quillpad::kMoveGrid_MouseDown(int16_t button) {
    guarded("kMoveGrid_MouseDown", [&] {
        if (button != ui::vbRightButton) {
            pending_row_ = kMoveGrid.MouseRow();
            pending_col_ = kMoveGrid.MouseCol();
            pending_click_ = true;
            return;
        }
        grid_popup();
    });
}

void quillpad::kMoveGrid_Click() {
    if (busy_) return;
    common::ScopedValue<bool> busy(busy_, true);
    guarded("kMoveGrid_Click", [&] {
        // Without a press noted by kMoveGrid_MouseDown there is no cell to select, and the click
        // merely disengages the grid. The noted cell is used, not the pointer's place, which may
        // have moved since the press.
        if (pending_click_) {
            if (table::CMovelist* list = list_of(game_->Get_CurrentGameLine()))
                list->SelectCell(pending_row_, pending_col_);
        }
        grid_disengage();
    });
    // Stands outside the guarded block so that a selection that fails does not leave an old press
    // for the next click.
    pending_click_ = false;
}

// Opens the variation of a spawn cell. It relies on the click before it having selected that cell;
// on other cells it does nothing.
void quillpad::kMoveGrid_DblClick() {
    if (busy_) return;
    common::ScopedValue<bool> busy(busy_, true);
    guarded("kMoveGrid_DblClick", [&] {
        std::shared_ptr<chess::cgameline> line = spawn_line(list_of(game_->Get_CurrentGameLine()));
        if (!line) return;
        // With manual_variations_ set, a side line is not opened here: the event below gives the
        // host its index and the host decides. The main line is opened directly either way.
        if (line->Get_IsMain() || !manual_variations_) {
            game_->SelectGameLineByObject(line);
            // Lets waiting events run before the focus moves. busy_ is still held, so grid and
            // square clicks among them are dropped.
            ui::DoEvents();
            try {
                kMoveGrid.SetFocus();
            } catch (...) {
            }
            return;
        }
        OnVariationSelected.Fire(Index(), game_->GamelineKeyToIndex(line->Get_GamelineKey()));
    });
}

// Sets the state of the items again at each opening, because they keep what the last one left. In
// a locked game the editing items are greyed, while the tags item stays usable under a viewing
// caption.
void quillpad::grid_popup() {
    guarded("grid_popup", [&] {
        ui::Menu* items[] = {&popG1EO, &popG1TG, &popG1DP, &popG1DE,
                             &popG1AN, &popG1IV, &popG1IT, &popG1DV};
        if (game_->Get_Locked()) {
            popG1ET.SetCaption("View Tags");
            for (ui::Menu* m : items)
                m->SetEnabled(false);
        } else {
            popG1ET.SetCaption("Add/Edit Tags");
            table::CMovelist* list = list_of(game_->Get_CurrentGameLine());
            // Must precede the Can... questions below, which are asked of the list after the cell
            // under the pointer has been selected. Otherwise the items would describe the cell
            // selected before.
            if (list) list->SelectCell(kMoveGrid.MouseRow(), kMoveGrid.MouseCol());
            list = current_list(game_.get());
            bool insert = list && list->CanInsertVariation();
            popG1EO.SetEnabled(list && list->CanEditOpinion());
            popG1DP.SetEnabled(list && list->CanDeletePrevious());
            popG1DE.SetEnabled(list && list->CanDeleteToEnd());
            popG1DV.SetEnabled(list && list->CanDeleteVariation());
            popG1TG.SetEnabled(list && list->CanAddResult());
            popG1AN.SetEnabled(list && can_add_null_move());
            // Inserting a variation and inserting a threat share one flag, which needs both
            // CanInsertVariation and CanAddVariation.
            if (insert && !list->CanAddVariation()) insert = false;
            popG1IV.SetEnabled(insert);
            popG1IT.SetEnabled(insert);
        }
        Parent()->PopupMenu(popG1);
    });
}

void quillpad::set_opinion(const std::string& opinion) {
    guarded("popG1EO_Click", [&] {
        if (table::CMovelist* list = current_list(game_.get())) list->SetOpinion(opinion);
    });
}

// An empty result clears the old one, after which the line takes moves again.
void quillpad::set_result(const std::string& result) {
    guarded("popG1TG_Click", [&] { game_->Let_Result(result); });
}

void quillpad::wire_grid() {
    kMoveGrid.OnMouseDown = [this](int16_t b, int16_t, float, float) { kMoveGrid_MouseDown(b); };
    kMoveGrid.OnClick = [this] { kMoveGrid_Click(); };
    kMoveGrid.OnDblClick = [this] { kMoveGrid_DblClick(); };
    kMoveGrid.OnGotFocus = [this] { grid_disengage(); };

    // The empty string belongs to the item that removes the opinion.
    const std::pair<ui::Menu*, const char*> opinions[] = {
        {&popG1EOC, ""},    {&popG1EOE, "!"},   {&popG1EOQ, "?"},  {&popG1EOEE, "!!"},
        {&popG1EOQQ, "??"}, {&popG1EOEQ, "!?"}, {&popG1EOQE, "?!"}};
    // A handler keeps its own copy of the text, because the array and the loop variables are gone
    // by the time an item is chosen.
    for (auto& [item, text] : opinions)
        item->OnClick = [this, t = std::string(text)] { set_opinion(t); };
    const std::pair<ui::Menu*, const char*> results[] = {{&popG1TGC, ""},
                                                         {&popG1TGW, "1-0"},
                                                         {&popG1TGB, "0-1"},
                                                         {&popG1TGD, "1/2-1/2"},
                                                         {&popG1TGA, "*"}};
    for (auto& [item, text] : results)
        item->OnClick = [this, t = std::string(text)] { set_result(t); };

    // The items that act on the current line's list.
    auto onList = [this](ui::Menu& item, const char* procedure, void (table::CMovelist::*act)()) {
        // procedure and act are copied, but the list is looked up at the time of the choice: the
        // current line may have changed since the wiring.
        item.OnClick = [this, procedure, act] {
            guarded(procedure, [&] {
                if (table::CMovelist* list = current_list(game_.get())) (list->*act)();
            });
        };
    };
    onList(popG1EOS, "popG1EOS_Click", &table::CMovelist::EditOpinion);
    onList(popG1DE, "popG1DE_Click", &table::CMovelist::DeleteToEnd);
    onList(popG1IV, "popG1IV_Click", &table::CMovelist::InsertVariation);
    onList(popG1DV, "popG1DV_Click", &table::CMovelist::DeleteVariation);
    popG1IT.OnClick = [this] {
        guarded("popG1IT_Click", [&] {
            table::CMovelist* list = current_list(game_.get());
            if (!list) return;
            list->InsertThreat();
            // Fired after the insertion, so the host finds the threat's place already made.
            // Without a list there is no event.
            OnInsertingThreat.Fire(Index());
        });
    };
    popG1ET.OnClick = [this] { guarded("popG1ET_Click", [&] { game_->ShowPGNTags(true); }); };
    popG1DP.OnClick = [this] {
        guarded("popG1DP_Click", [&] {
            // The deletion goes through the game, not the list, which merely supplies the row and
            // column of its current cell.
            if (table::CMovelist* list = current_list(game_.get()))
                game_->DeletePrevious(list->CurrentRow(), list->CurrentCol());
        });
    };
    popG1AN.OnClick = [this] { guarded("popG1AN_Click", [&] { game_->AddNullMove(); }); };
}

} // namespace quillpad
