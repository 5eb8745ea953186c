// Start-up, the face and its layout, the stored properties and the divider.
#include "controls/quillpad/quillpad.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "controls/quillpad/dialogs/cprogress.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "controls/table/ctblsquare.h"
#include "kernel/module.h"
#include "kernel/vbruntime.h"
#include "pgn/cpgnfile.h"
#include "pgn/pgnevents.h"
#include "ui/app.h"
#include "ui/font.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace quillpad {

namespace {

constexpr int32_t kDefaultBackColor = 12632256;     // red 192, green 192, blue 192
constexpr int32_t kDefaultBoardColor = 128;         // red 128
constexpr int32_t kDefaultHighlightColor = 8454016; // red 128, green 255, blue 128
constexpr int32_t kDefaultLabelColor = 16777215;    // white

// The instance whose tracer the tag dialog reports to: the newest, as with the chess model.
const quillpad* g_tag_dialog_owner = nullptr;

// Whole twips, halves to even.
int32_t whole(float v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

float px() {
    return ui::Screen().TwipsPerPixelX();
}
float py() {
    return ui::Screen().TwipsPerPixelY();
}

} // namespace

std::string DataFolder() {
    std::string file = kernel::ModuleFileName(reinterpret_cast<const void*>(&DataFolder));
    return std::filesystem::path(file).parent_path().string();
}

quillpad::quillpad(ui::Container& host, std::string name)
    : ui::UserControl(host, std::move(name)), kDivider(*this, "kDivider"),
      kProgress(*this, "kProgress"), kComment(*this, "kComment"), kMoveGrid(*this, "kMoveGrid"),
      kTable(*this, "kTable"), kBox(kTable, "kBox"), kBoxClearLabel(kBox, "kBoxClearLabel"),
      kBoxLabel(kBox, "kBoxLabel"), kBoard(kTable, "kBoard"),
      kSquareLabel(kBoard, "kSquareLabel", {1}), kFileLabel(kBoard, "kFileLabel"),
      kRankLabel(kBoard, "kRankLabel"), kTakenLabel(kTable, "kTakenLabel"),
      kWorkLabel(*this, "kWorkLabel"), popM1(*Parent(), "popM1"), popM1W(popM1, "popM1W"),
      popM1L(popM1, "popM1L"), popM1S(popM1, "popM1S"), popM1L2(popM1, "popM1L2"),
      popM1C(popM1, "popM1C"), popM1L1(popM1, "popM1L1"), popM1F(popM1, "popM1F"),
      popG1(*Parent(), "popG1"), popG1EO(popG1, "popG1EO"), popG1EOC(popG1EO, "popG1EOC"),
      popG1EOE(popG1EO, "popG1EOE"), popG1EOQ(popG1EO, "popG1EOQ"), popG1EOEE(popG1EO, "popG1EOEE"),
      popG1EOQQ(popG1EO, "popG1EOQQ"), popG1EOEQ(popG1EO, "popG1EOEQ"),
      popG1EOQE(popG1EO, "popG1EOQE"), popG1EOS(popG1EO, "popG1EOS"), popG1TG(popG1, "popG1TG"),
      popG1TGC(popG1TG, "popG1TGC"), popG1TGW(popG1TG, "popG1TGW"), popG1TGB(popG1TG, "popG1TGB"),
      popG1TGD(popG1TG, "popG1TGD"), popG1TGA(popG1TG, "popG1TGA"), popGL1(popG1, "popGL1"),
      popG1ET(popG1, "popG1ET"), popGL3(popG1, "popGL3"), popG1DP(popG1, "popG1DP"),
      popG1DE(popG1, "popG1DE"), popGL2(popG1, "popGL2"), popG1AN(popG1, "popG1AN"),
      popGL4(popG1, "popGL4"), popG1IV(popG1, "popG1IV"), popG1IT(popG1, "popG1IT"),
      popG1DV(popG1, "popG1DV") {
    design_face();
    design_menus();
    wire_handlers();

    // 1. The statics, 2. the data folder, 3. the tracer.
    chess::BStatic::InitStatic(px(), py());
    init_files_and_paths();
    common::SetupControlTracer(tracer_);
    chess::BStatic::Tracer = &tracer_;
    pgn::RegisterPGN();
    pgn::SetEventPump([] { ui::DoEvents(); });
    RegisterTagGridDialog(&tracer_);
    g_tag_dialog_owner = this;

    // 4., 5. The chess font; any failure keeps "Courier New".
    try {
        std::string path = common::cdebug::path_join(DataFolder(), "casefont.ttf");
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) &&
            std::filesystem::file_size(path, ec) > 0 && !ec && ui::AddFontFile(path) == 1) {
            startup_font_name_ = "Chess Cases";
            startup_font_string_ = "kqrbnplwtvmo";
        }
    } catch (...) {
    }

    // 6., 7. The game and its tables.
    auto tables = std::make_unique<table::ctbl>(&tracer_);
    tbl_ = tables.get();
    game_ = chess::CGame::Create(&tracer_, std::move(tables));
    // 8., 9., 10.
    init_game_table();
    init_game();
    guarded("UserControl_Initialize", [&] {
        if (auto* strip = dynamic_cast<cprogress*>(game_->Get_Progress().get()))
            strip->Let_OcxProgress(&kProgress);
    });
}

quillpad::~quillpad() {
    Let_TraceLevel(0);
    Let_abstraction_type(chess::atCyber);
    // The game's lines and tables go while the face still stands.
    if (game_) game_->ClearGame();
    game_.reset();
    tbl_ = nullptr;
    if (chess::BStatic::Tracer == &tracer_) chess::BStatic::Tracer = nullptr;
    // The dialog must not keep this instance's tracer past its life.
    if (g_tag_dialog_owner == this) {
        RegisterTagGridDialog(nullptr);
        g_tag_dialog_owner = nullptr;
    }
}

void quillpad::design_face() {
    ui::UserControl::Move(0, 0, 6735, 2790);
    SetBackColor(ui::RGB(192, 192, 192));

    kDivider.Move(4080, 120, 75, 1935);
    kDivider.SetBorderStyle(0);
    kDivider.SetBackColor(ui::RGB(0, 128, 128));
    kDivider.SetForeColor(ui::vbWindowText);
    kDivider.SetMousePointer(ui::vbSizeWE);

    kProgress.Move(4680, 2160, 1935, 255);
    kProgress.SetVisible(false);

    kComment.Move(120, 2160, 1455, 375);
    kComment.SetMultiLine(true);
    kComment.SetScrollBars(ui::vbVertical);
    kComment.SetText("kComment\r\n");

    kMoveGrid.Move(4680, 120, 1935, 1815);

    kTable.Move(120, 120, 3375, 1935);
    kTable.SetBorderStyle(0);
    kTable.SetBackColor(ui::RGB(128, 128, 255));
    kTable.SetForeColor(ui::vbWindowText);
    kTable.SetVisible(false);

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
    kBoxClearLabel.SetDragMode(ui::vbAutomatic);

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

    kBoard.Move(120, 120, 2055, 1215);
    kBoard.SetBackColor(ui::vbWindowBackground);
    kBoard.SetForeColor(ui::vbWindowText);
    kBoard.SetFillColor(ui::vbWhite);

    ui::Label& square = kSquareLabel[1];
    square.Move(120, 600, 1695, 375);
    square.SetCaption("kSquareLabel");
    square.SetBorderStyle(1);
    square.SetAlignment(ui::vbCenter);
    square.SetDragMode(ui::vbAutomatic);
    square.SetFont(ui::NewFont("Courier New", 14.25f));

    for (auto* a : {&kFileLabel, &kRankLabel}) {
        ui::Label& l = (*a)[0];
        l.Move(120, a == &kFileLabel ? 120 : 360, 1455, 255);
        l.SetCaption(a == &kFileLabel ? "kFileLabel" : "kRankLabel");
        l.SetBackColor(ui::vbWindowBackground);
        l.SetForeColor(ui::vbWindowText);
        l.SetBackStyle(ui::vbTransparent);
        l.SetAlignment(ui::vbCenter);
        l.SetFont(ui::NewFont("Courier New", 9.75f));
    }

    ui::Label& taken = kTakenLabel[0];
    taken.Move(360, 1560, 1695, 255);
    taken.SetCaption("kTakenLabel");
    taken.SetBackColor(ui::vbWindowBackground);
    taken.SetForeColor(ui::vbWindowText);
    taken.SetBackStyle(ui::vbTransparent);
    taken.SetFont(ui::NewFont("Courier New", 12));

    kWorkLabel.Move(1680, 2160, 1335, 255);
    kWorkLabel.SetCaption("kWorkLabel");
    kWorkLabel.SetVisible(false);

    // The laid-out table spans the grid too; the grid, divider, comment box and progress
    // strip lie above it.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&kMoveGrid, &kDivider, &kComment, &kProgress})
        c->ZOrder(ui::vbBringToFront);
}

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

void quillpad::init_files_and_paths() {
    guarded("init_files_and_paths", [&] { tracer_.StopOnError = false; });
}

void quillpad::init_game_table() {
    guarded("init_game_table", [&] {
        tbl_->Let_kTable(&kTable);
        tbl_->Let_kDivider(&kDivider);
        table::CTblBoard& board = *tbl_->Get_TblBoard();
        board.Let_kBoard(&kBoard);
        for (int16_t i = 1; i <= 64; ++i) {
            if (i >= 2) {
                kSquareLabel.Load(i);
                ui::DoEvents();
            }
            board.Get_TblSquare(i)->Let_kBoardSquare(&kSquareLabel[i]);
        }
        for (int16_t i = 0; i <= 7; ++i) {
            if (i >= 1) {
                kRankLabel.Load(i);
                kFileLabel.Load(i);
            }
            board.Let_kRankLabel(i, &kRankLabel[i]);
            board.Let_kFileLabel(i, &kFileLabel[i]);
        }
        kTakenLabel.Load(1);
        for (int16_t i = 0; i <= 1; ++i)
            tbl_->Get_TblTaken()->Let_kTakenLabel(i, &kTakenLabel[i]);
        tbl_->Get_TblComments()->Let_kCommentText(&kComment);
        table::CTblBox& box = *tbl_->Get_TblBox();
        box.Let_kBox(&kBox);
        for (int16_t i = 0; i <= 11; ++i) {
            if (i >= 1) kBoxLabel.Load(i);
            box.Let_kBoxSquare(i, &kBoxLabel[i]);
        }
        box.Let_kClearSquare(&kBoxClearLabel);
        tbl_->Get_TblGrid()->Let_kMoveGrid(&kMoveGrid);
        tbl_->Get_TblGrid()->Let_kDivider(&kDivider);
    });
}

void quillpad::init_game() {
    guarded("init_game", [&] {
        game_->Initialize(this);
        kMoveGrid.SetRow(0);
        kMoveGrid.SetCol(0);
    });
}

// Stored properties.

void quillpad::apply_properties(int32_t back, int32_t board, bool enabled, int32_t highlight,
                                int32_t label) {
    Let_BackColor(back);
    Let_BoardColor(board);
    std::string name = startup_font_name_, text = startup_font_string_;
    Let_ChessFontName(name);
    Let_ChessFontString(text);
    Let_Enabled(enabled);
    Let_HighlightColor(highlight);
    Let_LabelColor(label);
}

void quillpad::InitProperties() {
    apply_properties(kDefaultBackColor, kDefaultBoardColor, true, kDefaultHighlightColor,
                     kDefaultLabelColor);
}

void quillpad::ReadProperties(const com::PropertyBag& bag) {
    auto colour = [&](const char* key) {
        com::Variant v = bag.ReadProperty(key, int32_t{0});
        return std::holds_alternative<std::monostate>(v) ? 0 : com::ToLong(v);
    };
    int32_t back = colour("BackColor"), board = colour("BoardColor");
    bool enabled = com::ToBool(bag.ReadProperty("Enabled", true));
    apply_properties(back, board, enabled, colour("HighlightColor"), colour("LabelColor"));
}

void quillpad::WriteProperties(com::PropertyBag& bag) {
    bag.WriteProperty("BackColor", Get_BackColor());
    bag.WriteProperty("BoardColor", Get_BoardColor());
    bag.WriteProperty("ChessFontName", Get_ChessFontName());
    bag.WriteProperty("ChessFontString", Get_ChessFontString());
    bag.WriteProperty("Enabled", Get_Enabled(), com::Variant(true));
    bag.WriteProperty("HighlightColor", Get_HighlightColor());
    bag.WriteProperty("LabelColor", Get_LabelColor());
}

// Colours and Enabled.

int32_t quillpad::Get_BackColor() {
    return guarded("Get_BackColor", int32_t{0}, [&] { return kTable.BackColor(); });
}

void quillpad::Let_BackColor(int32_t color) {
    guarded("Let_BackColor", [&] {
        SetBackColor(color);
        kTable.SetBackColor(color);
        PropertyChanged("BackColor");
    });
}

int32_t quillpad::Get_BoardColor() {
    return guarded("Get_BoardColor", int32_t{0}, [&] { return Get_Board()->Get_BoardColor(); });
}

void quillpad::Let_BoardColor(int32_t color) {
    guarded("Let_BoardColor", [&] {
        Get_Board()->Let_BoardColor(color);
        PropertyChanged("BoardColor");
    });
}

int32_t quillpad::Get_HighlightColor() {
    return guarded("Get_HighlightColor", int32_t{0},
                   [&] { return Get_Board()->Get_HighlightColor(); });
}

void quillpad::Let_HighlightColor(int32_t color) {
    guarded("Let_HighlightColor", [&] {
        Get_Board()->Let_HighlightColor(color);
        PropertyChanged("HighlightColor");
    });
}

int32_t quillpad::Get_LabelColor() {
    return guarded("Get_LabelColor", int32_t{0}, [&] { return Get_Board()->Get_LabelColor(); });
}

void quillpad::Let_LabelColor(int32_t color) {
    guarded("Let_LabelColor", [&] {
        Get_Board()->Let_LabelColor(color);
        PropertyChanged("LabelColor");
    });
}

bool quillpad::Get_Enabled() {
    return guarded("Get_Enabled", false, [&] { return kTable.Enabled(); });
}

void quillpad::Let_Enabled(bool enabled) {
    guarded("Let_Enabled", [&] {
        kTable.SetEnabled(enabled);
        PropertyChanged("Enabled");
    });
}

// Sizes and layout.

int32_t quillpad::Get_ctlLeft() {
    return guarded("Get_ctlLeft", int32_t{0}, [] { return 0; });
}
int32_t quillpad::Get_ctlTop() {
    return guarded("Get_ctlTop", int32_t{0}, [] { return 0; });
}

int32_t quillpad::Get_ctlWidth() {
    return guarded("Get_ctlWidth", int32_t{0}, [&] { return whole(Width()); });
}

int32_t quillpad::Get_ctlHeight() {
    return guarded("Get_ctlHeight", int32_t{0}, [&] { return whole(Height()); });
}

void quillpad::ShrinkTable() {
    guarded("ShrinkTable", [&] {
        float w = tbl_->Get_TableWidth() + 3 * px();
        float h = tbl_->Get_TableHeight() + 3 * py();
        kTable.Move(0, 0, w, h);
        kTable.Refresh();
        min_width_ = whole(w);
        min_height_ = whole(h);
    });
}

int32_t quillpad::Get_abstraction_type() {
    return guarded("Get_abstraction_type", int32_t{0},
                   [&] { return game_ ? game_->Get_AbstractionType() : 0; });
}

void quillpad::Let_abstraction_type(int32_t eType) {
    guarded("Let_abstraction_type", [&] {
        if (!game_ || eType == game_->Get_AbstractionType()) return;
        game_->Let_AbstractionType(eType);
        kTable.SetVisible(true);
        tbl_->DrawControl();
    });
}

void quillpad::UserControl_Resize() {
    kDivider.SetWidth(5 * px());
    if (!game_) return;
    float w = kDivider.Width();
    if (2 * w + kDivider.Left() > Get_ctlWidth()) kDivider.SetLeft(Get_ctlWidth() - 2 * w);
    guarded("UserControl_Resize", [&] {
        tbl_->DrawControl();
        if (auto* strip = dynamic_cast<cprogress*>(game_->Get_Progress().get()))
            strip->SetPosition();
    });
}

void quillpad::UserControl_Show() {
    Let_abstraction_type(chess::atVisual);
    guarded("UserControl_Show", [&] { tbl_->DrawControl(); });
}

void quillpad::UserControl_GotFocus() {
    grid_disengage();
}

void quillpad::kDivider_MouseDown(int16_t button) {
    guarded("kDivider_MouseDown", [&] {
        if (button == ui::vbLeftButton) divider_dragging_ = true;
    });
}

void quillpad::kDivider_MouseUp() {
    guarded("kDivider_MouseUp", [&] { divider_dragging_ = false; });
}

void quillpad::kDivider_MouseMove(float x) {
    if (divider_busy_) return;
    divider_busy_ = true;
    guarded("kDivider_MouseMove", [&] {
        if (!divider_dragging_) return;
        float left = kDivider.Left() + x;
        float w = kDivider.Width();
        if (!(left > 25 && left < ScaleWidth() - 25)) return;
        if (!(left > 2 * w && left < float(Get_ctlWidth()) - 2 * w)) return;
        kDivider.SetLeft(left);
        tbl_->Get_TblGrid()->DividerMoved();
    });
    divider_busy_ = false;
}

void quillpad::Let_TraceLevel(int32_t level) {
    tracer_.TraceLevel = level;
}

void quillpad::Let_MoveMode(int32_t mode) {
    guarded("Let_MoveMode", [&] {
        move_mode_ = mode;
        PropertyChanged("MoveMode");
    });
}

} // namespace quillpad
