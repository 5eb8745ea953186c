// Saving the diagram as a picture file: BMP from the utility window's picture box, GIF,
// JPG and PNG through its imaging control.
#include "programs/diagram/window/fdiagram.h"
#include "programs/diagram/window/futil.h"

#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/ctable.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

namespace diagram {

// At load the window takes 90% of the screen's width and 80% of its height and is centred, leaving
// 5% at each side and 10% above and below.
fUtil::fUtil() : ui::Form("fUtil") {
    SetCaption("Form1");
    kPicture.SetBorderStyle(0);
    OnLoad = [this] {
        float width = 0.9f * ui::Screen().Width(), height = 0.8f * ui::Screen().Height();
        Move((ui::Screen().Width() - width) / 2, (ui::Screen().Height() - height) / 2, width,
             height);
    };
}

// Asks for a path, checks the extension, then hands over to save_bmp_file or save_jpg_file. A
// cancelled dialog ends quietly; a bad extension or a failed write gets its own message.
void fDiagram::mnuFS_Click() {
    frame::Traced("fMain", "mnuFS_Click", [&] {
        std::string path;
        bool failed = false;
        try {
            kDlg->SetDialogTitle("Save Chess Diagram File");
            std::string folder = BGenUtil::IniRead("Paths", "LastSavePath", Globals::AppFolder);
            // The remembered folder may be gone since the last save; the program's folder then
            // takes its place.
            if (!BGenUtil::FolderExists(folder)) folder = Globals::AppFolder;
            kDlg->SetInitDir(folder);
            kDlg->SetFileName("*.jpg");
            kDlg->SetFilter("Must be BMP, GIF, JPG or PNG|*.bmp;*.gif;*.jpg;*.png");
            // Makes Cancel raise an error, which the catch below turns into a quiet return.
            // Without it, the code would go on with whatever FileName holds.
            kDlg->SetCancelError(true);
            kDlg->ShowSave();
            path = kDlg->FileName();
        } catch (const kernel::RuntimeError&) {
            failed = true;
        }
        // Comes before the test of failed, so the window is shown after Cancel too.
        Show();
        if (failed) return;
        ui::DoEvents();
        std::string folder, name, base, extension;
        BGenUtil::SplitFileName(path, folder, name);
        BGenUtil::SplitExtension(name, base, extension);
        // Stored before the extension is checked, so even a refused file name moves the folder
        // offered next time.
        BGenUtil::IniWrite("Paths", "LastSavePath", folder);
        ui::Screen().SetMousePointer(ui::vbHourglass);
        // Upper case lets "a.jpg" and "a.JPG" both pass. The match is exact otherwise: "jpeg" is
        // refused.
        std::string kind = kernel::vb::UCase(extension);
        if (kind != "GIF" && kind != "JPG" && kind != "PNG" && kind != "BMP") {
            ui::Screen().SetMousePointer(ui::vbDefault);
            kernel::MsgBox("File extension must be either 'BMP', 'GIF', 'JPG' or 'PNG'.",
                           kernel::vbOKOnly);
            return;
        }
        // A write that fails says so, and the program goes on.
        std::string error;
        // The error text is kept until after the try block, so that the hourglass is put back on
        // success and failure alike before a message box opens.
        try {
            if (kind == "BMP")
                save_bmp_file(path);
            else
                save_jpg_file(path);
        } catch (const kernel::RuntimeError& e) {
            error = e.Description;
        }
        ui::Screen().SetMousePointer(ui::vbDefault);
        if (!error.empty()) {
            kernel::MsgBox("The diagram could not be saved as \"" + path + "\":\r\n" + error,
                           kernel::vbOKOnly + kernel::vbExclamation);
            return;
        }
        kernel::MsgBox("Diagram saved.", kernel::vbOKOnly);
    });
}

// Makes the utility window if there is none yet and reuses it otherwise. The captured men's
// visibility is passed on, so the picture is asked for as the window shows it.
void fDiagram::save_bmp_file(const std::string& path) {
    if (!util_) util_ = std::make_unique<fUtil>();
    fUtil& util = *util_;
    util.Load();
    ui::DoEvents();
    util.kPicture.SetPicture(Board().Picture(Table().Captured()->Get_Visible()));
    picture::SavePicture(util.kPicture.GetPicture(), path);
}

// Takes the same route through kPicture, then gives that picture to the imaging control.
// SaveToFile gets just the path, for GIF, JPG and PNG alike.
void fDiagram::save_jpg_file(const std::string& path) {
    if (!util_) util_ = std::make_unique<fUtil>();
    fUtil& util = *util_;
    util.Load();
    util.kPicture.SetPicture(Board().Picture(Table().Captured()->Get_Visible()));
    ui::DoEvents();
    util.kCSImage.SetPicture(util.kPicture.GetPicture());
    util.kCSImage.SaveToFile(path);
}

} // namespace diagram
