/*
 * Keeps a font object and a chess-font man string, and looks up the font character for a man
 * letter. Let_FontString translates the configured text once, and FontCharacter then works on the
 * stored result. The trace flag is a copy taken in the constructor, so a changed trace level
 * reaches the object only through RefreshTrace.
 */
#include "frame/cchessfont.h"

#include "common/fontstring.h"
#include "common/globals.h"
#include "frame/program.h"

namespace {
constexpr const char* kObject = "cchessfont";
}

cchessfont::cchessfont() {
    // Comes first so that the constructor's own entry line already follows the current trace
    // level.
    RefreshTrace();
    if (trace_) frame::Tracer().TraceEnter(kObject, "Class_Initialize");
    font_ = ui::NewFont("Courier New", 8.25f);
    if (trace_) frame::Tracer().TraceExit(kObject, "Class_Initialize");
}

cchessfont::~cchessfont() {
    if (trace_) frame::Tracer().TraceEnter(kObject, "Class_Terminate");
    if (trace_) frame::Tracer().TraceExit(kObject, "Class_Terminate");
}

void cchessfont::RefreshTrace() {
    trace_ = Globals::TraceLevel > 0;
}

const ui::FontRef& cchessfont::Font() const {
    if (trace_) frame::Tracer().TraceEnter(kObject, "Get_Font");
    if (trace_) frame::Tracer().TraceExit(kObject, "Get_Font", font_->Name());
    return font_;
}

// Until Let_FontString has run, the lookup uses the string the class starts with.
std::string cchessfont::FontCharacter(const std::string& man) const {
    return frame::TracedValue(trace_, kObject, "Get_FontCharacter",
                              [&] { return FontCharacterOf(man, font_string_); });
}

std::string cchessfont::ManString() const {
    return frame::TracedValue(trace_, kObject, "Get_ManString",
                              [&] { return std::string(kManOrder); });
}

std::string cchessfont::Get_FontString() const {
    return frame::TracedValue(trace_, kObject, "Get_FontString", [&] { return font_string_; });
}

void cchessfont::Let_FontString(const std::string& configured) {
    if (trace_) frame::Tracer().TraceEnter(kObject, "Let_FontString");
    // The translated string is what is stored, so Get_FontString does not give back the configured
    // text when that held "((n))" codes.
    frame::Guarded(kObject, "Let_FontString",
                   [&] { font_string_ = translate_asc_to_chr(configured); });
    if (trace_) frame::Tracer().TraceExit(kObject, "Let_FontString");
}

std::string cchessfont::translate_asc_to_chr(const std::string& text) const {
    return frame::TracedValue(trace_, kObject, "translate_asc_to_chr",
                              [&] { return TranslateFontString(text); });
}

std::string cchessfont::Module() const {
    return frame::TracedValue(trace_, kObject, "Get_Module", [&] { return std::string(kObject); });
}
