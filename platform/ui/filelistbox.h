// The file-system lists. FileListBox: the files of a folder matching a pattern
// ("*.pgn;*.ovb", case ignored), sorted by name, hidden files left out. DirListBox: the
// folder, its parents (List(-1) is the folder itself, List(-2) its parent ...) and its
// subfolders (List(0) ...). DriveListBox: the file-system roots a user has ("/", the home
// folder, mounted media).
#pragma once

#include "ui/listbox.h"

#include <string>
#include <vector>

namespace ui {

class FileListBox : public ListBox {
public:
    FileListBox(Container& parent, std::string name);
    const char* TypeName() const override { return "FileListBox"; }
    const std::string& Path() const { return path_; }
    // Raises error 76 when the folder does not exist.
    void SetPath(const std::string& path);
    const std::string& Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    // The chosen file's name.
    std::string FileName() const { return Text(); }
    // Reads the folder again.
    void Refresh() override;

    Event<> OnPathChange, OnPatternChange;

    void CopyFrom(const Control& source) override;

private:
    std::string path_, pattern_ = "*.*";
};

class DirListBox : public Control {
public:
    DirListBox(Container& parent, std::string name);
    const char* TypeName() const override { return "DirListBox"; }
    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path);
    // -n .. -1: the parents and the folder; 0 .. ListCount - 1: the subfolders (full paths).
    std::string List(int32_t index) const;
    int32_t ListCount() const { return int32_t(subs_.size()); }
    int32_t ListIndex() const { return listIndex_; }
    void SetListIndex(int32_t index);
    void Refresh() override;

    Event<> OnChange;

    void CopyFrom(const Control& source) override;

private:
    void fill();
    void rowChosen(int row, bool open);
    std::string path_;
    std::vector<std::string> parents_; // root first, the folder last
    std::vector<std::string> subs_;
    int32_t listIndex_ = -1;
    bool quiet_ = false;
};

class DriveListBox : public Control {
public:
    DriveListBox(Container& parent, std::string name);
    const char* TypeName() const override { return "DriveListBox"; }
    const std::string& Drive() const { return drive_; }
    // Raises error 68 for a root that is not in the list.
    void SetDrive(const std::string& drive);
    std::string List(int32_t index) const;
    int32_t ListCount() const { return int32_t(roots_.size()); }
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    void Refresh() override;

    Event<> OnChange;

    // The roots shown: "/", the home folder, and mounted media under /media, /run/media, /mnt.
    static std::vector<std::string> Roots();

private:
    std::vector<std::string> roots_;
    std::string drive_;
    bool quiet_ = false;
};

} // namespace ui
