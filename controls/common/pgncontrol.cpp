// Start-up, the face and its layout, the stored properties and the divider.
#include "controls/common/pgncontrol.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "common/pace.h"
#include "controls/quillpad/dialogs/cprogress.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "controls/table/ctblsquare.h"
#include "kernel/file_version.h"
#include "kernel/module.h"
#include "pgn/cpgnfile.h"
#include "pgn/pgnevents.h"
#include "ui/app.h"
#include "ui/font.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace controls {

namespace {

// Colours are packed with red in the lowest byte, then green, then blue: 128 + 255 * 256 + 128 *
// 65536 = 8454016. A bare 128 is therefore a dark red.
constexpr int32_t kDefaultBackColor = 12632256;     // red 192, green 192, blue 192
constexpr int32_t kDefaultBoardColor = 128;         // red 128
constexpr int32_t kDefaultHighlightColor = 8454016; // red 128, green 255, blue 128
constexpr int32_t kDefaultLabelColor = 16777215;    // white

// Whole twips, halves to even.
int32_t whole(float v) {
    // nearbyint follows the current rounding mode, by default to the nearest with halves to even:
    // 2.5 gives 2 and 3.5 gives 4. A cast alone would cut the fraction off.
    return static_cast<int32_t>(std::nearbyint(v));
}

float px() {
    return ui::Screen().TwipsPerPixelX();
}
float py() {
    return ui::Screen().TwipsPerPixelY();
}

} // namespace

std::string LibraryFolderOf(const void* address) {
    return std::filesystem::path(kernel::ModuleFileName(address)).parent_path().string();
}

std::string LibraryVersionOf(const void* address) {
    return kernel::ControlVersionText(kernel::ReadFileVersion(kernel::ModuleFileName(address)));
}

// Members are built in the order the class declares them, not the order written here, so kTable
// must stay declared before kBoard, and kBoard before the labels placed on it. No game exists
// until the derived control calls start_up, and the handlers wired here can run before that.
pgncontrol::pgncontrol(ui::Container& host, std::string name, const char* object,
                       stored_style style)
    : ui::UserControl(host, std::move(name)), kDivider(*this, "kDivider"),
      kProgress(*this, "kProgress"), kComment(*this, "kComment"), kMoveGrid(*this, "kMoveGrid"),
      kTable(*this, "kTable"), kBoard(kTable, "kBoard"), kSquareLabel(kBoard, "kSquareLabel", {1}),
      kFileLabel(kBoard, "kFileLabel"), kRankLabel(kBoard, "kRankLabel"),
      kTakenLabel(kTable, "kTakenLabel"), kWorkLabel(*this, "kWorkLabel"), object_(object),
      style_(style) {
    // Laid out before OnResize is set, so the moves in it cannot enter UserControl_Resize.
    design_face();
    OnResize = [this] { UserControl_Resize(); };
    OnGotFocus = [this] { grid_disengage(); };
    kDivider.OnMouseDown = [this](int16_t b, int16_t, float, float) { kDivider_MouseDown(b); };
    kDivider.OnMouseMove = [this](int16_t, int16_t, float x, float) { kDivider_MouseMove(x); };
    kDivider.OnMouseUp = [this](int16_t, int16_t, float, float) { kDivider_MouseUp(); };
}

void pgncontrol::start_up(const std::string& dataFolder, bool withBox,
                          std::shared_ptr<chess::isoftgrid> softGrid) {
    // 1. The statics, 2. the data folder (given), 3. the tracer.
    chess::BStatic::InitStatic(px(), py());
    common::SetupControlTracer(tracer_);
    tracer_.StopOnError = false;
    // A static shared by all controls in the library: it points into this object, so the
    // destructor has to take it back.
    chess::BStatic::Tracer = &tracer_;
    pgn::RegisterPGN();
    // A load yields after every line of each pass; the window's events (a Cancel, a repaint)
    // run at the first yield and then at most once per interval. Lines are microseconds
    // apart: the clock is read at every eighth yield only.
    pgn::SetEventPump([pace = common::Pace(), yields = uint32_t{0}]() mutable {
        // The count is tested before it is raised, so yields 0, 8, 16 and so on read the clock,
        // the very first included. The unsigned count wraps at a multiple of 8, which keeps the
        // rhythm.
        if (yields++ % 8 == 0 && pace.Due()) ui::DoEvents();
    });
    quillpad::RegisterTagGridDialog(&tracer_);

    // 4., 5. The chess font beside the control's library; any failure keeps "Courier New".
    try {
        std::string path = common::cdebug::path_join(dataFolder, "casefont.ttf");
        std::error_code ec;
        // file_size reports a failure as the largest possible number, which would pass the test
        // for more than 0; the check of ec after it is what catches that case.
        if (std::filesystem::is_regular_file(path, ec) &&
            std::filesystem::file_size(path, ec) > 0 && !ec && ui::AddFontFile(path) == 1) {
            // Name and string belong together and change only once the font is loaded;
            // apply_properties later hands both to the control.
            startup_font_name_ = "Chess Cases";
            startup_font_string_ = "kqrbnplwtvmo";
        }
    } catch (...) {
    }

    // 6., 7. The game and its tables.
    auto tables = std::make_unique<table::ctbl>(&tracer_, withBox);
    // A plain pointer taken before the ownership moves into the game. It is valid only as long as
    // the game keeps its tables, which is why terminate clears it along with game_.
    tbl_ = tables.get();
    game_ = chess::CGame::Create(&tracer_, std::move(tables), std::move(softGrid));
    // 8., 9., 10.
    init_game_table();
    guarded("init_game", [&] {
        game_->Initialize(this);
        kMoveGrid.SetRow(0);
        kMoveGrid.SetCol(0);
    });
    guarded("UserControl_Initialize", [&] {
        // The cast gives null when the game's progress object is absent or of another type; the
        // strip is then left unbound.
        if (auto* strip = dynamic_cast<quillpad::cprogress*>(game_->Get_Progress().get()))
            strip->Let_OcxProgress(&kProgress);
    });
}

pgncontrol::~pgncontrol() {
    terminate();
    // Another control started later may have put its own tracer there, and that one must stay.
    if (chess::BStatic::Tracer == &tracer_) chess::BStatic::Tracer = nullptr;
}

void pgncontrol::terminate() {
    // Makes a second call harmless: the derived destructor calls this first, and the base
    // destructor calls it again.
    if (!game_) return;
    Let_abstraction_type(chess::atCyber);
    // The game's lines and tables go while the face still stands.
    game_->ClearGame();
    // Drops this control's share only. Get_Game hands out shared pointers, so a host may still
    // hold the game, which is why ClearGame is called explicitly and not left to the game's
    // destruction.
    game_.reset();
    tbl_ = nullptr;
}

void pgncontrol::design_face() {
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
    kMoveGrid.SetBackColor(ui::RGB(192, 192, 192));
    kMoveGrid.SetBackColorFixed(ui::RGB(224, 224, 224));
    kMoveGrid.SetBackColorSel(ui::RGB(160, 160, 160));
    kMoveGrid.SetBackColorBkg(ui::RGB(192, 192, 192));

    kTable.Move(120, 120, 3375, 1935);
    kTable.SetBorderStyle(0);
    kTable.SetBackColor(ui::RGB(128, 128, 255));
    kTable.SetForeColor(ui::vbWindowText);
    // Hidden until Let_abstraction_type first changes the type, which shows and draws it.
    kTable.SetVisible(false);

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

void pgncontrol::init_game_table() {
    guarded("init_game_table", [&] {
        tbl_->Let_kTable(&kTable);
        tbl_->Let_kDivider(&kDivider);
        table::CTblBoard& board = *tbl_->Get_TblBoard();
        board.Let_kBoard(&kBoard);
        for (int16_t i = 1; i <= 64; ++i) {
            // Square labels count from 1, and number 1 exists from the constructor on, so only 2
            // to 64 are loaded. The rank, file and captured-men labels below count from 0 and have
            // their number 0 already.
            if (i >= 2) {
                kSquareLabel.Load(i);
                // Waiting window events run here, so a handler can be entered while only the
                // squares up to i - 1 are bound.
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
        // A virtual call that reaches the derived control's version because start_up runs from
        // that control's own constructor or later. Called from the base constructor, it would
        // reach the empty one.
        bind_own_face();
        tbl_->Get_TblGrid()->Let_kMoveGrid(&kMoveGrid);
        tbl_->Get_TblGrid()->Let_kDivider(&kDivider);
        game_->Let_Changed(false);
    });
}

// Stored properties.

void pgncontrol::apply_properties(int32_t back, int32_t board, bool enabled, int32_t highlight,
                                  int32_t label) {
    Let_BackColor(back);
    Let_BoardColor(board);
    // Copies, because both setters take a reference they may write to; the start-up values stay as
    // they are for the next call.
    std::string name = startup_font_name_, text = startup_font_string_;
    Let_ChessFontName(name);
    Let_ChessFontString(text);
    Let_Enabled(enabled);
    Let_HighlightColor(highlight);
    Let_LabelColor(label);
}

void pgncontrol::InitProperties() {
    apply_properties(kDefaultBackColor, kDefaultBoardColor, true, kDefaultHighlightColor,
                     kDefaultLabelColor);
}

// The chess font is not taken from the bag, although WriteProperties stores it: apply_properties
// uses the one found at start-up, which depends on the fonts of this installation.
void pgncontrol::ReadProperties(const com::PropertyBag& bag) {
    auto colour = [&](const char* key, int32_t fallback) {
        com::Variant v = bag.ReadProperty(key, com::Variant{});
        if (!std::holds_alternative<std::monostate>(v)) return com::ToLong(v);
        // With no "BoardColor" in the bag, a control whose style asks for zero gets 0 (black) and
        // the other gets 128.
        return style_.MissingColourIsZero ? 0 : fallback;
    };
    int32_t back = colour("BackColor", kDefaultBackColor);
    int32_t board = colour("BoardColor", kDefaultBoardColor);
    bool enabled = com::ToBool(bag.ReadProperty("Enabled", true));
    apply_properties(back, board, enabled, colour("HighlightColor", kDefaultHighlightColor),
                     colour("LabelColor", kDefaultLabelColor));
}

void pgncontrol::WriteProperties(com::PropertyBag& bag) {
    bag.WriteProperty("BackColor", Get_BackColor());
    bag.WriteProperty("BoardColor", Get_BoardColor());
    bag.WriteProperty("ChessFontName", Get_ChessFontName());
    bag.WriteProperty("ChessFontString", Get_ChessFontString());
    // The last argument is the default, and a value equal to it is not stored. Passing true for a
    // control that does not store the property therefore keeps it out of the bag.
    bag.WriteProperty("Enabled", style_.StoresEnabled ? Get_Enabled() : true, com::Variant(true));
    bag.WriteProperty("HighlightColor", Get_HighlightColor());
    bag.WriteProperty("LabelColor", Get_LabelColor());
}

// Sizes and layout.

int32_t pgncontrol::Get_ctlWidth() {
    return guarded("Get_ctlWidth", int32_t{0}, [&] { return whole(Width()); });
}

int32_t pgncontrol::Get_ctlHeight() {
    return guarded("Get_ctlHeight", int32_t{0}, [&] { return whole(Height()); });
}

void pgncontrol::ShrinkTable() {
    guarded("ShrinkTable", [&] {
        // Leaves three pixels beyond the table on each axis, in twips: at 15 twips to the pixel, a
        // table 6000 wide gives 6045. The same sums, rounded, become the minimum size the host can
        // ask for.
        float w = tbl_->Get_TableWidth() + 3 * px();
        float h = tbl_->Get_TableHeight() + 3 * py();
        kTable.Move(0, 0, w, h);
        kTable.Refresh();
        min_width_ = whole(w);
        min_height_ = whole(h);
    });
}

int32_t pgncontrol::Get_abstraction_type() {
    return guarded("Get_abstraction_type", int32_t{0},
                   [&] { return game_ ? game_->Get_AbstractionType() : 0; });
}

void pgncontrol::Let_abstraction_type(int32_t eType) {
    guarded("Let_abstraction_type", [&] {
        // Leaves the body without a redraw when the type stays the same, so a caller that needs
        // one must draw for itself, as UserControl_Show does.
        if (!game_ || eType == game_->Get_AbstractionType()) return;
        game_->Let_AbstractionType(eType);
        kTable.SetVisible(true);
        tbl_->DrawControl();
    });
}

void pgncontrol::UserControl_Resize() {
    kDivider.SetWidth(5 * px());
    // A resize can arrive before start_up or after terminate, when there are no tables to draw;
    // only the divider's width is set then.
    if (!game_) return;
    float w = kDivider.Width();
    // Keeps one divider width free at the right edge. With a control 6735 wide and a divider of 75
    // at 6700, 150 + 6700 is too much, so it goes to 6735 - 150 = 6585.
    if (2 * w + kDivider.Left() > Get_ctlWidth()) kDivider.SetLeft(Get_ctlWidth() - 2 * w);
    guarded("UserControl_Resize", [&] {
        tbl_->DrawControl();
        if (auto* strip = dynamic_cast<quillpad::cprogress*>(game_->Get_Progress().get()))
            strip->SetPosition();
    });
}

void pgncontrol::UserControl_Show() {
    Let_abstraction_type(chess::atVisual);
    // Needed when the type was visual already, since the line above then returns without drawing.
    guarded("UserControl_Show", [&] { tbl_->DrawControl(); });
}

void pgncontrol::grid_disengage() {
    guarded("grid_disengage", [&] {
        // The table starts hidden, and a control that is not visible cannot take the focus.
        if (kTable.Visible()) kTable.SetFocus();
    });
}

void pgncontrol::kDivider_MouseDown(int16_t button) {
    guarded("kDivider_MouseDown", [&] {
        // Only the left button starts a drag, while the release of any button ends it.
        if (button == ui::vbLeftButton) divider_dragging_ = true;
    });
}

void pgncontrol::kDivider_MouseUp() {
    guarded("kDivider_MouseUp", [&] { divider_dragging_ = false; });
}

void pgncontrol::kDivider_MouseMove(float x) {
    // Moving the divider or laying out the grid can bring another mouse move before this one is
    // done; that one is dropped.
    if (in_divider_move_) return;
    in_divider_move_ = true;
    guarded("kDivider_MouseMove", [&] {
        if (!divider_dragging_) return;
        // x counts from the divider's own left edge, so it is added to the present place: at 4080
        // with x = 60 the divider goes to 4140.
        float left = kDivider.Left() + x;
        float w = kDivider.Width();
        if (!(left > 25 && left < ScaleWidth() - 25)) return;
        // Two divider widths stay free on either side. With a width of 75 in a control 6735 wide,
        // left must lie between 150 and 6585, both excluded; a move outside is ignored, not cut to
        // the limit.
        if (!(left > 2 * w && left < float(Get_ctlWidth()) - 2 * w)) return;
        kDivider.SetLeft(left);
        tbl_->Get_TblGrid()->DividerMoved();
    });
    // The early returns above leave only the lambda, so this line still runs after them and the
    // next move is heard.
    in_divider_move_ = false;
}

void pgncontrol::Let_MoveMode(int32_t mode) {
    guarded("Let_MoveMode", [&] {
        move_mode_ = mode;
        // Told after the value is stored, so a host that reads the property back at once gets the
        // new mode.
        PropertyChanged("MoveMode");
    });
}

} // namespace controls
