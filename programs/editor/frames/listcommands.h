// The commands the database and book frames share over their game lists: the selected
// games' text, copying and appending it to the clipboard, exporting, appending to a PGN
// file, extracting to files of their own, and importing the games of files.
#pragma once

#include "kernel/textcode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace library {
class cgamefile;
}
namespace ui {
class Form;
}

namespace editor {

class cgamelist;
class fMain;

// The texts of the selected games, top row first, as the game file holds them.
std::string SelectedText(const cgamelist& list);
// Copy and Copy/Append; the rows copied stay selected as one block.
void CopyToClipboard(cgamelist& list);
void CopyAppendToClipboard(cgamelist& list);
void ExportSelected(const cgamelist& list);
void AppendSelected(fMain& host, cgamelist& list);
void ExtractSelected(cgamelist& list);
// Asks for files to import (starting in lastPath, which the choice replaces and the
// section's LastImportPath keeps): their full paths, none when the user chose none (said so
// when asked).
std::vector<std::string> ChooseImportFiles(const std::string& section, std::string& lastPath,
                                           bool sayWhenNone);
// The import of the chosen files into the list, inside a progress window over host that
// keeps every other window from input until it ends: the files read in order (the first that holds
// no game halts it, nothing is inserted, and it is named), the kept games' text handed to insert
// (which lists them), then one message (which also names the games the list's encoding could not
// keep). False when nothing was inserted.
bool ImportFiles(ui::Form& host, cgamelist& list, const std::vector<std::string>& files,
                 kernel::Encoding into, bool giveTitles,
                 const std::function<bool(const std::string&)>& insert);
// The games on the clipboard, read strictly; false when there are none (a clipboard with
// text but no game is told so).
bool ReadPastedGames(library::cgamefile& pasted);
// The menus while a list frame shows: the Edit menu, no Board menu, no game options.
void ShowListMenus(fMain& host);
// A message box with the program's title.
void Say(const std::string& text, int32_t icon = 0);

} // namespace editor
