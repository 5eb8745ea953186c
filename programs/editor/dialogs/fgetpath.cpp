/*
 * Lets the user pick or type a folder in a modal dialog, and makes that folder on OK. GetPath
 * fills the controls from init_dir_ or the current folder before showing the form. Choices flow
 * one way: the drive list sets the folder list, which sets the text box, whose handler keeps path_
 * up to date. cancel_ starts true and OK clears it, so a new chooser closed without OK counts as
 * cancelled.
 */
#include "programs/editor/dialogs/fgetpath.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"

#include <filesystem>
#include <vector>

namespace editor {
std::string CurrentFolder() {
    std::error_code ec;
    std::string f = std::filesystem::current_path(ec).string();
    return ec ? std::string("/") : f;
}

std::string DriveOf(const ui::DriveListBox& drives, const std::string& folder) {
    std::string best = "/";
    for (int32_t i = 0; i < drives.ListCount(); ++i) {
        std::string root = drives.List(i);
        // The closing slash keeps "/media/usb" from matching the folder "/media/usb2".
        std::string prefix = !root.empty() && root.back() == '/' ? root : root + "/";
        // rfind from position 0 tests for a prefix. With roots "/" and "/media/usb", the folder
        // "/media/usb/games" gives the longer one.
        if ((folder == root || folder.rfind(prefix, 0) == 0) && root.size() > best.size())
            best = root;
    }
    return best;
}

fGetPath::fGetPath() : ui::Form("fGetPath"), init_dir_(CurrentFolder()) {
    SetCaption("Select Output Path");
    SetDesignSize(4680, 4245);
    kPath.Move(120, 120, 4455, 285);
    kDrive.Move(120, 480, 4455, 315);
    kDirList.Move(120, 840, 4455, 2790);
    kOKButton.SetCaption("OK");
    kOKButton.Move(120, 3720, 1215, 375);
    kOKButton.SetDefault(true);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.Move(1440, 3720, 1215, 375);
    kCancelButton.SetCancel(true);
    OnLoad = [this] {
        frame::HonourAlwaysOnTop(*this);
        BGenUtil::CenterForm(*this);
    };
    kDrive.OnChange = [this] {
        try {
            kDirList.SetPath(kDrive.Drive());
        } catch (const kernel::RuntimeError&) {
            // An unreadable root leaves the folder list where it was.
        }
    };
    kDirList.OnChange = [this] { kPath.SetText(kDirList.Path()); };
    kPath.OnChange = [this] { path_ = kPath.Text(); };
    kOKButton.OnClick = [this] { kOKButton_Click(); };
    kCancelButton.OnClick = [this] {
        cancel_ = true;
        Hide();
    };
}

void fGetPath::GetPath() {
    Load();
    if (init_dir_.empty()) init_dir_ = CurrentFolder();
    std::string start = BGenUtil::FolderExists(init_dir_) ? init_dir_ : CurrentFolder();
    try {
        // The drive is set before the folder because its change handler can move the folder list
        // to the drive's root. A failure here does no harm, as the folder is set next.
        kDrive.SetDrive(DriveOf(kDrive, start));
    } catch (const kernel::RuntimeError&) {
    }
    kDirList.SetPath(start);
    // The box starts with the folder to begin with: OK at once gives that folder.
    kPath.SetText(start);
    frame::HonourAlwaysOnTop(*this);
    Show(ui::vbModal);
    if (Loaded()) Unload();
    // The box's handler has been filling path_ all along, so it must be emptied after a cancel.
    if (cancel_) path_.clear();
}

void fGetPath::kOKButton_Click() {
    std::string path = BGenUtil::Trim(kPath.Text());
    // A relative path is refused with the form still open.
    if (path.empty() || path[0] != '/') {
        kernel::MsgBox("Please give the whole path of a folder, beginning with \"/\".",
                       kernel::vbExclamation, "Select Output Path");
        return;
    }
    try {
        std::vector<std::string> parts;
        BGenUtil::SplitPath(path, parts);
        BGenUtil::MakeFolderPath(parts);
    } catch (const kernel::RuntimeError&) {
        kernel::MsgBox("The folder " + path + " could not be made.", kernel::vbExclamation,
                       "Select Output Path");
        return;
    }
    // Set only once the folder has been made, and from the trimmed text, replacing what the box's
    // handler stored.
    path_ = path;
    cancel_ = false;
    Hide();
}

} // namespace editor
