// The window "About This Book ...": a book's information in three panels (book, file,
// publisher), one at a time, chosen from the menu bar. View shows it read-only; Edit adds an
// Edit button to every panel that runs the holder's own editing window. The holders are the
// book's own, so an edit saved there is at once the book's. Nothing is written to disk.
#pragma once

#include "library/covb1.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menu.h"

#include <functional>
#include <memory>

namespace library {

class frlvprops : public ui::Form {
public:
    frlvprops();

    int32_t Get_HelpCtxId() const { return helpCtxId_; }
    void Let_HelpCtxId(int32_t id) { helpCtxId_ = id; }
    // Both show the window modally and return once it has been closed and unloaded; Edit of
    // a read-only book shows it as View does.
    void View(covb1& book);
    void Edit(covb1& book);
    bool Get_Changed() const { return changed_; }
    // Assigns the shown values back to the book.
    void Save();
    void FreeObjects();
    std::shared_ptr<fvxx1book> Get_Book() const { return bookInfo_; }
    std::shared_ptr<fvxx1pub> Get_Publisher() const { return publisher_; }
    std::string Get_Module() const { return "frlvprops"; }

    ui::Menu mnuB{*this, "mnuB"};
    ui::Menu mnuF{*this, "mnuF"};
    ui::Menu mnuP{*this, "mnuP"};
    ui::Menu mnuSpacer{*this, "mnuSpacer"};
    ui::Menu mnuW{*this, "mnuW"};

    ui::Frame kBookFrame{*this, "kBookFrame"};
    ui::Label kAuthorsLabel{kBookFrame, "kAuthorsLabel"};
    ui::Label kAuthors{kBookFrame, "kAuthors"};
    ui::Label kISBNLabel{kBookFrame, "kISBNLabel"};
    ui::Label kISBN{kBookFrame, "kISBN"};
    ui::Label kBookRevisionLabel{kBookFrame, "kBookRevisionLabel"};
    ui::Label kBookRevision{kBookFrame, "kBookRevision"};
    ui::Label kCopyrightLabel{kBookFrame, "kCopyrightLabel"};
    ui::Label kCopyright{kBookFrame, "kCopyright"};
    ui::CommandButton kBookDoneButton{kBookFrame, "kBookDoneButton"};
    ui::CommandButton kBookEditButton{kBookFrame, "kBookEditButton"};

    ui::Frame kFileFrame{*this, "kFileFrame"};
    ui::Label kFileNameLabel{kFileFrame, "kFileNameLabel"};
    ui::Label kFileName{kFileFrame, "kFileName"};
    ui::Label kFileIdLabel{kFileFrame, "kFileIdLabel"};
    ui::Label kFileId{kFileFrame, "kFileId"};
    ui::Label kFileVersionLabel{kFileFrame, "kFileVersionLabel"};
    ui::Label kFileVersion{kFileFrame, "kFileVersion"};
    ui::Label kFileRemarksLabel{kFileFrame, "kFileRemarksLabel"};
    ui::Label kFileRemarks{kFileFrame, "kFileRemarks"};
    ui::CommandButton kFileDoneButton{kFileFrame, "kFileDoneButton"};
    ui::CommandButton kFileEditButton{kFileFrame, "kFileEditButton"};

    ui::Frame kPubFrame{*this, "kPubFrame"};
    ui::Label kPubNameLabel{kPubFrame, "kPubNameLabel"};
    ui::Label kPubName{kPubFrame, "kPubName"};
    ui::Label kPubAddressLabel{kPubFrame, "kPubAddressLabel"};
    ui::ControlArray<ui::Label> kPubAddress{kPubFrame, "kPubAddress", {1, 2, 3, 4}};
    ui::Label kPubPhoneLabel{kPubFrame, "kPubPhoneLabel"};
    ui::Label kPubPhone{kPubFrame, "kPubPhone"};
    ui::CommandButton kPubDoneButton{kPubFrame, "kPubDoneButton"};
    ui::CommandButton kPubEditButton{kPubFrame, "kPubEditButton"};

private:
    void design();
    void open(covb1& book, bool editing);
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void show_panel(ui::Frame& panel);
    void fill_book();
    void fill_file();
    void fill_publisher();
    void traced(const char* procedure, const std::function<void()>& body);
    std::vector<ui::Label*> headings();
    std::vector<ui::Label*> values();

    covb1* book_ = nullptr;
    std::shared_ptr<fvxx1book> bookInfo_;
    std::shared_ptr<fvxx1file> fileInfo_;
    std::shared_ptr<fvxx1pub> publisher_;
    int32_t helpCtxId_ = 0;
    bool changed_ = false;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    float pixel_ = 15;
};

} // namespace library
