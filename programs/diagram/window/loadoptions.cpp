// The diagram window's saved options: man sizes, colours and show flags of [Sizes],
// [Colors] and [Appearance] (a work board's orientation under [PopupBoard]).
#include "programs/diagram/window/fdiagram.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/ctable.h"
#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "frame/program.h"

namespace diagram {

namespace {

// Passes no range, unlike read_size, which gives 1 and kMostManSize as its bounds; a colour or an
// orientation goes through as read.
int32_t read_number(const std::string& section, const std::string& key, int32_t def) {
    return BGenUtil::IniReadLong(section, key, def);
}

// A man size: a whole number above 0, else the default.
int32_t read_size(const std::string& key, int32_t def) {
    return BGenUtil::IniReadLong("Sizes", key, def, 1, boarddisplay::kMostManSize);
}

// Gives def back for a missing key, so callers pass the value now in force.
bool read_flag(const std::string& section, const std::string& key, bool def) {
    return BGenUtil::IniReadBool(section, key, def);
}

} // namespace

// Reads the settings into the table, board and captured men. Colours, flags and orientation use
// the object's present value as default, so a missing key changes nothing.
void fDiagram::load_options() {
    frame::Traced(GetVariant() == Variant::Diagram ? "fMain" : "fDiagram", "load_options", [&] {
        boarddisplay::ctable& table = Table();
        boarddisplay::cboard& board = Board();
        boarddisplay::ccaptured& captured = *table.Captured();
        // Turned on first because the ShowLabels flag below takes the board's present state as its
        // default: without a saved flag, the labels show.
        board.Let_ShowLabels(true);
        board.Let_ManSize(read_size("Board", 18));
        int32_t capturedSize = read_size("Captured", 18);
        // A work board's box follows the captured men: with Captured=12 and Box=16, its box men
        // are 12.
        box_man_size_ = variant_ == Variant::WorkBoard ? capturedSize : read_size("Box", 18);
        table.Let_TableColor(read_number("Colors", "Table", table.Get_TableColor()));
        table.Let_BoardColor(read_number("Colors", "Board", table.Get_BoardColor()));
        table.Let_LabelColor(read_number("Colors", "Labels", table.Get_LabelColor()));
        captured.Let_ManSize(capturedSize);
        board.Let_ShowLabels(read_flag("Appearance", "ShowLabels", board.Get_ShowLabels()));
        captured.Let_Visible(read_flag("Appearance", "ShowCaptured", captured.Get_Visible()));
        // A separate section keeps a flipped work board from turning the main diagram round.
        const char* section = variant_ == Variant::WorkBoard ? "PopupBoard" : "Appearance";
        board.Let_Orientation(read_number(section, "Orientation", board.Get_Orientation()));
    });
}

} // namespace diagram
