/*
 * Lets the user choose a full file name and a PGN format, and keeps both in members for the caller
 * to read once SaveAs returns. SaveAs takes the starting folder and format from the settings,
 * loads the window, fills its lists and shows it. A new drive moves the folder list, and a new
 * folder moves the file list. Save and Cancel only hide the window; SaveAs then unloads it, and
 * its place is saved at that point.
 */
#include "programs/editor/dialogs/fsaveas.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/editor/settings.h"
#include "ui/app.h"

#include <filesystem>

namespace editor {
fSaveAs::fSaveAs() : ui::Form("fSaveAs") {
    SetCaption("Save As ...");
    SetMinButton(false);
    SetMaxButton(false);
    kFileNameLabel.SetCaption("File Name:");
    kFileNameLabel.Move(0, 0, 1095, 255);
    kFileNameLabel.SetFontName("Arial");
    kFileNameLabel.SetFontSize(8.25f);
    kFileNameLabel.SetFontBold(true);
    kFileNameLabel.SetBackStyle(ui::vbTransparent);
    kFileName.Move(0, 0, 3000, 285);
    kDrive.Move(0, 0, 3000, 315);
    kFileList.SetPattern("*.*");
    kFormatFrame.SetCaption("Output PGN Format");
    kFormatFrame.Move(0, 0, 3000, 735);
    kFormat[0].SetCaption("Import");
    // The tag is the format's code: Save writes it to the settings and turns it into save_format_.
    kFormat[0].SetTag("100");
    kFormat[0].Move(120, 360, 800, 255);
    kFormat[1].SetCaption("Export");
    kFormat[1].SetTag("200");
    kFormat[1].Move(960, 360, 800, 255);
    kSaveButton.SetCaption("Save");
    kSaveButton.Move(0, 0, 1095, 375);
    kSaveButton.SetDefault(true);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.Move(0, 0, 1095, 375);
    kCancelButton.SetCancel(true);

    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnUnload = [this](int16_t&) { Form_Unload(); };
    kDrive.OnChange = [this] { kDrive_Change(); };
    kDirList.OnChange = [this] {
        try {
            kFileList.SetPath(kDirList.Path());
        } catch (const kernel::RuntimeError&) {
        }
    };
    kFileList.OnClick = [this] {
        if (kFileList.ListIndex() < 0) return;
        kFileName.SetText(kFileList.List(kFileList.ListIndex()));
        // A name picked from the list counts as not typed, and Save asks about overwriting only
        // for typed names.
        name_typed_ = false;
    };
    kFileList.OnDblClick = [this] {
        name_typed_ = false;
        kSaveButton_Click();
    };
    kFileName.OnChange = [this] {
        if (!kFileName.ChangedByCode()) name_typed_ = true;
    };
    kSaveButton.OnClick = [this] { kSaveButton_Click(); };
    kCancelButton.OnClick = [this] {
        save_name_.clear();
        Hide();
    };
    // Only the close box counts as a cancel here. The Unload that ends SaveAs must leave a saved
    // name alone.
    OnQueryUnload = [this](int16_t&, int16_t mode) {
        if (mode == ui::vbFormControlMenu) save_name_.clear();
    };
}

void fSaveAs::Form_Load() {
    frame::HonourAlwaysOnTop(*this);
    margin_ = 5 * Globals::TwipsPerPixelX;
    // With no place kept, the window takes 60 percent of the screen and is centred: on a width of
    // 20000 it is 12000 wide with its left edge at 4000.
    if (!place_.Read(*this)) {
        float sw = ui::Screen().Width(), sh = ui::Screen().Height();
        place_.Width = 0.6f * sw;
        place_.Height = 0.6f * sh;
        place_.Left = (sw - place_.Width) / 2;
        place_.Top = (sh - place_.Height) / 2;
    }
    Move(place_.Left, place_.Top, place_.Width, place_.Height);
    kFileNameLabel.SetBorderStyle(0);
    kFileName.SetText("");
    name_typed_ = false;
}

// A stored folder that no longer exists gives way to the current folder, and a stored format other
// than 200 is taken as 100.
void fSaveAs::SaveAs(int32_t kind) {
    std::string folder = BGenUtil::IniReadPath("Paths", "PgnSave", CurrentFolder());
    if (!BGenUtil::FolderExists(folder)) folder = CurrentFolder();
    int32_t format = ReadLong("Paths", "LastFormat", 100);
    save_format_ = format == 200 ? 200 : 100;
    Load();
    if (kind == 3 || kind == 4)
        kFormatFrame.SetVisible(false);
    else
        kFormatFrame.SetVisible(true);
    ui::DoEvents();
    // The drive goes first: its change handler sends the folder list to the drive's own path, and
    // the SetPath that follows must have the last word.
    try {
        kDrive.SetDrive(DriveOf(kDrive, folder));
    } catch (const kernel::RuntimeError&) {
    }
    kDirList.SetPath(folder);
    try {
        kFileList.SetPath(folder);
    } catch (const kernel::RuntimeError&) {
    }
    kFileList.SetPattern("*.*");
    kFormat[save_format_ == 200 ? 1 : 0].SetValue(true);
    Show(ui::vbModal);
    if (Loaded()) Unload();
}

void fSaveAs::kDrive_Change() {
    try {
        kDirList.SetPath(kDrive.Drive());
    } catch (const kernel::RuntimeError&) {
        // An unreadable root leaves the lists where they were.
    }
}

// The left half is laid out from both ends, with the folder list taking what remains between. With
// a height of 3000, a margin of 75 and a button of 375, Save stands at 2550 and a format frame of
// 735 at 1740. Negative sizes and positions become 0 in a very small window.
void fSaveAs::Form_Resize() {
    float m = margin_, W = ScaleWidth(), H = ScaleHeight(), C = W / 2;
    auto pos = [](float v) { return v < 0 ? 0.f : v; };
    kSaveButton.Move(m, pos(H - kSaveButton.Height() - m));
    kCancelButton.Move(m + kSaveButton.Width() + m, kSaveButton.Top());
    kFormatFrame.Move(m, pos(kSaveButton.Top() - kFormatFrame.Height() - m), pos(C - m),
                      kFormatFrame.Height());
    kFileNameLabel.Move(m, m, pos(C - m), kFileNameLabel.Height());
    kFileName.Move(m, m + kFileNameLabel.Height(), pos(C - m), kFileName.Height());
    kDrive.Move(m, kFileName.Top() + kFileNameLabel.Height() + m, pos(C - m), kDrive.Height());
    float dirTop = kDrive.Top() + kDrive.Height() + m;
    kDirList.Move(m, dirTop, pos(C - m), pos(kFormatFrame.Top() - dirTop));
    kFileList.Move(C + m, m, pos(W - C - 2 * m), pos(H - 2 * m));
}

void fSaveAs::kSaveButton_Click() {
    std::string name = kFileName.Text();
    // Fewer than three characters count as no name: "ab" closes the window with an empty result. A
    // name that starts with "/" is taken whole, others are joined to the listed folder.
    if (name.size() < 3)
        name.clear();
    else if (name[0] != '/')
        name = BGenUtil::PathJoin(kFileList.Path(), name);
    if (!name.empty() && BGenUtil::FileExists(name) && name_typed_ &&
        kernel::MsgBox("This file exists. OK to overwrite?",
                       kernel::vbOKCancel + kernel::vbQuestion, "File Save") != kernel::vbOK)
        return;
    // Folder and format are stored before the name is checked, so they are remembered even when
    // the name is refused and the window stays open.
    BGenUtil::IniWrite("Paths", "PgnSave", kDirList.Path());
    for (int16_t i : {0, 1})
        if (kFormat[i].Value()) {
            save_format_ = kFormat[i].Tag() == "200" ? 200 : 100;
            BGenUtil::IniWrite("Paths", "LastFormat", kFormat[i].Tag());
            break;
        }
    if (!name.empty() && !BGenUtil::ValidFileName(name)) {
        kernel::MsgBox(name + " is an invalid file name.");
        return;
    }
    save_name_ = name;
    Hide();
}

void fSaveAs::Form_Unload() {
    place_.Save(*this);
}

} // namespace editor
