// The [Files] frame of the editor's and the viewer's main windows: a small file browser left
// of the divider (Load File, the folder, the pattern and the folder's files) and the title
// panel right of it. Each window's frame adds its own menus.
#pragma once

#include <functional>
#include <string>

namespace ui {
class ICommonDialog;
class CommandButton;
class ComboBox;
class FileListBox;
class Form;
class Frame;
class Label;
class PictureBox;
} // namespace ui

namespace editor {

struct FilesPanel {
    ui::Form& Window;
    ui::Frame& Browser;
    ui::CommandButton& Load;
    ui::Label& Folder;
    ui::ComboBox& Pattern;
    ui::FileListBox& Files;
    ui::Label& Divider;
    ui::PictureBox& Titles;
    ui::Label& OVLabel;
    ui::Label& PELabel;
    ui::Label& CPLabel;
};

// The panel of a main window with the frame's controls.
template <class Window> FilesPanel FilesPanelOf(Window& m) {
    return {m,          m.kLeftFrame[0], m.kLoadButton[0], m.kFolder,  m.kPattern, m.kFileList,
            m.kDivider, m.kLoadFrame,    m.kOVLabel,       m.kPELabel, m.kCPLabel};
}

// The title panel's texts: the suite's name, the program's (program) and its copyright line
// (notice follows "Copyright (c)"), each label fitted to its text, the folder's too.
void SetUpTitles(const FilesPanel& panel, const std::string& program, const std::string& notice);
// The browser as the window loads: Load File disabled, the patterns (gameFiles first, then
// all files) with the kept one chosen; the kept load folder, or the program folder, is
// returned for the window to open.
std::string StartFiles(const FilesPanel& panel, const std::string& gameFiles);
// The browser on folder: its name above the list (and as the tip), its files in the list (a
// folder that went away lists nothing).
void OpenFolder(const FilesPanel& panel, const std::string& folder);
// A click in the list: Load File is enabled while a file is selected.
void FileClicked(const FilesPanel& panel);
// The pattern chosen: the list shows gameFiles (its first entry) or all files; the choice
// is kept.
void PatternChosen(const FilesPanel& panel, const std::string& gameFiles);
// The browser's handlers: a click as FileClicked, a double click runs load, the pattern
// chosen runs pattern.
void WireFiles(const FilesPanel& panel, std::function<void()> load, std::function<void()> pattern);
// The selected file of the list in folder; "" when none is selected.
std::string SelectedFile(const FilesPanel& panel, const std::string& folder);

// File > Load File's dialog on folder with the filter: the file chosen, "" when cancelled.
std::string AskLoadFile(ui::ICommonDialog& dialog, const std::string& folder,
                        const std::string& filter);
// The folder of the file chosen in the dialog, kept as the next load folder.
std::string KeepLoadFolder(const std::string& file);

// The folder's files read again; the file that was selected is selected again while it is
// there, and Load File is enabled only then.
void RefreshFiles(const FilesPanel& panel);
// The browser and the title panel shown or hidden.
void ShowFiles(const FilesPanel& panel, bool show);
// The browser left of the divider, the title panel right of it.
void LayOutFiles(const FilesPanel& panel);

} // namespace editor
