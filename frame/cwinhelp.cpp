/*
 * Opens help files at their contents or at a numbered topic, and sends the help viewer its quit
 * command. The paths are fixed in the constructor from Globals::AppFolder, so that must be set
 * before an object is made. One shared object serves the program: HelpObject returns it, and
 * SetHelpObject replaces its values.
 */
#include "frame/cwinhelp.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "help/help.h"

namespace frame {
namespace {

void contents(const std::string& file) {
    help::WinHelp(file, help::HELP_CONTENTS, 0);
}
void context(const std::string& file, int32_t n) {
    help::WinHelp(file, help::HELP_CONTEXT, n);
}

// Made on first use, so it exists whichever of HelpObject and SetHelpObject is called first.
cwinhelp& the_help() {
    static cwinhelp help;
    return help;
}

} // namespace

cwinhelp::cwinhelp(const std::string& programName)
    : app_(BGenUtil::PathJoin(Globals::AppFolder, programName + ".hlp")),
      support_(BGenUtil::PathJoin(Globals::AppFolder, "support.hlp")),
      ovfonts_(BGenUtil::PathJoin(Globals::AppFolder, "ovfonts.hlp")),
      validate_(BGenUtil::PathJoin(Globals::AppFolder, "validate.hlp")),
      gamelibs_(BGenUtil::PathJoin(Globals::AppFolder, "gamelibs.hlp")),
      pgnfile_(BGenUtil::PathJoin(Globals::AppFolder, "pgnfile.hlp")) {}

void cwinhelp::ShowAppContents() const {
    contents(app_);
}
void cwinhelp::ShowSupportContents() const {
    contents(support_);
}
void cwinhelp::ShowValidateContents() const {
    contents(validate_);
}
void cwinhelp::ShowGamelibContents() const {
    contents(gamelibs_);
}
void cwinhelp::ShowOVFontsContents() const {
    contents(ovfonts_);
}
void cwinhelp::ShowPGNFileContents() const {
    contents(pgnfile_);
}
void cwinhelp::ShowAppContext(int32_t n) const {
    context(app_, n);
}
void cwinhelp::ShowSupportContext(int32_t n) const {
    context(support_, n);
}
void cwinhelp::ShowValidateContext(int32_t n) const {
    context(validate_, n);
}
void cwinhelp::ShowGamelibContext(int32_t n) const {
    context(gamelibs_, n);
}
void cwinhelp::ShowOVFontsContext(int32_t n) const {
    context(ovfonts_, n);
}
void cwinhelp::HelpExit() const {
    help::WinHelp(app_, help::HELP_QUIT, 0);
}
void cwinhelp::HelpQuit() const {
    HelpExit();
}

cwinhelp& HelpObject() {
    return the_help();
}
void SetHelpObject(const cwinhelp& help) {
    // Assigns into the shared object instead of swapping it, so a reference kept from HelpObject
    // stays valid and sees the new paths.
    the_help() = help;
}

} // namespace frame
