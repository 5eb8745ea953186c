// The diagram window's saved options: man sizes, colours and show flags of [Sizes],
// [Colors] and [Appearance] (a work board's orientation under [PopupBoard]).
#include "programs/diagram/window/fdiagram.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/ctable.h"
#include "common/bgenutil.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"

#include <cmath>
#include <cstdlib>

namespace diagram {

namespace {

// A number of the settings file, rounded to a whole number; text that is no number (or
// does not fit) gives the default.
int32_t read_number(const std::string& section, const std::string& key, int32_t def) {
    std::string text = BGenUtil::IniRead(section, key, "");
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return def;
    return kernel::vb::CLng(v);
}

// A man size: a whole number above 0, else the default.
int32_t read_size(const std::string& key, int32_t def) {
    int32_t size = read_number("Sizes", key, def);
    return size > 0 ? size : def;
}

// True or False, or a number (0 false, any other true); anything else gives the default.
bool read_flag(const std::string& section, const std::string& key, bool def) {
    std::string text = BGenUtil::IniRead(section, key, "");
    if (kernel::vb::EqualsText(text, "True")) return true;
    if (kernel::vb::EqualsText(text, "False")) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') return def;
    return v != 0;
}

} // namespace

void fDiagram::load_options() {
    frame::Traced(GetVariant() == Variant::Diagram ? "fMain" : "fDiagram", "load_options", [&] {
        boarddisplay::ctable& table = Table();
        boarddisplay::cboard& board = Board();
        boarddisplay::ccaptured& captured = *table.Captured();
        board.Let_ShowLabels(true);
        board.Let_ManSize(read_size("Board", 18));
        int32_t capturedSize = read_size("Captured", 18);
        box_man_size_ = variant_ == Variant::WorkBoard ? capturedSize : read_size("Box", 18);
        table.Let_TableColor(read_number("Colors", "Table", table.Get_TableColor()));
        table.Let_BoardColor(read_number("Colors", "Board", table.Get_BoardColor()));
        table.Let_LabelColor(read_number("Colors", "Labels", table.Get_LabelColor()));
        captured.Let_ManSize(capturedSize);
        board.Let_ShowLabels(read_flag("Appearance", "ShowLabels", board.Get_ShowLabels()));
        captured.Let_Visible(read_flag("Appearance", "ShowCaptured", captured.Get_Visible()));
        const char* section = variant_ == Variant::WorkBoard ? "PopupBoard" : "Appearance";
        board.Let_Orientation(read_number(section, "Orientation", board.Get_Orientation()));
    });
}

} // namespace diagram
