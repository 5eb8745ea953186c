// Help access: the program's own help file and the five shared ones of the program folder,
// each opened at its contents or at a numbered topic.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

class cwinhelp {
public:
    // Builds the paths in the program folder; programName gives "<programName>.hlp".
    explicit cwinhelp(const std::string& programName = "editor");

    std::string Module() const { return "cwinhelp"; }
    const std::string& AppHelpFile() const { return app_; }
    void SetAppHelpFile(const std::string& path) { app_ = path; }
    const std::string& SupportHelpFile() const { return support_; }
    const std::string& PGNFileHelpFile() const { return pgnfile_; }

    void ShowAppContents() const;
    void ShowSupportContents() const;
    void ShowValidateContents() const;
    void ShowGamelibContents() const;
    void ShowOVFontsContents() const;
    void ShowPGNFileContents() const;
    void ShowAppContext(int32_t context) const;
    void ShowSupportContext(int32_t context) const;
    void ShowValidateContext(int32_t context) const;
    void ShowGamelibContext(int32_t context) const;
    void ShowOVFontsContext(int32_t context) const;
    // Both tell the help window that help is no longer needed.
    void HelpExit() const;
    void HelpQuit() const;

private:
    std::string app_, support_, ovfonts_, validate_, gamelibs_, pgnfile_;
};

// The program's one help object; InitGlobals makes it anew for the program.
cwinhelp& HelpObject();
void SetHelpObject(const cwinhelp& help);

} // namespace frame
