// The hidden window that hosts the editor control every scanned game is loaded into; it
// is never shown and lives until the program ends.
#pragma once

#include "common/ipgncontrolabend.h"
#include "controls/quillpad/quillpad.h"
#include "ui/filelistbox.h"
#include "ui/form.h"

namespace gamesieve {

class fPgn : public ui::Form, public common::IPGNControlAbend {
public:
    fPgn();

    void PGNControlAbend(const std::string& szModule, const std::string& szRoutine,
                         int32_t lLocation, int32_t lErrorNumber,
                         const std::string& szErrorText) override;
    std::string Get_Module() const { return "fPgn"; }

    quillpad::quillpad kPgn{*this, "kPgn"};
    ui::FileListBox kFileList{*this, "kFileList"};

private:
    void Form_Load();
    bool abended_ = false;
};

} // namespace gamesieve
