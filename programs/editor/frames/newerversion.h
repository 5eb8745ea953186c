// The question before a save would replace a version of a file that another program wrote
// after the editor read it.
#pragma once

#include <string>

namespace editor {

// Asks whether the save may replace the other program's version of path; No (the default)
// keeps that version and the user's changes unsaved.
bool MayReplaceNewerVersion(const std::string& path);

// Whether a save of file (a game, its games or a book) to path may go on: yes when no other
// program wrote path since file read it, or when the user lets the save replace that
// version.
template <class File> bool MaySaveOver(File& file, const std::string& path) {
    if (!file.Get_ChangedOnDisk(path)) return true;
    if (!MayReplaceNewerVersion(path)) return false;
    file.AcceptDiskChange();
    return true;
}

} // namespace editor
