/*
 * Fills three list widgets from the file system: the files of a folder, a folder between its
 * parents and subfolders, and the roots a user can start from. Paths that a caller sets go through
 * normal, so comparing strings tells whether the place changed. A path setter checks the new
 * value, stores it, updates the widget and fires the change event last, so a handler finds the new
 * contents in place. Directories are read with error codes, so an unreadable folder gives an empty
 * list instead of an exception.
 */
#include "ui/filelistbox.h"

#include "kernel/runtime_error.h"
#include "ui/ui_private.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace ui {

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Wildcards "*" and "?", case ignored.
bool match(const char* p, const char* s) {
    // Both pointers advance together until a star. For "*.pgn" and "a.pgn" the star tries ".pgn"
    // against "a.pgn", which fails, then against ".pgn", which matches.
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            while (p[1] == '*')
                ++p;
            // A star at the end takes whatever is left, even nothing.
            if (!p[1]) return true;
            // The loop may stop at the end of the name: what follows the star here starts with
            // another character and needs at least one to match.
            for (; *s; ++s)
                if (match(p + 1, s)) return true;
            return false;
        }
        // The end of the name is tested first, so "?" needs a real character and s does not step
        // past the terminator.
        if (!*s || (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) !=
                                     std::tolower(static_cast<unsigned char>(*s))))
            return false;
    }
    return !*s;
}

bool matchAny(const std::string& patterns, const std::string& name) {
    std::stringstream in(patterns);
    std::string p;
    while (std::getline(in, p, ';')) {
        // A piece of blanks only becomes empty here and is skipped below, so "*.pgn; ;*.ovb" has
        // two patterns.
        p.erase(0, p.find_first_not_of(' '));
        p.erase(p.find_last_not_of(' ') + 1);
        // Taken literally "*.*" needs a dot; as "*" it also takes names such as "README".
        if (p == "*.*") p = "*";
        if (!p.empty() && match(p.c_str(), name.c_str())) return true;
    }
    return false;
}

bool byName(const std::string& a, const std::string& b) {
    std::string la = lower(a), lb = lower(b);
    // Names that differ only in case fall back to the exact comparison, so their order does not
    // depend on the order the directory gave them in.
    return la != lb ? la < lb : a < b;
}

// Makes the path absolute and resolves links, "." and ".." as far as the path exists. Trailing
// slashes go, so "/mnt/a/" and "/mnt/a" compare equal; the length test keeps the root's own slash.
std::string normal(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s.empty() ? "/" : s;
}

bool isDir(const std::string& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

QListWidget* listOf(const Control& c) {
    return static_cast<QListWidget*>(detail::WidgetOf(c));
}

} // namespace

// FileListBox

FileListBox::FileListBox(Container& parent, std::string name) : ListBox(parent, std::move(name)) {
    std::error_code ec;
    path_ = fs::current_path(ec).string();
    Refresh();
}

void FileListBox::SetPath(const std::string& path) {
    // Checked before any member changes, so a missing folder leaves the path and list as they
    // were.
    std::string p = normal(path);
    if (!isDir(p)) kernel::Raise(errPathNotFound, Name(), "Path not found");
    bool changed = p != path_;
    path_ = p;
    // The folder is read again even when the path is the same; only the event depends on a change.
    Refresh();
    if (changed) {
        detail::DispatchScope scope(this);
        OnPathChange.Fire(Index());
    }
}

void FileListBox::SetPattern(const std::string& pattern) {
    bool changed = pattern != pattern_;
    pattern_ = pattern;
    Refresh();
    if (changed) {
        detail::DispatchScope scope(this);
        OnPatternChange.Fire(Index());
    }
}

void FileListBox::Refresh() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string n = it->path().filename().string();
        if (n.empty() || n[0] == '.') continue;
        // An error on one entry has its own code: sharing ec would end the loop at that entry.
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        if (matchAny(pattern_, n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end(), byName);
    quietly([&] {
        QListWidget* w = listOf(*this);
        w->clear();
        QStringList items;
        for (const auto& n : names)
            items << QString::fromStdString(n);
        w->addItems(items);
    });
}

void FileListBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const FileListBox*>(&source)) {
        SetMultiSelect(s->MultiSelect());
        // Set directly, not through SetPath and SetPattern, so copying fires no change events and
        // one Refresh serves both.
        path_ = s->path_;
        pattern_ = s->pattern_;
        OnPathChange = s->OnPathChange;
        OnPatternChange = s->OnPatternChange;
        Refresh();
    }
}

// DirListBox

DirListBox::DirListBox(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 1500);
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    auto* w = new QListWidget(detail::ClientOf(parent));
    QObject::connect(w, &QListWidget::currentRowChanged,
                     [this](int row) { rowChosen(row, false); });
    // Activating an item opens its folder, while merely making it current only selects it and
    // raises a click.
    QObject::connect(w, &QListWidget::itemActivated,
                     [this, w](QListWidgetItem* it) { rowChosen(w->row(it), true); });
    detail::Access::PeerOf(*this)->dblClick = true;
    detail::SetWidget(*this, w);
    detail::Bind(w->viewport(), *this);
    std::error_code ec;
    path_ = normal(fs::current_path(ec).string());
    fill();
}

// Turns a widget row into a list index by subtracting the number of parents. For "/home/u" there
// are three parent rows, so row 2 is -1 (the folder itself) and row 3 is 0 (the first subfolder).
// Qt reports row -1 when nothing is current, which is ignored.
void DirListBox::rowChosen(int row, bool open) {
    if (quiet_ || row < 0) return;
    int n = int(parents_.size());
    int32_t index = row < n ? row - n : row - n;
    if (open) {
        // SetPath refills the list, so the row and index mean nothing afterwards and no click
        // follows.
        SetPath(List(index));
        return;
    }
    listIndex_ = index;
    detail::FireClick(*this);
}

void DirListBox::fill() {
    parents_.clear();
    subs_.clear();
    // Walks up from the folder, inserting at the front: "/home/u" gives "/", "/home", "/home/u".
    // The root is its own parent, which ends the loop after it has been added.
    for (fs::path p = path_;; p = p.parent_path()) {
        parents_.insert(parents_.begin(), p.string());
        if (p == p.parent_path()) break;
    }
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string n = it->path().filename().string();
        std::error_code e2;
        // Full paths are kept, so List can hand one straight to SetPath. They share the same
        // parent, so sorting them sorts by folder name.
        if (!n.empty() && n[0] != '.' && it->is_directory(e2)) subs_.push_back(it->path().string());
    }
    std::sort(subs_.begin(), subs_.end(), byName);
    // Clearing, adding and selecting can all change the current row, and each change would
    // otherwise reach rowChosen as a click.
    quiet_ = true;
    QListWidget* w = listOf(*this);
    w->clear();
    int depth = 0;
    for (const auto& p : parents_) {
        // The root has no file name part, so it is shown as its path. One blank is added per
        // level, and the subfolders all share the level below the folder.
        std::string shown = p == "/" ? "/" : fs::path(p).filename().string();
        w->addItem(QString(depth, ' ') + QString::fromStdString(shown));
        ++depth;
    }
    for (const auto& s : subs_)
        w->addItem(QString(depth, ' ') + QString::fromStdString(fs::path(s).filename().string()));
    // The folder's row is the last parent row, which matches index -1 below.
    w->setCurrentRow(int(parents_.size()) - 1);
    listIndex_ = -1;
    quiet_ = false;
}

void DirListBox::SetPath(const std::string& path) {
    std::string p = normal(path);
    if (!isDir(p)) kernel::Raise(errPathNotFound, Name(), "Path not found");
    bool changed = p != path_;
    path_ = p;
    fill();
    if (changed) {
        detail::DispatchScope scope(this);
        OnChange.Fire(Index());
    }
}

std::string DirListBox::List(int32_t index) const {
    if (index < 0) {
        // Counts back from the end: with three parents, -1 gives slot 2 (the folder), -3 gives
        // slot 0 (the root), and -4 falls outside and gives an empty string.
        int32_t i = int32_t(parents_.size()) + index;
        return i >= 0 ? parents_[size_t(i)] : std::string();
    }
    return size_t(index) < subs_.size() ? subs_[size_t(index)] : std::string();
}

void DirListBox::SetListIndex(int32_t index) {
    int n = int(parents_.size());
    if (index < -n || index >= ListCount())
        kernel::Raise(errInvalidProperty, Name(), "Invalid property value");
    // The row change is muted and the click fired by hand below, so the caller gets one click even
    // if the row was already current. The folder is selected, not opened.
    quiet_ = true;
    listOf(*this)->setCurrentRow(index + n);
    quiet_ = false;
    listIndex_ = index;
    detail::FireClick(*this);
}

void DirListBox::Refresh() {
    fill();
    Control::Refresh();
}

void DirListBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const DirListBox*>(&source)) {
        // Set directly, so a copy does not fire OnChange.
        path_ = s->path_;
        OnChange = s->OnChange;
        fill();
    }
}

// DriveListBox

std::vector<std::string> DriveListBox::Roots() {
    std::vector<std::string> roots{"/"};
    if (const char* home = std::getenv("HOME"); home && *home && isDir(home))
        roots.push_back(normal(home));
    std::ifstream mounts("/proc/mounts");
    std::string dev, dir, rest;
    // Takes the device and mount point of each line; getline drops the remaining fields so the
    // next read starts on a new line.
    while (mounts >> dev >> dir && std::getline(mounts, rest)) {
        // Mount points escape blanks as \040.
        std::string d;
        for (size_t i = 0; i < dir.size(); ++i) {
            if (dir[i] == '\\' && i + 3 < dir.size()) {
                // Three octal digits make one byte: "\040" is 32, a blank. Skipping three here and
                // one in the loop passes the whole escape.
                d += char(std::stoi(dir.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                d += dir[i];
            }
        }
        // rfind at position 0 is a prefix test. The search in roots keeps out a place already
        // listed, such as a home folder that is itself a mount under /mnt.
        if ((d.rfind("/media/", 0) == 0 || d.rfind("/run/media/", 0) == 0 ||
             d.rfind("/mnt/", 0) == 0) &&
            std::find(roots.begin(), roots.end(), d) == roots.end())
            roots.push_back(d);
    }
    return roots;
}

DriveListBox::DriveListBox(Container& parent, std::string name)
    : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 315);
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    auto* w = new QComboBox(detail::ClientOf(parent));
    // Qt sends activated for a user's choice, not for setCurrentIndex, so SetDrive does not come
    // back here.
    QObject::connect(w, &QComboBox::activated, [this](int i) {
        if (i >= 0 && size_t(i) < roots_.size()) SetDrive(roots_[size_t(i)]);
    });
    detail::SetWidget(*this, w);
    Refresh();
    // Refresh ran with no drive set and selected row 0; this makes drive_ agree with it, without
    // an event.
    if (!roots_.empty()) drive_ = roots_[0];
}

void DriveListBox::Refresh() {
    roots_ = Roots();
    quiet_ = true;
    auto* w = static_cast<QComboBox*>(detail::WidgetOf(*this));
    w->clear();
    for (const auto& r : roots_)
        w->addItem(QString::fromStdString(r));
    auto it = std::find(roots_.begin(), roots_.end(), drive_);
    w->setCurrentIndex(it == roots_.end() ? 0 : int(it - roots_.begin()));
    quiet_ = false;
}

void DriveListBox::SetDrive(const std::string& drive) {
    // An empty name bypasses normal and stays empty, so it matches no root and raises the error.
    std::string d = drive.empty() ? std::string() : normal(drive);
    auto it = std::find(roots_.begin(), roots_.end(), d);
    if (it == roots_.end()) kernel::Raise(errDeviceUnavailable, Name(), "Device unavailable");
    bool changed = d != drive_;
    drive_ = d;
    quiet_ = true;
    static_cast<QComboBox*>(detail::WidgetOf(*this))->setCurrentIndex(int(it - roots_.begin()));
    quiet_ = false;
    if (changed) {
        detail::DispatchScope scope(this);
        OnChange.Fire(Index());
    }
}

std::string DriveListBox::List(int32_t index) const {
    return index >= 0 && size_t(index) < roots_.size() ? roots_[size_t(index)] : std::string();
}

// Looked up from drive_ each time, not stored, so it follows a rebuilt list; a drive no longer
// listed gives -1.
int32_t DriveListBox::ListIndex() const {
    auto it = std::find(roots_.begin(), roots_.end(), drive_);
    return it == roots_.end() ? -1 : int32_t(it - roots_.begin());
}

void DriveListBox::SetListIndex(int32_t index) {
    if (index < 0 || size_t(index) >= roots_.size())
        kernel::Raise(errInvalidProperty, Name(), "Invalid property value");
    // Goes through SetDrive, so choosing the current drive again fires no OnChange.
    SetDrive(roots_[size_t(index)]);
}

} // namespace ui
