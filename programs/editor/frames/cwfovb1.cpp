// The book frame: binding, layout, menus, and the book file's opening, new book, saving,
// closing and information window. Every save reports its real outcome.
#include "programs/editor/frames/cwfovb1.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/ftutor.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "library/window/ccolumnchooser.h"
#include "library/window/frlvprops.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfdatabase.h"
#include "programs/editor/frames/listcommands.h"
#include "programs/editor/frames/newerversion.h"
#include "ui/app.h"

namespace editor {

cwfovb1::cwfovb1()
    : book_(std::make_unique<library::covb1>()), games_(std::make_unique<library::cgamefile>()) {}

cwfovb1::~cwfovb1() {
    list_.reset(); // before the chapter's games it lists
}

// list_ is null until this has run, so it comes before any load, new book or menu update.
void cwfovb1::Initialize(fMain& host) {
    host_ = &host;
    list_ = std::make_unique<cgamelist>(host.kGrid[4], host.kLoadButton[4], host.kDeleteButton[4],
                                        std::make_unique<library::cbooktags>(), "BookGrid", true);
    // The list gets a plain pointer while games_ stays the owner, so games_ has to outlive it.
    list_->Let_GameFile(games_.get());
    last_import_path_ = BGenUtil::IniReadPath("BookGrid", "LastImportPath", Globals::AppFolder);
    list_->init_grid();
    host.kBookTitle.SetCaption("[No chapter selected]");
}

void cwfovb1::update_window_title() {
    // An empty path marks a book that has no file yet.
    if (book_->Get_BookFile().empty()) {
        host_->WindowTitle("Book: [New]");
        return;
    }
    std::string folder, name;
    BGenUtil::SplitFileName(book_->Get_BookFile(), folder, name);
    host_->WindowTitle("Book: " + name + " '" + book_->Get_BookTitle() + "'");
}

void cwfovb1::set_edits_visible() {
    fMain& m = *host_;
    // The book's Edit menu shows every list item; its rights decide what is enabled.
    m.mnuE.SetVisible(true);
    m.mnuE.SetEnabled(true);
    for (ui::Menu* item : {&m.mnuEO, &m.mnuEL, &m.mnuET, &m.mnuEC, &m.mnuEP, &m.mnuETAppend,
                           &m.mnuECAppend, &m.mnuES})
        item->SetVisible(true);
    for (ui::Menu* item : {&m.mnuEO, &m.mnuEL})
        item->SetEnabled(true);
    // Cut is a copy followed by a delete, so it needs both rights.
    m.mnuET.SetEnabled(can_extract_ && can_delete_);
    m.mnuEC.SetEnabled(can_extract_);
    m.mnuECAppend.SetEnabled(can_extract_);
    m.mnuEP.SetEnabled(can_insert_);
    m.mnuES.SetEnabled(!read_only_);
    m.mnuEG1.SetEnabled(false);
}

void cwfovb1::ShowFrame() {
    update_window_title();
    set_edits_visible();
}

void cwfovb1::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    m.kLeftFrame[4].SetVisible(show);
    m.kBookFrame.SetVisible(show);
    m.kGrid[4].SetVisible(show);
    if (show) ShowListMenus(m);
}

void cwfovb1::DividerMove() {
    fMain& m = *host_;
    float left = m.kDivider.Left(), h = m.ScaleHeight();
    m.kLeftFrame[4].Move(0, 0, left, h);
    ui::TreeView& tree = m.kBookTree;
    // The tree keeps its left margin on both sides and five pixels free below: with the divider at
    // 3000 and the tree at 60 the width is 3000 - 2 * 60 = 2880. Width and height are set
    // separately, so one that is too small does not hold back the other.
    float w = left - 2 * tree.Left(), th = h - tree.Top() - 5 * Globals::TwipsPerPixelX;
    if (w > 3) tree.Move(tree.Left(), tree.Top(), w, tree.Height());
    if (th > 10) tree.Move(tree.Left(), tree.Top(), tree.Width(), th);
    float x = left + m.kDivider.Width();
    float fw = m.ScaleWidth() - x;
    if (fw > 0 && h > 0) {
        m.kBookFrame.Move(x, 0, fw, h);
        m.kBookTitle.Move(0, 0, fw, m.kBookTitle.Height());
        float gy = m.kBookTitle.Height();
        if (h > gy) m.kGrid[4].Move(0, gy, fw, h - gy);
    }
    ui::DoEvents();
}

// Starts with the list items off and switches them on as the chapter, the selection, the clipboard
// and the book's rights allow, so nothing stays enabled from an earlier state.
void cwfovb1::EnableMenuItems() {
    fMain& m = *host_;
    int32_t clip = GamesInText(ui::Clipboard::GetText());
    m.mnuFNG.SetEnabled(can_insert_ && chapter_listed());
    m.mnuFA.SetEnabled(true);
    for (ui::Menu* item : {&m.mnuFI, &m.mnuFE, &m.mnuFF, &m.mnuFP, &m.mnuES, &m.mnuEC, &m.mnuET,
                           &m.mnuECAppend, &m.mnuETAppend, &m.mnuEP})
        item->SetEnabled(false);
    if (!chapter_listed()) return;
    // With several rows selected there is no single place to insert at, so importing and pasting
    // stay off.
    bool several = list_->SeveralSelected();
    if (list_->HasGameRows()) m.mnuES.SetEnabled(!read_only_);
    m.mnuFI.SetEnabled(can_insert_ && !several);
    if (list_->Get_SelectedMember() > 0) {
        for (ui::Menu* item : {&m.mnuFE, &m.mnuFF, &m.mnuFP, &m.mnuEC})
            item->SetEnabled(can_extract_);
        m.mnuET.SetEnabled(can_extract_ && can_delete_);
        // Appending needs a game text already on the clipboard, and the cutting variant needs the
        // right to delete as well.
        if (clip > 0) {
            m.mnuECAppend.SetEnabled(can_extract_);
            m.mnuETAppend.SetEnabled(can_extract_ && can_delete_);
        }
    }
    if (clip > 0 && !several) m.mnuEP.SetEnabled(can_insert_);
}

// Loads the file into a scratch book, so the open one is untouched; load_error_ takes the scratch
// book's error text whatever the outcome.
bool cwfovb1::IsBookFile(const std::string& file) {
    library::covb1 scratch;
    bool book = scratch.LoadBook(BGenUtil::Trim(file), false) == library::covb1::kLoaded;
    load_error_ = scratch.Get_ErrorText();
    scratch.FreeObjects();
    return book;
}

void cwfovb1::clear_tree() {
    host_->kBookTitle.SetCaption("[No chapter selected]");
    host_->kBookTree.Nodes().Clear();
    // Both keys name nodes of the cleared tree and would otherwise point at nothing, or at a node
    // of the next book.
    clicked_key_.clear();
    chapter_key_.clear();
    list_->Grid().SetRows(1);
}

// The tree is emptied before the load, so a failed one leaves no nodes of the old book on show.
// Failure returns the book's own code with the main window's loaded file reset; success returns 0.
int32_t cwfovb1::LoadFile(const std::string& file) {
    fMain& m = *host_;
    clear_tree();
    int32_t result = book_->LoadBook(file, false);
    load_error_ = book_->Get_ErrorText();
    if (result != library::covb1::kLoaded) {
        m.Let_LoadedFile("");
        m.Let_LoadedType(-1);
        m.WindowTitle("");
        return result;
    }
    update_window_title();
    // The rights are copied here and the menu methods read only the copies, so they must be
    // refreshed with each book; NewBook grants them all.
    read_only_ = book_->Get_ReadOnly();
    can_insert_ = book_->Get_CanInsert();
    can_delete_ = book_->Get_CanDelete();
    can_extract_ = book_->Get_CanExtract();
    list_->Let_CanDelete(can_delete_);
    ui::Nodes& nodes = m.kBookTree.Nodes();
    // Key 0 is the book itself and chapters count from 1: a book with three chapters gives a root
    // and children 1 to 3, and one without chapters gives just the root.
    ui::Node& root = nodes.Add(book_->Get_NodeKey(0), book_->Get_BookTitle());
    for (int32_t i = 1; i <= book_->Get_Chapters(); ++i)
        nodes.Add(root.Key(), ui::tvwChild, book_->Get_NodeKey(i), book_->Get_ChapterTitle(i));
    if (book_->Get_Chapters() > 0) root.SetExpanded(true);
    m.Let_LoadedFile(file);
    m.Let_LoadedType(4);
    list_->SelectRow(0);
    root.SetSelected(true);
    m.mnuFNG.SetEnabled(false);
    // Shown with the book, so that the empty chapters and the read-only book are explained.
    if (!book_->Get_DamageText().empty())
        kernel::MsgBox(book_->Get_DamageText(), kernel::vbExclamation);
    return 0;
}

void cwfovb1::NewBook() {
    fMain& m = *host_;
    read_only_ = false;
    can_insert_ = can_delete_ = can_extract_ = true;
    list_->Let_CanDelete(true);
    set_edits_visible();
    clear_tree();
    book_->NewBook();
    ui::Node& root = m.kBookTree.Nodes().Add(book_->Get_NodeKey(0), book_->Get_BookTitle());
    list_->Grid().SetRows(1);
    list_->SelectRow(0);
    update_window_title();
    ui::DoEvents();
    root.SetSelected(true);
    // Set before the title is asked for, since ask_new_book_title returns at once when no clicked
    // node exists.
    clicked_key_ = root.Key();
    ask_new_book_title();
    m.Let_Changed(true);
}

void cwfovb1::ask_new_book_title() {
    ui::Nodes& nodes = host_->kBookTree.Nodes();
    if (clicked_key_.empty() || !nodes.Exists(clicked_key_)) return;
    ui::Node& node = nodes.Item(clicked_key_);
    frename prompt;
    prompt.Let_FormCaption("Book Title");
    prompt.Let_PromptText("Enter a title for this new book.");
    prompt.Let_RenameText(node.Text());
    std::string answer = prompt.Get_RenameText();
    // An empty answer or the same title changes nothing; the hint below is shown either way.
    if (!answer.empty() && answer != book_->Get_BookTitle()) {
        book_->Let_BookTitle(answer);
        node.SetText(answer);
        host_->Let_Changed(true);
    }
    frame::ftutrbook hint;
    hint.ShowTutorial();
}

kernel::Encoding cwfovb1::Get_Encoding() const {
    return book_->Get_Encoding();
}

std::string cwfovb1::Get_BookFile() {
    return book_->Get_BookFile();
}

int32_t cwfovb1::Get_Chapters() {
    return book_->Get_Chapters();
}

void cwfovb1::kCloseButton_Click() {
    // A refused prompt keeps the book open with its contents as they are.
    if (host_->PromptForSave()) book_->Clear();
}

bool cwfovb1::save_book(const std::string& name) {
    // A blank name means the book's own file, which is how kSaveButton_Click calls it; save_as
    // passes a new path.
    std::string path = BGenUtil::Trim(name);
    if (path.empty()) path = book_->Get_BookFile();
    if (!MaySaveOver(*book_, path)) return false;
    int32_t status = book_->SaveBook(path);
    // The changed flag is cleared only past this point, so a failed save still counts as unsaved
    // work.
    if (status != library::covb1::kSaved) {
        std::string why = book_->Get_ErrorText();
        Say("The book could not be saved to " + path + "." + (why.empty() ? "" : " " + why),
            kernel::vbCritical);
        return false;
    }
    host_->Let_Changed(false);
    return true;
}

void cwfovb1::kSaveButton_Click() {
    // A book without a file has nowhere to be written yet, so saving it asks for a name.
    if (!book_->Get_BookFile().empty())
        save_book("");
    else
        save_as();
}

bool cwfovb1::save_as() {
    fMain& m = *host_;
    fSaveAs dialog;
    dialog.SetCaption("Save Book As ...");
    dialog.SaveAs(m.Get_WindowMode());
    std::string name = dialog.Get_SaveName();
    if (name.empty()) {
        Say("Save cancelled.");
        return false;
    }
    // The main window takes over the new name only after the write succeeded; otherwise it keeps
    // the old one.
    if (!save_book(name)) return false;
    m.Let_LoadedFile(name);
    m.Let_LoadedType(4);
    m.AddFileToMenu(name);
    update_window_title();
    m.kFileList.Refresh();
    Say("File " + name + " saved.");
    m.Let_Changed(false);
    return true;
}

// A read-only book is only viewed. Otherwise Save is called on the window only when something
// changed, and the changed flag then marks that the book file still has to be written.
void cwfovb1::mnuOC_Click() {
    library::frlvprops window;
    window.Let_HelpCtxId(2300303);
    if (read_only_) {
        window.View(*book_);
    } else {
        window.Edit(*book_);
        if (window.Get_Changed()) {
            window.Save();
            host_->Let_Changed(true);
        }
    }
    window.FreeObjects();
}

} // namespace editor
