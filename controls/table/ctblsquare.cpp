#include "controls/table/ctblsquare.h"

#include "common/cdebug.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/tblcommon.h"
#include "ui/label.h"

namespace table {

int32_t csquarelabel::Get_Index() {
    return label_.Index();
}
std::string csquarelabel::Get_Caption() {
    return label_.Caption();
}
void csquarelabel::Let_Caption(const std::string& caption) {
    label_.SetCaption(caption);
}
int32_t csquarelabel::Get_BackColor() {
    return label_.BackColor();
}
void csquarelabel::Let_BackColor(int32_t color) {
    label_.SetBackColor(color);
}

ctblsquare::ctblsquare() = default;

ctblsquare::~ctblsquare() = default;

chess::isquarelabel* ctblsquare::Get_Label() {
    return adapter_.get();
}

void ctblsquare::Let_kBoardSquare(ui::Label* label) {
    common::Guarded(TracerOf(table_), Get_Module(), "Let_kBoardSquare", [&] {
        adapter_.reset();
        label_ = label;
        ui::Label& l = detail::need(label, "Let_kBoardSquare");
        adapter_ = std::make_unique<csquarelabel>(l);
        l.SetFont(detail::need(table_, "Let_kBoardSquare").Get_ChessFont()->Get_Font());
        l.SetCaption("");
        index_ = l.Index();
        rank_ = (index_ - 1) / 8 + 1;
        rank_digit_ = std::to_string(rank_);
        file_ = (index_ - 1) % 8 + 1;
        file_letter_ = std::string(1, static_cast<char>('a' + file_ - 1));
        name_ = file_letter_ + rank_digit_;
        l.SetBackColor(rank_ % 2 == file_ % 2 ? kDarkColor : kLightColor);
    });
}

} // namespace table
