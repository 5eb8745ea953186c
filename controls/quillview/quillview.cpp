// Start-up, the two popup menus and the stored properties of the viewer.
#include "controls/quillview/quillview.h"

#include "controls/quillview/cmovelist.h"
#include "controls/quillview/csoftgrid.h"

#include "controls/table/crawmoves.h"

namespace quillview {

std::string DataFolder() {
    // The function's own address identifies the module that contains it, so the folder is this
    // library's even when another program has loaded it.
    return controls::LibraryFolderOf(reinterpret_cast<const void*>(&DataFolder));
}

quillview::quillview(ui::Container& host, std::string name)
    : controls::pgncontrol(host, std::move(name), "quillview", {false, false}),
      popM1(*Parent(), "popM1"), popM1F(popM1, "popM1F"), popM1P(popM1, "popM1P"),
      popG1(*Parent(), "popG1"), popG1ET(popG1, "popG1ET"), popG1EP(popG1, "popG1EP") {
    design_menus();
    wire_handlers();
    // The grid must exist before start_up receives it. Calling start_up in this constructor, not
    // the base's, lets virtual calls reach this class's overrides, such as NewMovelist.
    soft_grid_ = std::make_shared<csoftgrid>();
    start_up(DataFolder(), false, soft_grid_);
}

quillview::~quillview() {
    // Runs while this class's members and overrides still exist; in the base destructor they would
    // be gone.
    terminate();
}

void quillview::design_menus() {
    for (ui::Menu* popup : {&popM1, &popG1}) {
        popup->SetCaption(popup == &popM1 ? "popM1" : "popG1");
        popup->SetVisible(false);
    }
    popM1F.SetCaption("Flip board");
    popM1P.SetCaption("Popup work board");
    popG1ET.SetCaption("Add/Edit Tags");
    popG1EP.SetCaption("Popup work board");
}

void quillview::ReadProperties(const com::PropertyBag& bag) {
    controls::pgncontrol::ReadProperties(bag);
    // Must follow the base call, so that the box ends up unlocked whatever the stored properties
    // set.
    kComment.SetLocked(false);
}

std::string quillview::Get_OCXPath() const {
    return DataFolder();
}

std::string quillview::Get_Version() {
    return guarded("Get_Version", std::string(), [&] {
        return controls::LibraryVersionOf(reinterpret_cast<const void*>(&DataFolder));
    });
}

std::shared_ptr<chess::imovelist> quillview::NewMovelist() {
    return std::make_shared<CMovelist>();
}

std::shared_ptr<chess::imovelist> quillview::NewRawMovelist() {
    // The show grid's counterpart: this list owns the cells that a CMovelist only points to.
    return table::crawmoves::AsModelList(std::make_shared<table::crawmoves>());
}

} // namespace quillview
