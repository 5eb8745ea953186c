// The validation window: one list and two menus. Check runs the Components, Versions and
// Chess Font checks; which of them have ever run is kept in validate.ini [Check].
#pragma once

#include "programs/validate/fcomponenthost.h"

#include "ui/form.h"
#include "ui/listbox.h"
#include "ui/menu.h"

#include <memory>
#include <string>
#include <vector>

namespace validate {

class fMain : public ui::Form {
public:
    fMain();
    ~fMain() override;

    ui::ListBox kList{*this, "kList"};
    ui::Menu mnuC{*this, "mnuC"};
    ui::Menu mnuCC{mnuC, "mnuCC"}, mnuCV{mnuC, "mnuCV"}, mnuCF{mnuC, "mnuCF"},
        mnuCL1{mnuC, "mnuCL1"}, mnuCX{mnuC, "mnuCX"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"}, mnuHL1{mnuH, "mnuHL1"}, mnuHA{mnuH, "mnuHA"};

    // The check flags, as validate.ini will receive them.
    bool Get_Versions() const { return versions_; }
    bool Get_Components() const { return components_; }
    bool Get_ChessFont() const { return chess_font_; }
    std::string Module() const { return "fMain"; }

private:
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void mnuCC_Click();
    void mnuCV_Click();
    void mnuCF_Click();
    void mnuHA_Click();
    void check_components();
    void check_versions();
    void do_component(fcomponenthost& host, const std::string& name);
    void do_exes();
    void do_ocxs();
    void do_dlls();
    void add_line(const std::string& line, bool repaint = true);

    std::vector<std::unique_ptr<fcomponenthost>> hosts_;
    bool versions_ = false, components_ = false, chess_font_ = false;
    float margin_ = 75;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace validate
