// "Piece/Pawn Filter": the dialog over the man-count filter model. The model is read from
// the settings when the object is made and written whenever the dialog closes; every
// change in the dialog reaches the model at once (there is no Cancel).
#pragma once

#include "programs/gamesieve/scan/cfiltermodel.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/listbox.h"

#include <string>

namespace gamesieve {

class ffilter : public ui::Form {
public:
    ffilter();

    void ShowDialog();
    bool BoardMatchesFilter(const std::string& image) const {
        return model_.BoardMatchesFilter(image);
    }
    const cfiltermodel& Model() const { return model_; }
    std::string Get_Module() const { return "ffilter"; }

    ui::Label kTitleLabel1{*this, "kTitleLabel1"};
    ui::Frame kSideFrame{*this, "kSideFrame"};
    ui::ControlArray<ui::OptionButton> kSide1Color{kSideFrame, "kSide1Color", {0, 1, 2}};
    ui::ControlArray<ui::Label> kAtLeastLabel{*this, "kAtLeastLabel", {0, 1}};
    ui::ControlArray<ui::Label> kNoMoreLabel{*this, "kNoMoreLabel", {0, 1}};
    ui::Frame kSide1Frame{*this, "kSide1Frame"};
    ui::Frame kSide2Frame{*this, "kSide2Frame"};
    ui::Line Line1{*this, "Line1"};
    ui::Label kSide2Label{*this, "kSide2Label"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    // Index 0..4 side 1 queens .. pawns (in kSide1Frame), 10..14 side 2 (in kSide2Frame).
    ui::ControlArray<ui::CheckBox> kPiece{
        kSide1Frame, "kPiece", {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}};
    ui::ControlArray<ui::ComboBox> kMin{kSide1Frame, "kMin", {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}};
    ui::ControlArray<ui::ComboBox> kMax{kSide1Frame, "kMax", {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}};

private:
    void design();
    void Form_Load();
    void Form_QueryUnload();
    void mvars_to_controls();
    void kPiece_Click(int16_t index);
    void kMin_Click(int16_t index);
    void kMax_Click(int16_t index);
    void kSide1Color_Click();
    void right_side_visible();
    static void value_to_list_index(int32_t value, ui::ComboBox& list);
    static int32_t entry_of(int16_t index) { return index < 10 ? index : index - 5; }
    static int32_t last_of(int16_t index) { return index % 10 == 4 ? 8 : 9; }

    cfiltermodel model_;
    bool filling_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

} // namespace gamesieve
