/*
 * Shows a book's details in three panels of one modal window and, when editing is allowed, lets
 * the holders of those details run their own edit windows. View and Edit both go through open,
 * which takes the holders from the book, loads the window, fills the labels and waits until it is
 * closed. An Edit button changes the holder first and then refills the panel from it, so the
 * labels only mirror the holders. The window's place is restored in Form_Load and stored in
 * Form_QueryUnload.
 */
#include "library/window/frlvprops.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "library/librarytrace.h"
#include "library/window/holderforms.h"
#include "ui/app.h"

#include <cmath>

namespace library {
namespace {

constexpr const char* kObject = "frlvprops";

void place(ui::Control& c, float left, float top, float width, float height) {
    c.Move(left, top, width, height);
}

} // namespace

frlvprops::frlvprops() : ui::Form("frlvprops") {
    design();
}

void frlvprops::traced(const char* procedure, const std::function<void()>& body) {
    Traced(kObject, procedure, body);
}

// Holds the headings of all three panels; design and Form_Load style them through this list, so a
// new heading must be added here too.
std::vector<ui::Label*> frlvprops::headings() {
    return {&kAuthorsLabel,  &kISBNLabel,       &kBookRevisionLabel, &kCopyrightLabel,
            &kFileNameLabel, &kFileIdLabel,     &kFileVersionLabel,  &kFileRemarksLabel,
            &kPubNameLabel,  &kPubAddressLabel, &kPubPhoneLabel};
}

std::vector<ui::Label*> frlvprops::values() {
    std::vector<ui::Label*> v = {&kAuthors, &kISBN,        &kBookRevision, &kCopyright, &kFileName,
                                 &kFileId,  &kFileVersion, &kFileRemarks,  &kPubName,   &kPubPhone};
    for (int16_t i = 1; i <= 4; ++i)
        v.push_back(&kPubAddress[i]);
    return v;
}

void frlvprops::design() {
    SetCaption("About This Book ...");
    SetDesignSize(8130, 4755);
    mnuB.SetCaption("Book");
    mnuF.SetCaption("File");
    mnuP.SetCaption("Publisher");
    mnuSpacer.SetCaption("");
    mnuW.SetCaption("What's this?");
    kBookFrame.SetCaption("Book Information");
    place(kBookFrame, 120, 120, 2535, 3735);
    kFileFrame.SetCaption("RLV File Information");
    place(kFileFrame, 3000, 240, 2175, 3735);
    kPubFrame.SetCaption("Publisher Information");
    place(kPubFrame, 6240, 4320, 2535, 255);
    struct Row {
        ui::Label* heading;
        const char* caption;
        ui::Label* value;
        float top, width, height;
    };
    const Row rows[] = {
        {&kAuthorsLabel, "Author[s]", &kAuthors, 240, 2175, 255},
        {&kISBNLabel, "ISBN", &kISBN, 720, 2175, 255},
        {&kBookRevisionLabel, "Printing/Revision", &kBookRevision, 1200, 2175, 255},
        {&kCopyrightLabel, "Copyright", &kCopyright, 1680, 2175, 735},
        {&kFileNameLabel, "File Name", &kFileName, 240, 1815, 255},
        {&kFileIdLabel, "RLV File Id", &kFileId, 720, 1455, 255},
        {&kFileVersionLabel, "Version", &kFileVersion, 1200, 1455, 255},
        {&kFileRemarksLabel, "Remarks", &kFileRemarks, 1680, 2175, 735},
        {&kPubNameLabel, "Publisher Name", &kPubName, 240, 1815, 255},
        {&kPubPhoneLabel, "Phone", &kPubPhone, 1920, 1815, 255},
    };
    for (const Row& r : rows) {
        // The value sits 240 below its heading: ISBN has its heading at 720 and its value at 960.
        // The publisher's name and phone headings are 1815 wide like their values, the rest 2175.
        place(*r.heading, 120, r.top, r.value == &kPubName || r.value == &kPubPhone ? 1815 : 2175,
              255);
        r.heading->SetCaption(r.caption);
        place(*r.value, 120, r.top + 240, r.width, r.height);
    }
    place(kPubAddressLabel, 120, 720, 1815, 255);
    kPubAddressLabel.SetCaption("Address");
    for (int16_t i = 1; i <= 4; ++i)
        place(kPubAddress[i], 120, 960 + 240 * (i - 1), 1815, 255);
    kCopyright.SetWordWrap(true);
    kFileRemarks.SetWordWrap(true);
    for (ui::Label* h : headings()) {
        h->SetFontName("MS Sans Serif");
        h->SetFontSize(8.25f);
        h->SetFontBold(true);
    }
    // The border set here is temporary; Form_Load takes it off both headings and values.
    for (auto* l : headings())
        l->SetBackStyle(0), l->SetBorderStyle(1);
    for (auto* l : values())
        l->SetBackStyle(0), l->SetBorderStyle(1);
    const std::pair<ui::CommandButton*, float> buttons[] = {
        {&kBookDoneButton, 3240}, {&kFileDoneButton, 3240}, {&kPubDoneButton, 2520}};
    for (auto [done, top] : buttons) {
        done->SetCaption("Done");
        place(*done, 120, top, 1215, 375);
        // Done in any panel hides the whole window, which lets the modal Show in open return.
        done->OnClick = [this] { traced("kDoneButton_Click", [&] { Hide(); }); };
    }
    for (auto [edit, top] : {std::pair{&kBookEditButton, 3240.f},
                             {&kFileEditButton, 3240.f},
                             {&kPubEditButton, 2520.f}}) {
        edit->SetCaption("Edit");
        place(*edit, 1440, top, 1215, 375);
    }
    // Changed is the holder's own flag. Without a change the panel is left as it is; with one,
    // changed_ becomes true, and a later edit that changes nothing does not clear it.
    kBookEditButton.OnClick = [this] {
        traced("kBookEditButton_Click", [&] {
            bookInfo_->Edit();
            if (!bookInfo_->Get_Changed()) return;
            fill_book();
            changed_ = true;
        });
    };
    kFileEditButton.OnClick = [this] {
        traced("kFileEditButton_Click", [&] {
            fileInfo_->Edit();
            if (!fileInfo_->Get_Changed()) return;
            fill_file();
            changed_ = true;
        });
    };
    kPubEditButton.OnClick = [this] {
        traced("kPubEditButton_Click", [&] {
            publisher_->Edit();
            if (!publisher_->Get_Changed()) return;
            fill_publisher();
            changed_ = true;
        });
    };
    mnuB.OnClick = [this] { traced("mnuB_Click", [&] { show_panel(kBookFrame); }); };
    mnuF.OnClick = [this] { traced("mnuF_Click", [&] { show_panel(kFileFrame); }); };
    mnuP.OnClick = [this] { traced("mnuP_Click", [&] { show_panel(kPubFrame); }); };
    mnuW.OnClick = [this] {
        traced("mnuW_Click", [&] { frame::HelpObject().ShowAppContext(helpCtxId_); });
    };
    OnLoad = [this] { traced("Form_Load", [&] { Form_Load(); }); };
    OnResize = [this] { traced("Form_Resize", [&] { Form_Resize(); }); };
    OnQueryUnload = [this](int16_t&, int16_t) {
        traced("Form_QueryUnload", [&] { Form_QueryUnload(); });
    };
}

void frlvprops::show_panel(ui::Frame& panel) {
    for (ui::Frame* f : {&kBookFrame, &kFileFrame, &kPubFrame})
        f->SetVisible(f == &panel);
}

void frlvprops::fill_book() {
    kAuthors.SetCaption(bookInfo_->Get_Authors());
    kISBN.SetCaption(bookInfo_->Get_ISBN());
    kBookRevision.SetCaption(bookInfo_->Get_Revision());
    kCopyright.SetCaption(bookInfo_->Get_Copyright());
}

// The two id parts are joined with a hyphen: AB12 and 0042 show as AB12-0042. The file name is not
// set here because it comes from the book, not from this holder; open sets it.
void frlvprops::fill_file() {
    kFileId.SetCaption(fileInfo_->Get_FileId1() + "-" + fileInfo_->Get_FileId2());
    kFileVersion.SetCaption(fileInfo_->Get_Version());
    kFileRemarks.SetCaption(fileInfo_->Get_Remarks());
}

void frlvprops::fill_publisher() {
    kPubName.SetCaption(publisher_->Get_PubName());
    for (int16_t i = 1; i <= 4; ++i)
        kPubAddress[i].SetCaption(publisher_->Get_Address(i));
    kPubPhone.SetCaption(publisher_->Get_Phone());
}

void frlvprops::View(covb1& book) {
    traced("View", [&] { open(book, false); });
}

void frlvprops::Edit(covb1& book) {
    // A read-only book is only shown.
    traced("Edit", [&] { open(book, !book.Get_ReadOnly()); });
}

// The book is kept by plain pointer for a later Save, so it must stay alive until then or until
// FreeObjects clears the pointer.
void frlvprops::open(covb1& book, bool editing) {
    // An Edit button may open a holder's window, so the service must be installed and know the
    // book's encoding before that.
    InstallHolderWindows().Let_Encoding(book.Get_Encoding());
    book_ = &book;
    bookInfo_ = book.Get_Book();
    fileInfo_ = book.Get_File();
    publisher_ = book.Get_Publisher();
    if (!bookInfo_ || !fileInfo_ || !publisher_) return; // a book without its holders
    Load();
    frame::HonourAlwaysOnTop(*this);
    ui::DoEvents();
    // Filling has to follow Load, as Form_Load blanks all the value labels.
    fill_book();
    kPubName.SetCaption(publisher_->Get_PubName());
    kFileName.SetCaption(book.Get_FileName());
    fill_file();
    fill_publisher();
    changed_ = false;
    for (ui::CommandButton* b : {&kBookEditButton, &kFileEditButton, &kPubEditButton})
        b->SetVisible(editing);
    SetCaption("About '" + bookInfo_->Get_Title() + "'");
    Show(ui::vbModal);
    // Runs once the modal window is closed; a plain view writes nothing back.
    if (editing) book.Let_FileRemarks(fileInfo_->Get_Remarks());
    Unload();
    ui::DoEvents();
}

void frlvprops::Form_Load() {
    frame::HonourAlwaysOnTop(*this);
    int16_t state = ui::vbNormal;
    float left = 0, top = 0, width = 0, height = 0;
    // The restore is tried only when the ini entry is non-empty, and it fills the state and the
    // four measures by reference.
    bool restored =
        !BGenUtil::IniRead("WindowStates", "frlvprops", "").empty() &&
        BGenUtil::RestoreWindowStateOf("frlvprops", ui::Screen().Width(), ui::Screen().Height(),
                                       state, left, top, width, height);
    // The design size is that of the client area, so the thickness of the window's frame is added
    // before centring. With 120 of frame the width is 8250, and on a screen 19200 wide left
    // becomes 5475.
    if (!restored) {
        state = ui::vbNormal;
        width = 8130 + (Width() - ScaleWidth());
        height = 4755 + (Height() - ScaleHeight());
        left = (ui::Screen().Width() - width) / 2;
        top = (ui::Screen().Height() - height) / 2;
    }
    left_ = left, top_ = top, width_ = width, height_ = height;
    SetWindowState(state);
    Move(left, top, width, height);
    pixel_ = ui::Screen().TwipsPerPixelX();
    for (ui::Label* l : headings())
        l->SetBorderStyle(0);
    for (ui::Label* l : values()) {
        l->SetBorderStyle(0);
        l->SetCaption("");
    }
    show_panel(kBookFrame);
}

void frlvprops::Form_QueryUnload() {
    // In any other state the current measures are not the normal ones, so those kept since
    // Form_Load are saved instead.
    if (WindowState() == ui::vbNormal) {
        left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
    }
    BGenUtil::SaveWindowState(*this, WindowState(), int32_t(std::lround(left_)),
                              int32_t(std::lround(top_)), int32_t(std::lround(width_)),
                              int32_t(std::lround(height_)));
}

// All panels get the same rectangle, since one shows at a time, with a margin of five pixels. At
// 15 twips a pixel m is 75, so a client area of 8130 by 4755 gives W 7980 and H 4605.
void frlvprops::Form_Resize() {
    const float m = 5 * pixel_;
    const float W = ScaleWidth() - 2 * m, H = ScaleHeight() - 2 * m;
    // A window shrunk this far would give useless or negative sizes, so the old layout stays.
    if (W <= 5 || H <= 5) return;
    struct Panel {
        ui::Frame& frame;
        ui::Label& reference;
        std::vector<ui::Label*> widened;
        ui::CommandButton& done;
        ui::CommandButton& edit;
    };
    std::vector<ui::Label*> pub = {&kPubName, &kPubPhone};
    for (int16_t i = 1; i <= 4; ++i)
        pub.push_back(&kPubAddress[i]);
    Panel panels[] = {
        {kBookFrame,
         kAuthorsLabel,
         {&kAuthors, &kISBN, &kBookRevision, &kCopyright},
         kBookDoneButton,
         kBookEditButton},
        {kFileFrame, kFileIdLabel, {&kFileId, &kFileName}, kFileDoneButton, kFileEditButton},
        {kPubFrame, kPubName, pub, kPubDoneButton, kPubEditButton},
    };
    for (Panel& p : panels) {
        p.frame.Move(m, m, W, H);
        // The reference label's left gap is repeated on the right: with x 120 and W 7980 the
        // labels become 7740 wide. The buttons keep their size and follow the bottom edge.
        float x = p.reference.Left();
        float w = W - 2 * x;
        if (w <= 5) continue;
        for (ui::Label* l : p.widened)
            l->Move(l->Left(), l->Top(), w);
        float y = H - p.done.Height() - m;
        p.done.Move(x, y);
        p.edit.Move(p.done.Left() + p.done.Width() + m, y);
        if (&p.frame == &kBookFrame) {
            float h = p.done.Top() - kCopyright.Top() - m;
            if (h > 5) kCopyright.Move(kCopyright.Left(), kCopyright.Top(), kCopyright.Width(), h);
        }
    }
}

void frlvprops::Save() {
    traced("Save", [&] {
        // Nothing happens before the first open or after FreeObjects. The holders are asked of the
        // book again, so each is tested together with the one the window keeps.
        if (!book_) return;
        auto b = book_->Get_Book();
        auto f = book_->Get_File();
        auto p = book_->Get_Publisher();
        if (b && bookInfo_) {
            b->Let_Authors(bookInfo_->Get_Authors());
            b->Let_ISBN(bookInfo_->Get_ISBN());
            book_->Let_Copyright(bookInfo_->Get_Copyright());
        }
        if (f && fileInfo_) f->Let_FileId1(fileInfo_->Get_FileId1());
        if (p && publisher_) {
            p->Let_PubName(publisher_->Get_PubName());
            for (int32_t i = 1; i <= 4; ++i)
                p->Let_Address(i, publisher_->Get_Address(i));
            p->Let_Phone(publisher_->Get_Phone());
        }
    });
}

// The holders are shared with the book, so freeing their objects reaches the book's own holders;
// reset then only drops this window's references. Clearing book_ turns a later Save into a no-op.
void frlvprops::FreeObjects() {
    traced("FreeObjects", [&] {
        if (bookInfo_) bookInfo_->FreeObjects();
        bookInfo_.reset();
        if (fileInfo_) fileInfo_->FreeObjects();
        fileInfo_.reset();
        if (publisher_) publisher_->FreeObjects();
        publisher_.reset();
        if (Loaded()) Unload();
        ui::DoEvents();
        book_ = nullptr;
    });
}

} // namespace library
