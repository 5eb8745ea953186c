// Start-up, the box of men and the two popup menus of the editor.
#include "controls/quillpad/quillpad.h"

#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblbox.h"
#include "ui/font.h"

namespace quillpad {

namespace {

// The instance whose tracer the tag dialog reports to: the newest, as with the chess model.
const quillpad* g_tag_dialog_owner = nullptr;

} // namespace

// Passes its own address so that the lookup finds the library this function is linked into. Moving
// the function to another library would change the folder returned.
std::string DataFolder() {
    return controls::LibraryFolderOf(reinterpret_cast<const void*>(&DataFolder));
}

// The menus get their nesting here: both popups hang on the parent form, and items name the menu
// they belong to, such as popG1EOC under popG1EO. Members are built in the order the class
// declares them, so a menu must be declared before its items. Any virtual call start_up makes from
// this constructor reaches this class's overrides.
quillpad::quillpad(ui::Container& host, std::string name)
    : controls::pgncontrol(host, std::move(name), "quillpad", {true, true}), kBox(kTable, "kBox"),
      kBoxClearLabel(kBox, "kBoxClearLabel"), kBoxLabel(kBox, "kBoxLabel"),
      popM1(*Parent(), "popM1"), popM1W(popM1, "popM1W"), popM1L(popM1, "popM1L"),
      popM1S(popM1, "popM1S"), popM1L2(popM1, "popM1L2"), popM1C(popM1, "popM1C"),
      popM1L1(popM1, "popM1L1"), popM1F(popM1, "popM1F"), popG1(*Parent(), "popG1"),
      popG1EO(popG1, "popG1EO"), popG1EOC(popG1EO, "popG1EOC"), popG1EOE(popG1EO, "popG1EOE"),
      popG1EOQ(popG1EO, "popG1EOQ"), popG1EOEE(popG1EO, "popG1EOEE"),
      popG1EOQQ(popG1EO, "popG1EOQQ"), popG1EOEQ(popG1EO, "popG1EOEQ"),
      popG1EOQE(popG1EO, "popG1EOQE"), popG1EOS(popG1EO, "popG1EOS"), popG1TG(popG1, "popG1TG"),
      popG1TGC(popG1TG, "popG1TGC"), popG1TGW(popG1TG, "popG1TGW"), popG1TGB(popG1TG, "popG1TGB"),
      popG1TGD(popG1TG, "popG1TGD"), popG1TGA(popG1TG, "popG1TGA"), popGL1(popG1, "popGL1"),
      popG1ET(popG1, "popG1ET"), popGL3(popG1, "popGL3"), popG1DP(popG1, "popG1DP"),
      popG1DE(popG1, "popG1DE"), popGL2(popG1, "popGL2"), popG1AN(popG1, "popG1AN"),
      popGL4(popG1, "popGL4"), popG1IV(popG1, "popG1IV"), popG1IT(popG1, "popG1IT"),
      popG1DV(popG1, "popG1DV") {
    // Controls are designed and handlers wired before start_up, which needs the first box label in
    // place when the face is bound.
    design_box();
    design_menus();
    wire_handlers();
    start_up(DataFolder(), true, nullptr);
    // The newest instance takes over as owner, replacing an earlier one that may still be alive.
    g_tag_dialog_owner = this;
}

// terminate runs here, in the derived destructor, while the box, the labels and the menus still
// exist and this class's overrides still apply.
quillpad::~quillpad() {
    Let_TraceLevel(0);
    terminate();
    // The dialog must not keep this instance's tracer past its life.
    if (g_tag_dialog_owner == this) {
        // Done just by the current owner. If pad A is created and then pad B, destroying A leaves
        // the registration of B alone, while destroying B withdraws it.
        RegisterTagGridDialog(nullptr);
        g_tag_dialog_owner = nullptr;
    }
}

// The labels are children of kBox, so their positions count from its corner and not from the
// table's.
void quillpad::design_box() {
    kBox.Move(2280, 120, 975, 1215);
    kBox.SetBackColor(ui::vbWindowBackground);
    kBox.SetForeColor(ui::vbWindowText);

    kBoxClearLabel.Move(0, 0, 180, 300);
    kBoxClearLabel.SetCaption("X");
    kBoxClearLabel.SetBackColor(ui::vbWindowBackground);
    kBoxClearLabel.SetForeColor(ui::RGB(192, 0, 0));
    kBoxClearLabel.SetBorderStyle(1);
    kBoxClearLabel.SetAlignment(ui::vbCenter);
    kBoxClearLabel.SetFont(ui::NewFont("Courier New", 12, true));
    kBoxClearLabel.SetAutoSize(true);
    // With automatic dragging a mouse press on the label starts the drag by itself; no mouse
    // handler has to begin it.
    kBoxClearLabel.SetDragMode(ui::vbAutomatic);

    // Element 0 is the one label styled at design time. Elements 1 to 11 come into being later,
    // when bind_own_face loads them, so the styling has to be done before that.
    ui::Label& man = kBoxLabel[0];
    man.Move(240, 480, 180, 300);
    man.SetCaption("k");
    man.SetBackColor(ui::vbWindowBackground);
    man.SetForeColor(ui::vbWindowText);
    man.SetBorderStyle(1);
    man.SetAlignment(ui::vbCenter);
    man.SetFont(ui::NewFont("Courier New", 12));
    man.SetAutoSize(true);
    man.SetDragMode(ui::vbAutomatic);
}

// Sets captions and hides the two top menus, which keeps them off the form's menu bar; they are
// meant to pop up over the board and the grid. A caption of "-" makes an item a separator line.
void quillpad::design_menus() {
    popM1.SetCaption("popM1");
    popM1.SetVisible(false);
    const std::pair<ui::Menu*, const char*> board[] = {
        {&popM1W, "Setup Window"}, {&popM1L, "Clear Board"},    {&popM1S, "Starting Position"},
        {&popM1L2, "-"},           {&popM1C, "Setup Complete"}, {&popM1L1, "-"},
        {&popM1F, "Flip board"}};
    for (auto& [item, caption] : board)
        item->SetCaption(caption);

    popG1.SetCaption("popG1");
    popG1.SetVisible(false);
    // The list is flat although the menu is not: eight of these items sit under popG1EO and five
    // under popG1TG, as the constructor arranged. A new item needs its parent there and its
    // caption here.
    const std::pair<ui::Menu*, const char*> grid[] = {{&popG1EO, "Add/edit 'opinion' ..."},
                                                      {&popG1EOC, "Clear"},
                                                      {&popG1EOE, "!"},
                                                      {&popG1EOQ, "?"},
                                                      {&popG1EOEE, "!!"},
                                                      {&popG1EOQQ, "??"},
                                                      {&popG1EOEQ, "!?"},
                                                      {&popG1EOQE, "?!"},
                                                      {&popG1EOS, "Specify"},
                                                      {&popG1TG, "Terminate..."},
                                                      {&popG1TGC, "Clear"},
                                                      {&popG1TGW, "1-0"},
                                                      {&popG1TGB, "0-1"},
                                                      {&popG1TGD, "1/2-1/2"},
                                                      {&popG1TGA, "Abandon (*)"},
                                                      {&popGL1, "-"},
                                                      {&popG1ET, "Add/Edit Tags"},
                                                      {&popGL3, "-"},
                                                      {&popG1DP, "Delete preceding"},
                                                      {&popG1DE, "Delete to end"},
                                                      {&popGL2, "-"},
                                                      {&popG1AN, "Add null move"},
                                                      {&popGL4, "-"},
                                                      {&popG1IV, "Insert variation"},
                                                      {&popG1IT, "Insert threat"},
                                                      {&popG1DV, "Delete variation"}};
    for (auto& [item, caption] : grid)
        item->SetCaption(caption);
}

// Hands the box of men to the table's box object: the picture box, twelve labels numbered 0 to 11
// and the clear label.
void quillpad::bind_own_face() {
    table::CTblBox& box = *tbl_->Get_TblBox();
    box.Let_kBox(&kBox);
    for (int16_t i = 0; i <= 11; ++i) {
        // Element 0 already exists from design_box, so loading starts at 1. The load must come
        // before the next line takes the element's address.
        if (i >= 1) kBoxLabel.Load(i);
        box.Let_kBoxSquare(i, &kBoxLabel[i]);
    }
    box.Let_kClearSquare(&kBoxClearLabel);
}

void quillpad::UserControl_GotFocus() {
    grid_disengage();
}

void quillpad::Let_TraceLevel(int32_t level) {
    tracer_.TraceLevel = level;
}

} // namespace quillpad
