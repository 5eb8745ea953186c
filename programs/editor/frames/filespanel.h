// The [Files] frame of the editor's and the viewer's main windows: a small file browser left
// of the divider (Load File, the folder, the pattern and the folder's files) and the title
// panel right of it. Each window's frame adds its own menus.
#pragma once

namespace ui {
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

// The folder's files read again; the file that was selected is selected again while it is
// there, and Load File is enabled only then.
void RefreshFiles(const FilesPanel& panel);
// The browser and the title panel shown or hidden.
void ShowFiles(const FilesPanel& panel, bool show);
// The browser left of the divider, the title panel right of it.
void LayOutFiles(const FilesPanel& panel);

} // namespace editor
