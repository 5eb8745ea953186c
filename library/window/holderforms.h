// The editing windows of the three information holders of a book, and the service that
// runs them for the holders' Edit.
#pragma once

#include "library/fvxx1book.h"
#include "library/fvxx1file.h"
#include "library/fvxx1pub.h"
#include "library/window/fholderedit.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/textbox.h"

namespace library {

// The part every holder's window has alike: the holder it edits.
template <class Holder> class fholderform : public fholderedit {
public:
    fholderform(Holder& holder, const std::string& name, const std::string& caption, float width,
                float height)
        : fholderedit(name, caption, width, height), holder_(holder) {}

protected:
    void set_changed(bool changed) override { holder_.Let_Changed(changed); }
    WindowPlace& place() override { return holder_.Place; }
    Holder& holder_;
};

class fvxx1bookform : public fholderform<fvxx1book> {
public:
    explicit fvxx1bookform(fvxx1book& holder);

    ui::Label kBookTitleLabel{*this, "kBookTitleLabel"};
    ui::Label kBookTitle{*this, "kBookTitle"};
    ui::Label kAuthorsLabel{*this, "kAuthorsLabel"};
    ui::TextBox kAuthors{*this, "kAuthors"};
    ui::Label kISBNLabel{*this, "kISBNLabel"};
    ui::TextBox kISBN{*this, "kISBN"};
    ui::Label kRevisionLabel{*this, "kRevisionLabel"};
    ui::TextBox kRevision{*this, "kRevision"};
    ui::Label kCopyrightLabel{*this, "kCopyrightLabel"};
    ui::CommandButton kCircleCButton{*this, "kCircleCButton"};
    ui::TextBox kCopyright{*this, "kCopyright"};

private:
    void mvars_to_ctls() override;
    void ctls_to_mvars() override;
    void clear_controls() override;
    void kCircleCButton_Click();
};

class fvxx1fileform : public fholderform<fvxx1file> {
public:
    explicit fvxx1fileform(fvxx1file& holder);

    ui::Label kBookIdLabel{*this, "kBookIdLabel"};
    ui::TextBox kBookId1{*this, "kBookId1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox kBookId2{*this, "kBookId2"};
    ui::Label kVersionLabel{*this, "kVersionLabel"};
    ui::TextBox kVersion{*this, "kVersion"};
    ui::Label kRemarksLabel{*this, "kRemarksLabel"};
    ui::TextBox kRemarks{*this, "kRemarks"};

private:
    void mvars_to_ctls() override;
    void ctls_to_mvars() override;
    void clear_controls() override;
};

class fvxx1pubform : public fholderform<fvxx1pub> {
public:
    explicit fvxx1pubform(fvxx1pub& holder);

    ui::Label kPubNameLabel{*this, "kPubNameLabel"};
    ui::TextBox kPubName{*this, "kPubName"};
    ui::Label kPubAddressLabel{*this, "kPubAddressLabel"};
    ui::ControlArray<ui::TextBox> kPubAddress{*this, "kPubAddress", {1, 2, 3, 4}};
    ui::Label kPubPhoneLabel{*this, "kPubPhoneLabel"};
    ui::TextBox kPubPhone{*this, "kPubPhone"};

private:
    void mvars_to_ctls() override;
    void ctls_to_mvars() override;
    void clear_controls() override;
};

// Runs the windows above for the holders' Edit; the form open for a holder, if any, is
// closed by Close. Install with SetHolderWindows (InstallHolderWindows does).
class HolderFormService : public IHolderWindows {
public:
    void Edit(fvxx1book& holder) override;
    void Edit(fvxx1file& holder) override;
    void Edit(fvxx1pub& holder) override;
    void Close(const void* holder) override;
    // The window editing a holder now (nullptr when none): for tests.
    fholderedit* Open() const { return open_; }
    // The encoding of the book whose holders the windows edit: Save refuses a text it
    // cannot hold.
    void Let_Encoding(kernel::Encoding encoding) { encoding_ = encoding; }

private:
    template <class Form, class Holder> void run(Holder& holder);
    fholderedit* open_ = nullptr;
    const void* openHolder_ = nullptr;
    kernel::Encoding encoding_ = kernel::Encoding::Utf8;
};

// The process's one service, installed on the first call.
HolderFormService& InstallHolderWindows();

} // namespace library
