// The finisher's window: a log of what each conversion did, and the File menu that loads
// an analysed file (the conversion runs at once), saves it and saves it under another name.
#pragma once

#include "com/formcomponent.h"
#include "dialogs/icommondialog.h"
#include "programs/annotrim/ccm10pgn.h"
#include "ui/form.h"
#include "ui/listbox.h"
#include "ui/menu.h"

#include <memory>
#include <string>

namespace annotrim {

// The title of the program's message boxes.
inline constexpr const char* kProgramTitle = "Orvanta CM10 Post-Analysis Program";

class fMain : public ui::Form {
public:
    fMain();

    void AddLogLine(const std::string& text);
    bool Get_Changed() const { return changed_; }
    void Let_Changed(bool changed);
    // True when the caller may go on (no unsaved changes, or the user lets them go).
    bool PromptForSave();
    std::string Get_Module() const { return "fMain"; }

    ui::ListBox kLog{*this, "kLog"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};
    ui::Menu mnuF{*this, "mnuF"};
    ui::Menu mnuFL{mnuF, "mnuFL"};
    ui::Menu mnuFS{mnuF, "mnuFS"};
    ui::Menu mnuFA{mnuF, "mnuFA"};
    ui::Menu mnuFL1{mnuF, "mnuFL1"};
    ui::Menu mnuFX{mnuF, "mnuFX"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"};
    ui::Menu mnuHA{mnuH, "mnuHA"};

    // The file load steps after the dialog, for a path already chosen.
    void LoadFile(const std::string& path);

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void mnuFL_Click();
    void mnuFS_Click();
    void mnuFA_Click();
    // Shows the open or save dialog; empty when cancelled.
    std::string choose_file(bool save);

    std::unique_ptr<ccm10pgn> converter_;
    bool changed_ = false;
    bool busy_ = false; // a load or save is running
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace annotrim
