// The commands the database and book frames share over their game lists: the selected
// games' text, copying and appending it to the clipboard, exporting, appending to a PGN
// file, extracting to files of their own, and reading the games of files to import.
#pragma once

#include <functional>
#include <string>

namespace library {
class cgamefile;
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
// section's LastImportPath keeps) and reads them strictly. each runs on every file's games
// before they are taken. False, with the reason told, when nothing is to be imported.
bool CollectImport(const std::string& section, std::string& lastPath, std::string& text,
                   bool sayWhenNone, const std::function<void(library::cgamefile&)>& each);
// The games on the clipboard, read strictly; false when there are none (a clipboard with
// text but no game is told so).
bool ReadPastedGames(library::cgamefile& pasted);
// The menus while a list frame shows: the Edit menu, no Board menu, no game options.
void ShowListMenus(fMain& host);
// A message box with the program's title.
void Say(const std::string& text, int32_t icon = 0);

} // namespace editor
