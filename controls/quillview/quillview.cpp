// Start-up, the face and its layout, the stored properties and the divider.
#include "controls/quillview/quillview.h"

#include "controls/quillview/cmovelist.h"
#include "controls/quillview/csoftgrid.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "controls/quillpad/dialogs/cprogress.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "controls/table/ctblsquare.h"
#include "kernel/module.h"
#include "pgn/cpgnfile.h"
#include "pgn/pgnevents.h"
#include "ui/app.h"
#include "ui/font.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace quillview {

namespace {

constexpr int32_t kDefaultBackColor = 12632256;     // red 192, green 192, blue 192
constexpr int32_t kDefaultBoardColor = 128;         // red 128
constexpr int32_t kDefaultHighlightColor = 8454016; // red 128, green 255, blue 128
constexpr int32_t kDefaultLabelColor = 16777215;    // white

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

quillview::quillview(ui::Container& host, std::string name)
    : ui::UserControl(host, std::move(name)), kDivider(*this, "kDivider"),
      kProgress(*this, "kProgress"), kComment(*this, "kComment"), kMoveGrid(*this, "kMoveGrid"),
      kTable(*this, "kTable"), kBoard(kTable, "kBoard"), kSquareLabel(kBoard, "kSquareLabel", {1}),
      kFileLabel(kBoard, "kFileLabel"), kRankLabel(kBoard, "kRankLabel"),
      kTakenLabel(kTable, "kTakenLabel"), kWorkLabel(*this, "kWorkLabel"),
      popM1(*Parent(), "popM1"), popM1F(popM1, "popM1F"), popM1P(popM1, "popM1P"),
      popG1(*Parent(), "popG1"), popG1ET(popG1, "popG1ET"), popG1EP(popG1, "popG1EP") {
    design_face();
    design_menus();
    wire_handlers();

    // 1. The statics, 2. the data folder (DataFolder), 3. the tracer.
    chess::BStatic::InitStatic(px(), py());
    common::SetupControlTracer(tracer_);
    tracer_.StopOnError = false;
    chess::BStatic::Tracer = &tracer_;
    pgn::RegisterPGN();
    pgn::SetEventPump([] { ui::DoEvents(); });
    quillpad::RegisterTagGridDialog(&tracer_);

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

    // 6., 7. The game, its tables and its off-screen grid.
    auto tables = std::make_unique<table::ctbl>(&tracer_, false);
    tbl_ = tables.get();
    soft_grid_ = std::make_shared<csoftgrid>();
    game_ = chess::CGame::Create(&tracer_, std::move(tables), soft_grid_);
    // 8., 9., 10.
    init_game_table();
    init_game();
    guarded("UserControl_Initialize", [&] {
        if (auto* strip = dynamic_cast<quillpad::cprogress*>(game_->Get_Progress().get()))
            strip->Let_OcxProgress(&kProgress);
    });
}

quillview::~quillview() {
    Let_abstraction_type(chess::atCyber);
    // The game's lines and tables go while the face still stands.
    if (game_) game_->ClearGame();
    game_.reset();
    tbl_ = nullptr;
    if (chess::BStatic::Tracer == &tracer_) chess::BStatic::Tracer = nullptr;
}

void quillview::design_face() {
    ui::UserControl::Move(0, 0, 6735, 2790);
    SetBackColor(ui::RGB(192, 192, 192));

    kDivider.Move(4080, 120, 75, 1935);
    kDivider.SetBorderStyle(0);
    kDivider.SetBackColor(ui::RGB(0, 128, 128));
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
    kTable.SetVisible(false);

    kBoard.Move(120, 120, 2055, 1215);
    kBoard.SetBackColor(ui::vbWindowBackground);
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
        l.SetBackStyle(ui::vbTransparent);
        l.SetAlignment(ui::vbCenter);
        l.SetFont(ui::NewFont("Courier New", 9.75f));
    }

    ui::Label& taken = kTakenLabel[0];
    taken.Move(360, 1560, 1695, 255);
    taken.SetCaption("kTakenLabel");
    taken.SetBackStyle(ui::vbTransparent);
    taken.SetFont(ui::NewFont("Courier New", 12));

    kWorkLabel.Move(1680, 2160, 1335, 255);
    kWorkLabel.SetCaption("kWorkLabel");
    kWorkLabel.SetVisible(false);

    // The laid-out table can reach under the grid: the grid, divider, comment box and
    // progress strip lie above it.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&kMoveGrid, &kDivider, &kComment, &kProgress})
        c->ZOrder(ui::vbBringToFront);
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

void quillview::init_game_table() {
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
        tbl_->Get_TblGrid()->Let_kMoveGrid(&kMoveGrid);
        tbl_->Get_TblGrid()->Let_kDivider(&kDivider);
        game_->Let_Changed(false);
    });
}

void quillview::init_game() {
    guarded("init_game", [&] {
        game_->Initialize(this);
        kMoveGrid.SetRow(0);
        kMoveGrid.SetCol(0);
    });
}

// Stored properties.

void quillview::apply_properties(int32_t back, int32_t board, bool enabled, int32_t highlight,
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

void quillview::InitProperties() {
    apply_properties(kDefaultBackColor, kDefaultBoardColor, true, kDefaultHighlightColor,
                     kDefaultLabelColor);
}

void quillview::ReadProperties(const com::PropertyBag& bag) {
    // A colour missing from the bag takes its default.
    auto colour = [&](const char* key, int32_t fallback) {
        com::Variant v = bag.ReadProperty(key, com::Variant{});
        return std::holds_alternative<std::monostate>(v) ? fallback : com::ToLong(v);
    };
    int32_t back = colour("BackColor", kDefaultBackColor);
    int32_t board = colour("BoardColor", kDefaultBoardColor);
    bool enabled = com::ToBool(bag.ReadProperty("Enabled", true));
    apply_properties(back, board, enabled, colour("HighlightColor", kDefaultHighlightColor),
                     colour("LabelColor", kDefaultLabelColor));
    kComment.SetLocked(false);
}

void quillview::WriteProperties(com::PropertyBag& bag) {
    bag.WriteProperty("BackColor", Get_BackColor());
    bag.WriteProperty("BoardColor", Get_BoardColor());
    bag.WriteProperty("ChessFontName", Get_ChessFontName());
    bag.WriteProperty("ChessFontString", Get_ChessFontString());
    bag.WriteProperty("Enabled", true, com::Variant(true));
    bag.WriteProperty("HighlightColor", Get_HighlightColor());
    bag.WriteProperty("LabelColor", Get_LabelColor());
}

// Sizes and layout.

int32_t quillview::Get_ctlWidth() {
    return guarded("Get_ctlWidth", int32_t{0}, [&] { return whole(Width()); });
}

int32_t quillview::Get_ctlHeight() {
    return guarded("Get_ctlHeight", int32_t{0}, [&] { return whole(Height()); });
}

void quillview::ShrinkTable() {
    guarded("ShrinkTable", [&] {
        float w = tbl_->Get_TableWidth() + 3 * px();
        float h = tbl_->Get_TableHeight() + 3 * py();
        kTable.Move(0, 0, w, h);
        kTable.Refresh();
        min_width_ = whole(w);
        min_height_ = whole(h);
    });
}

int32_t quillview::Get_abstraction_type() {
    return guarded("Get_abstraction_type", int32_t{0},
                   [&] { return game_ ? game_->Get_AbstractionType() : 0; });
}

void quillview::Let_abstraction_type(int32_t eType) {
    guarded("Let_abstraction_type", [&] {
        if (!game_ || eType == game_->Get_AbstractionType()) return;
        game_->Let_AbstractionType(eType);
        kTable.SetVisible(true);
        tbl_->DrawControl();
    });
}

void quillview::UserControl_Resize() {
    kDivider.SetWidth(5 * px());
    if (!game_) return;
    float w = kDivider.Width();
    if (2 * w + kDivider.Left() > Get_ctlWidth()) kDivider.SetLeft(Get_ctlWidth() - 2 * w);
    guarded("UserControl_Resize", [&] {
        tbl_->DrawControl();
        if (auto* strip = dynamic_cast<quillpad::cprogress*>(game_->Get_Progress().get()))
            strip->SetPosition();
    });
}

void quillview::UserControl_Show() {
    Let_abstraction_type(chess::atVisual);
    guarded("UserControl_Show", [&] { tbl_->DrawControl(); });
}

void quillview::UserControl_GotFocus() {
    grid_disengage();
}

void quillview::kDivider_MouseDown(int16_t button) {
    guarded("kDivider_MouseDown", [&] {
        if (button == ui::vbLeftButton) divider_dragging_ = true;
    });
}

void quillview::kDivider_MouseUp() {
    guarded("kDivider_MouseUp", [&] { divider_dragging_ = false; });
}

void quillview::kDivider_MouseMove(float x) {
    if (in_divider_move_) return;
    in_divider_move_ = true;
    guarded("kDivider_MouseMove", [&] {
        if (!divider_dragging_) return;
        float left = kDivider.Left() + x;
        float w = kDivider.Width();
        if (!(left > 25 && left < ScaleWidth() - 25)) return;
        if (!(left > 2 * w && left < float(Get_ctlWidth()) - 2 * w)) return;
        kDivider.SetLeft(left);
        tbl_->Get_TblGrid()->DividerMoved();
    });
    in_divider_move_ = false;
}

void quillview::Let_MoveMode(int32_t mode) {
    guarded("Let_MoveMode", [&] {
        move_mode_ = mode;
        PropertyChanged("MoveMode");
    });
}

} // namespace quillview
