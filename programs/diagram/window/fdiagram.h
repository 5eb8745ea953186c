// The diagram window: a chess table and, at its right edge, the box of men from which the
// user sets up a position by dragging men onto the board, from square to square and off
// the board. Three variants share it: the diagram program's main window (menus, pop-up,
// saving pictures), the work board of the library and viewer programs (a position to play
// with, opened from the viewer) and the scan utility's "Board Position" dialog.
#pragma once

#include "boarddisplay/tablecontrols.h"
#include "com/formcomponent.h"
#include "dialogs/icommondialog.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/picturebox.h"

#include <cstdint>
#include <memory>
#include <string>

class cchessfont;

namespace boarddisplay {
class cboard;
class ctable;
} // namespace boarddisplay

namespace diagram {

class fOptions;
class fUtil;

enum class Variant {
    Diagram,       // the diagram program's fMain
    WorkBoard,     // a work board of hoardex and gamelens
    BoardPosition, // gamesieve's "Board Position" dialog
};

// The program's chess-font map (the man order and the characters of the box).
cchessfont& ChessFontMap();
// Takes the program's chess font from the chess-font table, for the squares, captured rows
// and box of every diagram window; each program that shows one calls it once at start-up.
void LoadProgramChessFont();

class fDiagram : public ui::Form {
public:
    explicit fDiagram(Variant variant = Variant::Diagram);
    ~fDiagram() override;

    Variant GetVariant() const { return variant_; }

    // Work board: a new window on the position, shown without waiting; it releases itself
    // when it closes. The image is cut or padded with blanks to 64 characters.
    static fDiagram& PopupWorkBoard(const std::string& caption, const std::string& image);
    // "Board Position" dialog: shown modally until OK hides it.
    void ShowDiagram();
    std::string BoardImage() const;
    // An empty board or the starting position.
    bool IsDefaultBoard() const;

    int32_t BoxManSize() const { return box_man_size_; }
    // Stores the size and lays the box out again; a size of 0 or less is refused.
    void SetBoxManSize(int32_t size);
    // kTable to the window's top-left corner.
    void ResizeTable();
    // The image a work board was opened with.
    const std::string& KeptImage() const { return kept_image_; }
    const std::string& SelectedMan() const { return selected_man_; }

    boarddisplay::ctable& Table() const;
    boarddisplay::cboard& Board() const;

    // Procedures of the box of men and the set-up.
    void load_box();
    void size_box();
    void place_man(const std::string& man, int32_t square);
    void dragdrop_onboard(int32_t index, ui::Control& source);
    void dragdrop_offboard(ui::Control& source);
    void box_highlight_square(ui::Label& label);
    void box_reset_highlight();
    void load_options();

    // Controls.
    boarddisplay::TableControls kTableControls{*this};
    ui::PictureBox kBox{*this, "kBox"};
    ui::Label kBoxClearLabel{kBox, "kBoxClearLabel"};
    ui::ControlArray<ui::Label> kBoxLabel{kBox, "kBoxLabel"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};

    // Menus of the variant (nullptr where the variant has none).
    std::unique_ptr<ui::Menu> mnuF, mnuFS, mnuFX, mnuB, mnuBC, mnuBS, mnuBF, mnuO, mnuH, mnuHC,
        mnuHF, mnuHL2, mnuHA, popS, popSF, popSL1, popSH, popSG, popSR;
    // The "Board Position" dialog's buttons.
    std::unique_ptr<ui::CommandButton> kHelpButton, kOKButton;

    // The options dialog once it was opened.
    fOptions* Options() const { return options_.get(); }
    // The hidden window that writes the pictures, once the first was saved.
    fUtil* Util() const { return util_.get(); }

private:
    void design();
    void design_menus();
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(int16_t& cancel, int16_t mode);
    // True when a stored place was taken.
    bool restore_place();
    void fit_first_start();
    void save_place();
    void kBoxLabel_Click(int16_t index);
    void kBoxClearLabel_Click();
    void kSquareLabel_Click(int16_t index);
    void kSquareLabel_DragDrop(int16_t index, ui::Control& source);
    void kSquareLabel_MouseUp(int16_t index, int16_t button);
    void mnuBC_Click();
    void mnuBS_Click();
    void mnuBF_Click();
    void mnuFS_Click();
    void mnuO_Click();
    void popSH_Click();
    void popSG_Click();
    void popSR_Click();
    void save_bmp_file(const std::string& path);
    void save_jpg_file(const std::string& path);
    bool is_own_label(const ui::Control& control, const char* name) const;
    std::string read_last_image() const;

    Variant variant_;
    std::unique_ptr<boarddisplay::ctable> table_;
    std::unique_ptr<fOptions> options_;
    std::unique_ptr<fUtil> util_;
    std::string selected_man_;
    int32_t pop_square_ = 0;
    bool right_button_ = false;
    float kept_left_ = 0, kept_top_ = 0, kept_width_ = 0, kept_height_ = 0;
    int32_t box_man_size_ = 18;
    std::string kept_image_;
    bool owns_itself_ = false;
};

} // namespace diagram
