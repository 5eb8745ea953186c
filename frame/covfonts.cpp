/*
 * Loads the current chess font's name, man string and separator from an ini table, or creates the
 * table with defaults when the file does not exist. The table is read only in the constructor, so
 * the font getters return stored values and a later edit of the table shows only in a new object.
 * Globals::AppFolder must be set before one is made.
 */
#include "frame/covfonts.h"

#include "common/bgenutil.h"
#include "common/fontstring.h"
#include "common/globals.h"
#include "frame/program.h"

namespace frame {
namespace {

constexpr const char* kObject = "covfonts";

} // namespace

covfonts::covfonts() {
    if (Globals::TraceOn) Tracer().TraceEnter(kObject, "Class_Initialize");
    Guarded(kObject, "Class_Initialize", [&] {
        table_path_ = BGenUtil::PathJoin(Globals::AppFolder, "ovfonts.ini");
        if (!BGenUtil::FileExists(table_path_)) {
            font_name_ = "Chess Cases";
            font_string_ = "kqrbnplwtvmo";
            sep_char_.clear();
            BGenUtil::IniWriteFile("Chess Font", "Current", "Default", table_path_);
            BGenUtil::IniWriteFile("Default", "FontName", font_name_, table_path_);
            BGenUtil::IniWriteFile("Default", "SepChar", "", table_path_);
            BGenUtil::IniWriteFile("Default", "FontString", font_string_, table_path_);
            // Leaves only the guarded lambda, so the exit trace below is still reached.
            return;
        }
        // Current names the section that holds the other values, so switching fonts means changing
        // one key. A key absent from an existing table gets the same default as a new table, but
        // is not written back.
        std::string section =
            BGenUtil::IniReadFile("Chess Font", "Current", "Default", table_path_);
        font_name_ = BGenUtil::IniReadFile(section, "FontName", "Chess Cases", table_path_);
        font_string_ = BGenUtil::IniReadFile(section, "FontString", "kqrbnplwtvmo", table_path_);
        sep_char_ = BGenUtil::IniReadFile(section, "SepChar", "", table_path_);
    });
    if (Globals::TraceOn) Tracer().TraceExit(kObject, "Class_Initialize");
}

std::string covfonts::Get_ManString() const {
    return TracedValue(Globals::TraceOn, kObject, "Get_ManString",
                       [] { return std::string(kManOrder); });
}

std::string covfonts::Get_FontCharacter(const std::string& man) const {
    return TracedValue(Globals::TraceOn, kObject, "Get_FontCharacter",
                       [&] { return FontCharacterOf(man, font_string_); });
}

std::string covfonts::Get_FontName() const {
    return TracedValue(Globals::TraceOn, kObject, "Get_FontName", [&] { return font_name_; });
}

std::string covfonts::Get_FontString() const {
    return TracedValue(Globals::TraceOn, kObject, "Get_FontString", [&] { return font_string_; });
}

std::string covfonts::Get_SepChar() const {
    return TracedValue(Globals::TraceOn, kObject, "Get_SepChar", [&] { return sep_char_; });
}

} // namespace frame
