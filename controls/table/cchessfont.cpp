#include "controls/table/cchessfont.h"

#include "common/cdebug.h"
#include "common/fontstring.h"

namespace table {

cchessfont::cchessfont(common::cdebug* tracer)
    : tracer_(tracer), font_(ui::NewFont()), font_string_(kManOrder) {
    font_->SetName("Courier New");
}

cchessfont::~cchessfont() = default;

ui::FontRef cchessfont::Get_Font() {
    return font_;
}

std::string cchessfont::Get_FontCharacter(const std::string& man) {
    return common::Guarded(
        tracer_, Get_Module(), "Get_FontCharacter", std::string(),
        [&] { return FontCharacterOf(man, font_string_); }, man);
}

std::string cchessfont::Get_ManString() {
    return kManOrder;
}

std::string cchessfont::Get_FontString() {
    return font_string_;
}

void cchessfont::Let_FontString(const std::string& text) {
    common::Guarded(
        tracer_, Get_Module(), "Let_FontString", [&] { font_string_ = TranslateFontString(text); },
        text);
}

} // namespace table
