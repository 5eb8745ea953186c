/*
 * Supplies the edit windows for a book's three kinds of information holder and the service that
 * runs them. Each form lays out its controls in its constructor and overrides three hooks of
 * fholderedit: one blanks the controls, one copies the holder into them, one copies them back.
 * HolderFormService::run builds a form around a holder, gives it the current encoding and keeps
 * track of it while RunEdit works, so that Close can find it.
 */
#include "library/window/holderforms.h"

#include "common/bgenutil.h"
#include "library/librarytrace.h"

#include "ui/app.h"
#include "ui/types.h"

#include <algorithm>

namespace library {
namespace {

const std::string kCourier = "Courier New";

void design_label(ui::Label& label, float left, float top, float width, float height,
                  const std::string& caption) {
    label.Move(left, top, width, height);
    label.SetCaption(caption);
    label.SetBackStyle(0);
    label.SetBorderStyle(1);
}

void design_box(ui::TextBox& box, float left, float top, float width, float height,
                const std::string& font = kCourier) {
    box.Move(left, top, width, height);
    // An empty font name leaves both font and size as they are; the remarks box of the file form
    // asks for that.
    if (!font.empty()) {
        box.SetFontName(font);
        box.SetFontSize(9.75f);
    }
}

void place_buttons(ui::CommandButton& save, ui::CommandButton& done, float top) {
    save.Move(120, top, 1335, 375);
    done.Move(1560, top, 1335, 375);
}

// Takes off the border that design_label puts on; the forms do this in clear_controls, not while
// laying out.
void borderless(std::initializer_list<ui::Label*> labels) {
    for (ui::Label* l : labels)
        l->SetBorderStyle(0);
}

// Letters in upper case, digits and backspace; anything else is dropped.
void id_key_filter(int16_t& key) {
    // Case is folded before the test: 'b' (98) becomes 'B' (66) and passes, while a hyphen ends as
    // 0, which drops the key.
    if (key >= 'a' && key <= 'z') key = int16_t(key - 32);
    bool ok = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == 8;
    if (!ok) key = 0;
}

} // namespace

// ---- book information ----

fvxx1bookform::fvxx1bookform(fvxx1book& holder)
    : fholderform(holder, "fvxx1book", "Edit RLV Book Information", 5850, 5025) {
    design_label(kBookTitleLabel, 120, 240, 2175, 255, "Book Title");
    // The title is a label, so it is shown but cannot be typed over.
    design_label(kBookTitle, 120, 480, 5535, 255, "");
    kBookTitle.SetFontName(kCourier);
    kBookTitle.SetFontSize(9.75f);
    kBookTitle.SetFontBold(true);
    design_label(kAuthorsLabel, 120, 960, 2175, 255, "Author[s]");
    design_box(kAuthors, 120, 1200, 5535, 375);
    design_label(kISBNLabel, 120, 1680, 2175, 255, "ISBN");
    design_box(kISBN, 120, 1920, 5535, 375);
    design_label(kRevisionLabel, 120, 2400, 2175, 255, "Printing/Revision");
    design_box(kRevision, 120, 2640, 5535, 375);
    design_label(kCopyrightLabel, 120, 3120, 2175, 255, "Copyright");
    kCircleCButton.Move(2640, 3120, 1455, 255);
    kCircleCButton.SetFontName(kCourier);
    kCircleCButton.SetFontSize(9.75f);
    kCopyright.SetMultiLine(true);
    kCopyright.SetScrollBars(ui::vbVertical);
    design_box(kCopyright, 120, 3360, 5535, 1095);
    place_buttons(kSaveButton, kDoneButton, 4560);
    for (ui::TextBox* box : {&kAuthors, &kISBN, &kRevision, &kCopyright})
        box->OnChange = [this] { box_changed(); };
    kCircleCButton.OnClick = [this] {
        Traced("fvxx1book", "kCircleCButton_Click", [&] { kCircleCButton_Click(); });
    };
}

void fvxx1bookform::clear_controls() {
    kCircleCButton.SetCaption("Insert \xa9");
    borderless({&kBookTitleLabel, &kBookTitle, &kAuthorsLabel, &kISBNLabel, &kRevisionLabel,
                &kCopyrightLabel});
    kBookTitle.SetCaption("");
    for (ui::TextBox* box : {&kAuthors, &kISBN, &kRevision, &kCopyright})
        box->SetText("");
}

void fvxx1bookform::mvars_to_ctls() {
    kBookTitle.SetCaption(holder_.Get_Title());
    kAuthors.SetText(holder_.Get_Authors());
    kISBN.SetText(holder_.Get_ISBN());
    kRevision.SetText(holder_.Get_Revision());
    kCopyright.SetText(holder_.Get_Copyright());
}

void fvxx1bookform::ctls_to_mvars() {
    holder_.Let_Title(BGenUtil::Trim(kBookTitle.Caption()));
    holder_.Let_Authors(kAuthors.Text());
    holder_.Let_ISBN(kISBN.Text());
    holder_.Let_Revision(kRevision.Text());
    holder_.Let_Copyright(BGenUtil::Trim(kCopyright.Text()));
}

void fvxx1bookform::kCircleCButton_Click() {
    // The sign goes in at the caret, in the encoding of the box's text.
    kCopyright.SetSelLength(0);
    // The empty selection makes this an insertion; text still selected would be replaced. In UTF-8
    // the sign U+00A9 needs the two bytes C2 A9, since A9 alone is not valid there.
    kCopyright.SetSelText(kCopyright.Encoding() == kernel::Encoding::Utf8 ? "\xC2\xA9" : "\xA9");
    // The focus goes back to the box so that typing can go on after the sign.
    kCopyright.SetFocus();
}

// ---- file information ----

fvxx1fileform::fvxx1fileform(fvxx1file& holder)
    : fholderform(holder, "fvxx1file", "Edit RLV File Information", 4725, 3495) {
    design_label(kBookIdLabel, 120, 120, 2175, 255, "Book Id");
    design_box(kBookId1, 120, 360, 615, 375);
    // Each half of the id takes at most four characters, and both boxes share one key filter.
    kBookId1.SetMaxLength(4);
    Label1.Move(840, 480, 135, 255);
    Label1.SetCaption("-");
    Label1.SetAlignment(2);
    Label1.SetBackStyle(0);
    design_box(kBookId2, 1080, 360, 615, 375);
    kBookId2.SetMaxLength(4);
    design_label(kVersionLabel, 120, 840, 2175, 255, "Version");
    design_box(kVersion, 120, 1080, 2175, 375);
    design_label(kRemarksLabel, 120, 1560, 2175, 255, "Remarks");
    kRemarks.SetMultiLine(true);
    design_box(kRemarks, 120, 1800, 4455, 1095, "");
    place_buttons(kSaveButton, kDoneButton, 3000);
    for (ui::TextBox* box : {&kBookId1, &kBookId2, &kVersion, &kRemarks})
        box->OnChange = [this] { box_changed(); };
    kBookId1.OnKeyPress = id_key_filter;
    kBookId2.OnKeyPress = id_key_filter;
}

void fvxx1fileform::clear_controls() {
    borderless({&kBookIdLabel, &kVersionLabel, &kRemarksLabel});
    for (ui::TextBox* box : {&kBookId1, &kBookId2, &kVersion, &kRemarks})
        box->SetText("");
}

void fvxx1fileform::mvars_to_ctls() {
    kBookId1.SetText(holder_.HeldId1());
    kBookId2.SetText(holder_.HeldId2());
    kVersion.SetText(holder_.Get_Version());
    kRemarks.SetText(holder_.Get_Remarks());
}

void fvxx1fileform::ctls_to_mvars() {
    // All four texts are handed over in one call, untrimmed, instead of through a setter each.
    holder_.TakeEdited(kBookId1.Text(), kBookId2.Text(), kVersion.Text(), kRemarks.Text());
}

// ---- publisher information ----

fvxx1pubform::fvxx1pubform(fvxx1pub& holder)
    : fholderform(holder, "fvxx1pub", "Edit RLV Publisher Information", 5790, 3960) {
    design_label(kPubNameLabel, 120, 240, 2175, 255, "Publisher Name");
    design_box(kPubName, 120, 480, 5535, 330);
    design_label(kPubAddressLabel, 120, 960, 2175, 255, "Address");
    for (int16_t i = 1; i <= 4; ++i) {
        // Indices run from 1 to 4, giving tops of 1200, 1560, 1920 and 2280.
        design_box(kPubAddress[i], 120, 1200 + 360 * (i - 1), 5535, 375);
        kPubAddress[i].OnChange = [this] { box_changed(); };
    }
    design_label(kPubPhoneLabel, 120, 2760, 2175, 255, "Phone");
    design_box(kPubPhone, 120, 3000, 2175, 375);
    place_buttons(kSaveButton, kDoneButton, 3480);
    kPubName.OnChange = [this] { box_changed(); };
    kPubPhone.OnChange = [this] { box_changed(); };
}

void fvxx1pubform::clear_controls() {
    borderless({&kPubNameLabel, &kPubAddressLabel, &kPubPhoneLabel});
    kPubName.SetText("");
    for (int16_t i = 1; i <= 4; ++i)
        kPubAddress[i].SetText("");
    kPubPhone.SetText("");
}

void fvxx1pubform::mvars_to_ctls() {
    kPubName.SetText(holder_.Get_PubName());
    for (int16_t i = 1; i <= 4; ++i)
        kPubAddress[i].SetText(holder_.Get_Address(i));
    kPubPhone.SetText(holder_.Get_Phone());
}

void fvxx1pubform::ctls_to_mvars() {
    holder_.Let_PubName(kPubName.Text());
    for (int16_t i = 1; i <= 4; ++i)
        holder_.Let_Address(i, kPubAddress[i].Text());
    holder_.Let_Phone(kPubPhone.Text());
}

// ---- the service ----

template <class Form, class Holder> void HolderFormService::run(Holder& holder) {
    // The form lives on this stack frame, so open_ may point to it only until RunEdit returns.
    Form form(holder);
    form.Let_Encoding(encoding_);
    // The previous form and holder are kept and put back, so an edit started while another is
    // running leaves the outer one findable by Close afterwards.
    fholderedit* outer = open_;
    const void* outerHolder = openHolder_;
    open_ = &form;
    openHolder_ = &holder;
    form.RunEdit();
    open_ = outer;
    openHolder_ = outerHolder;
}

void HolderFormService::Edit(fvxx1book& holder) {
    run<fvxx1bookform>(holder);
}

void HolderFormService::Edit(fvxx1file& holder) {
    run<fvxx1fileform>(holder);
}

void HolderFormService::Edit(fvxx1pub& holder) {
    run<fvxx1pubform>(holder);
}

// Only the innermost open form can be closed, and just when it edits this very holder, compared by
// address. It is hidden rather than destroyed, because run still owns it. With no match only
// pending events are processed.
void HolderFormService::Close(const void* holder) {
    if (open_ && openHolder_ == holder && open_->Loaded()) open_->Hide();
    ui::DoEvents();
}

HolderFormService& InstallHolderWindows() {
    // The one service is built on the first call and lives until the program ends. Each call
    // installs the same object again, so an encoding set earlier is kept.
    static HolderFormService service;
    SetHolderWindows(&service);
    return service;
}

} // namespace library
