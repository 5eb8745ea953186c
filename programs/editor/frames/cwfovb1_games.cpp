// The book frame's games: the listed chapter's games to and from the editor, deleting,
// the game title, the clipboard, import, export, appending and extraction. Every change of
// the chapter's games is stored into the book at once.
#include "programs/editor/frames/cwfovb1.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfdatabase.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/frames/gameimport.h"
#include "programs/editor/frames/listcommands.h"
#include "ui/app.h"

namespace editor {
// The games go back as one whole buffer, not game by game. The key test matters because
// kBookTree_Click empties chapter_key_ for the book node but leaves the former chapter's games in
// games_, and those must not be stored under an empty key.
void cwfovb1::store_chapter() {
    if (chapter_listed()) book_->Let_ChapterGamesBuffer(chapter_key_, games_->Get_GamefileBuffer());
}

// Storing comes first so that the file written holds the listed chapter's latest games. A book
// that has no file name yet goes through save_as, whose answer becomes the result.
bool cwfovb1::write_step() {
    store_chapter();
    if (book_->Get_BookFile().empty()) return save_as();
    return save_book("");
}

void cwfovb1::kLoadButton_Click() {
    fMain& m = *host_;
    int32_t member = list_->Get_SelectedMember();
    if (member < 1) return;
    StartListedLoad(m);
    m.Let_Changed(false);
    // The encoding passed is the book's, which kBookTree_Click gave to games_ when it listed the
    // chapter.
    int32_t result =
        m.Get_WfGame().LoadFromBuffer(games_->Get_GameBuffer(member), games_->Get_Encoding());
    ui::DoEvents();
    // A game of a read-only book is locked: nothing may write the book back.
    EndListedLoad(m, result, gsBook, [&] { m.Get_WfGame().BookLockGame(read_only_); });
    if (result == chess::lrSuccess) update_game_title();
}

bool cwfovb1::AddNewGame(const std::string& gameText) {
    // The text is parsed in a list of its own first, so a text holding no game or two games is
    // refused before games_ is touched. What joins the chapter is the scratch list's game 1, not
    // the raw text.
    library::cgamefile scratch;
    scratch.LoadFromBuffer(gameText);
    if (scratch.Get_Games() != 1) {
        Say("Unexpected error in cwfovb1:AddNewGame");
        return false;
    }
    return insert_new_game(*games_, scratch.Get_GameBuffer(1));
}

void cwfovb1::ReplaceSelectedGame(const std::string& gameText) {
    int32_t n = list_->Get_SelectedMember();
    // A refused text leaves the book and the game's changes as they are.
    if (games_->ReplaceGame(n, gameText, false) != library::cgamefile::kSaved) return;
    write_step();
    list_->GameClosed();
}

void cwfovb1::kDeleteButton_Click(bool ask) {
    if (!ConfirmDelete(ask)) return;
    list_->DeleteSelected();
    list_->Refresh();
    // This must follow the deletion, since the book receives games_ as it stands. The file itself
    // is not written here; the book is only marked as changed.
    store_chapter();
    host_->Let_Changed(true);
}

void cwfovb1::kGrid_MouseDown(int16_t button, int16_t shift, float, float) {
    fMain& m = *host_;
    list_->MouseDown(button, shift, m.popOVGSA, m.popOVGSD, [this, &m] {
        // Worked out inside the callback, so it reads the selection as it is when the menu opens
        // and not as it was before the click.
        m.popOVGR.SetEnabled(list_->Get_SelectedMember() > 0 && !read_only_);
        m.PopupMenu(m.popOVG);
    });
}

void cwfovb1::popOVGR_Click() {
    int32_t m = list_->Get_SelectedMember();
    if (m < 1 || read_only_) return;
    std::string old = games_->Get_TagValue(m, "Title");
    frename prompt;
    prompt.Let_TagRules(true);
    prompt.Let_FormCaption("Edit game title");
    prompt.Let_PromptText("Enter new Title for game '" + old + "'.");
    prompt.Let_RenameText(old);
    std::string title = prompt.Get_RenameText();
    // Only a cancelled prompt and an unchanged title stop here. An empty title is accepted, unlike
    // for books and chapters, and update_game_title then shows its placeholder.
    if (prompt.Get_Cancelled() || title == old) return;
    games_->Let_TagValue(m, "Title", title);
    store_chapter();
    list_->GameClosed();
    kSaveButton_Click();
}

bool cwfovb1::insert_text(const std::string& text) {
    // The row is noted before Refresh lists the games again, so that the same row can be selected
    // afterwards.
    int32_t row = list_->Grid().Row();
    int32_t m = list_->row_member(row);
    if (games_->InsertAfterGame(m, text, false) != library::cgamefile::kSaved) return false;
    store_chapter();
    list_->Refresh();
    list_->SelectRow(row);
    host_->Let_Changed(true);
    return true;
}

void cwfovb1::update_game_title() {
    int32_t n = list_->Get_SelectedMember();
    // Trimming makes a title of spaces count as none. Game 3 of the second chapter, titled "Pins",
    // gives "Game 2/3: Pins".
    std::string title = BGenUtil::Trim(games_->Get_TagValue(n, "Title"));
    host_->GameTitle("Game " + std::to_string(Get_SelectedChapter()) + "/" + std::to_string(n) +
                     ": " + (title.empty() ? "[No game title]" : title));
}

void cwfovb1::mnuEP_Click() {
    if (!chapter_listed()) return;
    library::cgamefile pasted;
    if (!ReadPastedGames(pasted)) return;
    // Titles are given while the pasted games are still apart, so untitled games already in the
    // chapter keep their state.
    GiveTemporaryTitles(pasted);
    int32_t n = list_->Get_SelectedMember();
    if (games_->InsertAfterGame(n, pasted.Get_GamefileBuffer(), false) !=
        library::cgamefile::kSaved)
        return;
    store_chapter();
    list_->Refresh();
    // The first pasted game lands right after the selected one: with game 4 selected, the
    // selection moves to game 5.
    list_->SelectMemberRow(n + 1);
    host_->Let_Changed(true);
}

void cwfovb1::mnuFI_Click() {
    if (!chapter_listed()) return;
    std::vector<std::string> files = ChooseImportFiles("BookGrid", last_import_path_, true);
    if (files.empty()) return;
    int32_t current = list_->Get_SelectedMember();
    ImportFiles(*host_, *list_, files, book_->Get_Encoding(), true, [&](const std::string& text) {
        if (!insert_text(text)) return false;
        // insert_text selects by grid row; this puts the selection back on the game that was
        // selected before the import began.
        list_->SelectMemberRow(current);
        host_->Let_Changed(true);
        return true;
    });
}

} // namespace editor
