// "PGN Tags": the tag pairs of a game in a two-column grid ("Tag", "Value"). In edit mode a
// click on a row edits its value (the Result row through "Edit Game Result"), "Add Tag"
// adds one; added and deleted tags go into the tag pairs at once, edited values when the
// dialog closes. Values edited in the grid survive an addition or deletion. View mode
// shows the tags only.
//
// RegisterTagGridDialog hands the dialog to the tag pairs (pgn::SetTagGridDialog), which
// open it for CGame::ShowPGNTags.
#pragma once

#include "grid/flexgrid.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"

#include <cstdint>
#include <string>

namespace chess {
class CGame;
}
namespace common {
class cdebug;
}
namespace pgn {
class cpgntags;
}

namespace quillpad {

class fedittags : public ui::Form {
public:
    explicit fedittags(common::cdebug* tracer = nullptr);

    // The game's own tag pairs (its PGN file's), or those given.
    void Edit(chess::CGame& game);
    void Edit(chess::CGame& game, pgn::cpgntags& tags);
    void View(chess::CGame& game);
    void View(chess::CGame& game, pgn::cpgntags& tags);
    // A tag was added or deleted, or a value or the result changed.
    bool Get_Changed() const { return changed_; }
    // The clicked row's tag may be deleted (it lies after the Seven Tag Roster).
    bool Get_CanDelete() const { return can_delete_; }
    std::string Get_Module() const { return "fedittags"; }

    ui::FlexGrid kTagGrid{*this, "kTagGrid"};
    ui::CommandButton kAddButton{*this, "kAddButton"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::Label kClickLabel{*this, "kClickLabel"};

private:
    void open(chess::CGame& game, pgn::cpgntags* tags, bool viewOnly);
    void Form_Load();
    void Form_Resize();
    void kTagGrid_Click();
    void load_grid();
    void keep_grid_values();
    void set_can_flags();
    void tag_add();
    void tag_edit();
    void result_edit();
    void tag_delete();

    common::cdebug* tracer_;
    chess::CGame* game_ = nullptr;
    pgn::cpgntags* tags_ = nullptr;
    bool view_only_ = false;
    int32_t selected_row_ = 0;
    bool can_edit_ = false;
    bool can_delete_ = false;
    bool changed_ = false;
};

// Makes the tag pairs open this dialog. The registration serves the whole process, so the
// dialogs report to the trace writer of the game they show, never to one control's.
void RegisterTagGridDialog();
inline void RegisterTagGridDialog(common::cdebug*) {
    RegisterTagGridDialog();
}

} // namespace quillpad
