/*
 * Lets the user pick a folder and shows which books lie in it. A change runs down a chain: the
 * drive sets the folder list, that sets a hidden file list, and each path or pattern change there
 * rebuilds the visible book list by trying every file as a book. SelectPath runs the whole dialog
 * and returns once it is closed; the caller then asks whether the folder changed and reads the
 * path. The buttons only set these two members and hide the form, so the answer outlives the
 * window.
 */
#include "programs/hoardex/fselpath.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"
#include "library/covb1.h"
#include "ui/app.h"

#include <filesystem>

namespace hoardex {
namespace {

constexpr const char* kObject = "fselpath";
// After the title of a damaged book that opens read-only with what still reads.
constexpr const char* kDamagedMark = " (damaged)";
// After the file name of a damaged book of which nothing opens.
constexpr const char* kUnreadMark = " (damaged: it does not open)";

// The error_code form does not throw; if the working folder cannot be told, for instance because
// it was removed, the root is returned.
std::string current_folder() {
    std::error_code ec;
    std::string f = std::filesystem::current_path(ec).string();
    return ec ? std::string("/") : f;
}

// The drive list's root that holds the folder: the longest one it lies in.
std::string drive_of(const ui::DriveListBox& drives, const std::string& folder) {
    // Starts from "/", so a folder that lies in no listed root still gets an answer.
    std::string best = "/";
    for (int32_t i = 0; i < drives.ListCount(); ++i) {
        std::string root = drives.List(i);
        // The closing slash keeps "/media/usb2" from counting as inside "/media/usb". A root that
        // already ends in one, such as "/", is not given a second.
        std::string prefix = !root.empty() && root.back() == '/' ? root : root + "/";
        bool inside = folder == root || folder.compare(0, prefix.size(), prefix) == 0;
        // With the roots "/", "/media" and "/media/usb", the folder "/media/usb/books" lies in all
        // three, and the longest wins whatever their order in the list.
        if (inside && root.size() > best.size()) best = root;
    }
    return best;
}

} // namespace

fselpath::fselpath() : ui::Form("fselpath") {
    SetCaption("Select OVB Path ...");
    SetBorderStyle(ui::vbSizable);
    SetMinButton(false);
    SetMaxButton(false);
    SetDesignSize(9060, 4755);
    kPathNameLabel.SetCaption("Select Path:");
    kPathNameLabel.SetFontName("Arial");
    kPathNameLabel.SetFontSize(8.25f);
    kPathNameLabel.SetFontBold(true);
    kPathNameLabel.SetBorderStyle(1);
    kPathNameLabel.Move(120, 120, 4000, 255);
    kDrive.Move(120, 480, 4000, 315);
    kDirList.Move(120, 840, 4000, 3000);
    // Never shown: it only lists the files of the chosen folder for files_to_books.
    kFileList.SetVisible(false);
    kSelectButton.SetCaption("Select");
    // Enter presses the default button, and Escape the one marked as cancel below.
    kSelectButton.SetDefault(true);
    kSelectButton.Move(120, 4000, 1215, 375);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.SetCancel(true);
    kCancelButton.Move(1440, 4000, 1215, 375);
    OnLoad = [this] { frame::Traced(kObject, "Form_Load", [&] { Form_Load(); }); };
    OnResize = [this] { frame::Traced(kObject, "Form_Resize", [&] { Form_Resize(); }); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        frame::Traced(kObject, "Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
    kDrive.OnChange = [this] {
        try {
            kDirList.SetPath(kDrive.Drive());
        } catch (const kernel::RuntimeError&) {
            // A root that cannot be read leaves the folder list where it was.
        }
    };
    kDirList.OnChange = [this] { kFileList.SetPath(kDirList.Path()); };
    kFileList.OnPathChange = [this] {
        frame::Traced(kObject, "kFileList_PathChange", [&] { files_to_books(); });
    };
    kFileList.OnPatternChange = [this] {
        frame::Traced(kObject, "kFileList_PatternChange", [&] { files_to_books(); });
    };
    kSelectButton.OnClick = [this] {
        frame::Traced(kObject, "kSelectButton_Click", [&] { kSelectButton_Click(); });
    };
    // A click on a book counts as Select: it takes the folder that holds the book, not the book
    // itself.
    kBookList.OnClick = [this] {
        frame::Traced(kObject, "kBookList_Click", [&] { kSelectButton_Click(); });
    };
    kCancelButton.OnClick = [this] {
        frame::Traced(kObject, "kCancelButton_Click", [&] {
            // changed_ is left false, so a caller that asks it first never uses the emptied path.
            path_name_.clear();
            Hide();
        });
    };
}

// path_name_ is both the starting folder and the value the later choice is compared with. A folder
// that does not exist is replaced by the current one before the form loads.
void fselpath::SelectPath(const std::string& folder) {
    frame::Traced(kObject, "SelectPath", [&] {
        path_name_ = folder;
        changed_ = false;
        if (!BGenUtil::FolderExists(path_name_)) path_name_ = current_folder();
        Load();
        ui::DoEvents();
        // The drive goes first because its change event sends the folder list to the drive's root;
        // SetPath below then moves it to the wanted folder. A drive that cannot be set is passed
        // over, as the folder is set directly anyway.
        try {
            kDrive.SetDrive(drive_of(kDrive, path_name_));
        } catch (const kernel::RuntimeError&) {
        }
        kDirList.SetPath(path_name_);
        kFileList.SetPattern("*.*");
        kFileList.SetPath(path_name_);
        // The list's own folder raises no change: its books are listed here as well.
        files_to_books();
        frame::HonourAlwaysOnTop(*this);
        // Returns when a button hides the form, which is then still loaded and has to be unloaded.
        Show(ui::vbModal);
        if (Loaded()) Unload();
    });
}

void fselpath::Form_Load() {
    float sw = ui::Screen().Width(), sh = ui::Screen().Height();
    float left = 0, top = 0, width = 0, height = 0;
    int16_t state = ui::vbNormal;
    if (!BGenUtil::IniRead("WindowStates", "fselpath", "").empty())
        BGenUtil::RestoreWindowState(*this, state, left, top, width, height);
    // Used when nothing was stored or the stored size is not positive: 60 percent of the screen,
    // centred. On a screen 19200 wide this gives a width of 11520 and a left edge of 3840.
    if (width <= 0 || height <= 0) {
        width = 0.6f * sw;
        height = 0.6f * sh;
        left = (sw - width) / 2;
        top = (sh - height) / 2;
    }
    Move(left, top, width, height);
    kPathNameLabel.SetBorderStyle(0);
}

// Puts the drive and folder lists in the left half and the books in the right, with a margin of
// five pixels. At a width of 9000 and a margin of 75, the left column is 4425 wide, and the book
// list starts at 4575 and is 4350 wide.
void fselpath::Form_Resize() {
    float m = 5 * Globals::TwipsPerPixelX;
    float w = ScaleWidth(), h = ScaleHeight(), half = w / 2;
    // In a very small window the differences fall below zero; they are cut to 0 so that no control
    // gets a negative size.
    auto positive = [](float v) { return v > 0 ? v : 0.0f; };
    float buttonTop = positive(h - kSelectButton.Height() - m);
    kSelectButton.Move(m, buttonTop);
    kCancelButton.Move(m + kSelectButton.Width() + m, buttonTop);
    kPathNameLabel.Move(m, m, positive(half - m), kPathNameLabel.Height());
    float driveTop = kPathNameLabel.Top() + kPathNameLabel.Height() + m;
    kDrive.Move(m, driveTop, positive(half - m), kDrive.Height());
    float dirTop = kDrive.Top() + kDrive.Height() + m;
    kDirList.Move(m, dirTop, positive(half - m), positive(buttonTop - dirTop));
    float listTop = kPathNameLabel.Top();
    kBookList.Move(half + m, listTop, positive(w - (half + m) - m), positive(h - listTop - m));
}

void fselpath::Form_QueryUnload() {
    // A minimized or maximized window is not saved, so the last normal placement stays stored.
    if (WindowState() == ui::vbNormal)
        BGenUtil::SaveWindowState(*this, ui::vbNormal, int32_t(Left()), int32_t(Top()),
                                  int32_t(Width()), int32_t(Height()));
}

// Rebuilds the list from empty. A file that neither loads nor counts as damaged is left out, so
// ordinary files in the folder do not appear.
void fselpath::files_to_books() {
    kBookList.Clear();
    std::string folder = kFileList.Path();
    for (int32_t i = 0; i < kFileList.ListCount(); ++i) {
        // A new object for each file, so the title and damage of one book cannot show up on the
        // next.
        library::covb1 book;
        // Only its title is read. A damaged book is marked: by its title when what still
        // reads of it opens, else by its file's name.
        if (book.LoadBook(BGenUtil::PathJoin(folder, kFileList.List(i)), true) ==
            library::covb1::kLoaded)
            kBookList.AddItem(book.Get_BookTitle() +
                              (book.Get_DamageText().empty() ? "" : kDamagedMark));
        else if (book.Get_Damaged())
            kBookList.AddItem(kFileList.List(i) + kUnreadMark);
        // Reached after a failed load as well, before the next file is tried.
        book.FreeObjects();
    }
}

void fselpath::kSelectButton_Click() {
    std::string chosen = kDirList.Path();
    // Folders are compared as the file system spells them: case counts on Linux.
    if (BGenUtil::Trim(chosen) != BGenUtil::Trim(path_name_)) {
        path_name_ = chosen;
        changed_ = true;
    }
    // Hides the form rather than unloading it, which ends the modal Show in SelectPath. With the
    // folder unchanged, changed_ stays false and the caller does not load the books again.
    Hide();
}

} // namespace hoardex
