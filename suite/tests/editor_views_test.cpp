// Every window of the editor, the scan, diagram, check and annotation programs, the
// program frame and the editor control's dialogs, and message boxes as the programs ask
// them, as a user sees them (suite/tests/views.h).
#include "suite/tests/views.h"

#include "chess/cfen.h"
#include "chess/cgame.h"
#include "controls/quillpad/dialogs/faddtag.h"
#include "controls/quillpad/dialogs/feditresult.h"
#include "controls/quillpad/dialogs/fedittag.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "controls/quillpad/dialogs/fnewgame.h"
#include "controls/quillpad/dialogs/fopinion.h"
#include "controls/quillpad/dialogs/fpgnretry.h"
#include "controls/quillpad/dialogs/fpromote.h"
#include "frame/fabout.h"
#include "frame/fcrashbox.h"
#include "frame/ffont.h"
#include "frame/fsplash.h"
#include "frame/ftutor.h"
#include "frame/fwarnsave.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "library/gamecolumns.h"
#include "library/window/ccolumnchooser.h"
#include "library/window/fnewcol.h"
#include "library/window/frlvprops.h"
#include "library/window/holderforms.h"
#include "pgn/cpgntags.h"
#include "programs/annotrim/fmain.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/editor/dialogs/fextract.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/editor/fmain.h"
#include "programs/gamesieve/ffilter.h"
#include "programs/gamesieve/fmain.h"
#include "programs/gamesieve/foptions.h"
#include "programs/gamesieve/fpgn.h"
#include "programs/validate/fmain.h"
#include "ui/testing.h"

namespace views {
namespace {

// The book information window, looked at on each of its panels, and the editing window of
// each holder it opens.
void LookAtBookInformation(library::covb1& book) {
    // The window lives on this function's stack, so the looking, the closing and the release of
    // its objects all have to be over before the function returns.
    library::frlvprops window;
    // The callback is handed over before Edit is called because it does the looking while the
    // window is up, and it is also what closes the window. Set up after Edit, it would come too
    // late for both.
    WhenShown(window, [&] {
        // The first picture is taken without choosing a menu, so it shows the panel the window
        // opens on. The next two each follow a menu choice, and each has its own name so that the
        // three pictures stay apart.
        Look("About Book", window);
        ui::test::ChooseMenu(window.mnuF);
        Look("About File", window);
        ui::test::ChooseMenu(window.mnuP);
        Look("About Publisher", window);
        // Closing comes last, after the third panel, and nothing else in this function closes the
        // window. A panel added later must be looked at above this line.
        ui::test::CloseWindow(window);
    });
    // FreeObjects follows Edit, not the callback, so the panels still have their objects while
    // they are being looked at.
    window.Edit(book);
    window.FreeObjects();
}

// Works in two rounds: first the dialogs and message boxes in views, then the main windows under a
// changed setting. The tables only describe how to open each window; the two CheckEvery calls at
// the end work through them.
TEST_F(EveryWindow, ShowsEveryControlAndTextWhole) {
    // This and the other locals up to the table are captured by reference in the lambdas below.
    // They must be declared before views and stay alive until CheckEvery has run, so don't move
    // them into an inner block.
    chess::cfen fen;
    fen.Let_BoardSetup(1);
    pgn::cpgntags tags;
    // The pieces join into one string without a line break, so the box gets a single long line and
    // any wrapping in the picture is the box's own work.
    const std::string longText =
        "The file could not be read: it is not a game file of this program, or it is damaged. "
        "Choose another file, or repair this one and try again.";
    // One book serves four entries: the information window and the editing of its book, file and
    // publisher parts. A change made through one entry would be there for the entries that run
    // after it.
    library::covb1 book;
    book.Get_Book()->Let_Title("Openings for the club player");
    // This call and the next come before any entry runs. The entries that call Edit on the book's
    // parts, and the one that waits for fedittags, name no window class themselves.
    library::InstallHolderWindows();
    quillpad::RegisterTagGridDialog();
    library::cgamefile games;
    // A single game held in memory, so the extract dialog needs no file on disk. The empty line
    // ends the tags, as PGN requires, and the star closes the moves as a game without a result.
    games.LoadFromBuffer("[Event \"Club\"]\r\n[White \"Anna\"]\r\n\r\n1. e4 *\r\n");
    // The form is only a parent for the grid, and this test never shows it. It is declared first
    // so that it is destroyed after the grid.
    ui::Form listWindow("fList");
    ui::FlexGrid list(listWindow, "kList");
    // Two rows means indexes 0 and 1. Row 0 is the grid's heading by default, so the text set at
    // row 1, column 0 belongs to the only data row.
    list.SetRows(2);
    list.SetTextMatrix(1, 0, "1");
    // An entry is a name, what opens the window and, where needed, a Kind and the name of the form
    // to look at. The lambdas run later, but arguments such as library::BookColumns() are
    // evaluated while the table is being built.
    const std::vector<View> views = {
        // The dialogs of the editor control.
        {"New Game", Shown<quillpad::fnewgame>([&](auto& d) { d.Edit(fen, false); })},
        {"Opinion", Shown<quillpad::fopinion>([](auto& d) { d.GetOpinionString("!?", false); })},
        {"Retry Move", Shown<quillpad::fpgnretry>([](auto& d) {
             d.RetryMove("Illegal move \"Nf9\" at move 12 of game 3", false);
         })},
        {"Promotion", Shown<quillpad::fpromote>([](auto& d) {
             d.SetChessFont("Chess Cases");
             d.AskBlackPiece(false);
         })},
        {"Edit Game Result", Shown<quillpad::feditresult>([](auto& d) {
             d.EditResult(nullptr, "Result", "1/2-1/2", false);
         })},
        {"Edit Tag Value", Shown<quillpad::fedittag>(
                               [](auto& d) { d.EditTag(nullptr, "Annotator", "Someone", false); })},
        {"Add PGN Tag", Shown<quillpad::faddtag>([&](auto& d) { d.GetTagname(tags, false); })},
        // The program frame's windows.
        {"Splash", Shown<frame::fsplash>([](auto& d) {
             // The name is set before Show, so it is already in place when the splash window
             // appears.
             d.Let_AppName("Orvanta Game and Book Editor");
             d.Show();
         })},
        {"About", Shown<frame::fabout>()},
        {"Chess Font Test", Shown<frame::ffont>()},
        {"Save Warning", Shown<frame::fWarnSave>([](auto& d) { d.OKToSave(); })},
        {"Crash Box", Shown<frame::fcrashbox>([](auto& d) {
             // The report is made up by hand; nothing fails here. All seven fields are filled
             // before ShowCrash, so no part of the box is pictured empty.
             d.Component = "gamescribe";
             d.Version = "1.0.0.1";
             d.ErrModule = "fMain";
             d.Routine = "Form_Load";
             d.ErrorText = "Subscript out of range";
             d.Location = 120;
             d.ErrorNumber = 9;
             d.ShowCrash();
         })},
        {"Tutorial New Book", Shown<frame::ftutrbook>([](auto& d) { d.ShowTutorial(); })},
        {"Tutorial New Chapter", Shown<frame::ftutrchap>([](auto& d) { d.ShowTutorial(); })},
        {"Tutorial New Database", Shown<frame::ftutrdb>([](auto& d) { d.ShowTutorial(); })},
        {"Threat Variation Hint", Shown<frame::fitwarn>([](auto& d) { d.ShowTutorial(); })},
        // The editor's and the library's dialogs.
        {"Text Prompt", Shown<editor::frename>([](auto& d) {
             d.Let_FormCaption("Book Title");
             d.Let_PromptText("Enter a title for this new book.");
             d.Let_RenameText("Openings");
             // Called for its effect, with the result dropped: there is no separate Show, so the
             // caption, prompt and text must be set before this line.
             d.Get_RenameText();
         })},
        {"Select Output Path", Shown<editor::fGetPath>([](auto& d) { d.GetPath(); })},
        {"Select Files", Shown<editor::fselfiles>()},
        {"Save As PGN", Shown<editor::fSaveAs>([](auto& d) { d.SaveAs(2); })},
        {"Save As Book", Shown<editor::fSaveAs>([](auto& d) { d.SaveAs(4); })},
        {"Extract Game Files",
         Shown<editor::fextract>([&](auto& d) { d.ExtractFiles(list, games, 1, 1); })},
        {"Game Options", From<editor::fMain>([](auto& m) {
             // The mode is switched before the menu is chosen. The window to look at is not the
             // main window made here but the one the menu opens, which is why the entry gives the
             // form name fOptions.
             m.Let_WindowMode(editor::wmGame);
             ui::test::ChooseMenu(m.mnuOG);
         }),
         Kind::Form, "fOptions"},
        {"PGN Tags", From<editor::fMain>([](auto& m) {
             // Here the window is opened through the game in the editor's control instead of a
             // menu, and is again found by its form name.
             m.Let_WindowMode(editor::wmGame);
             m.kPgn.Get_Game()->ShowPGNTags(true);
         }),
         Kind::Form, "fedittags"},
        {"Book Columns", Shown<library::ccolumnchooser>([](auto& d) { d.EditColumns(); },
                                                        library::BookColumns(), false)},
        {"Database Columns", Shown<library::ccolumnchooser>([](auto& d) { d.EditColumns(); },
                                                            library::DatabaseColumns(), false)},
        {"Book Information", [&] { LookAtBookInformation(book); }, Kind::Itself},
        {"Edit Book Information", [&] { book.Get_Book()->Edit(); }},
        {"Edit File Information", [&] { book.Get_File()->Edit(); }},
        {"Edit Publisher Information", [&] { book.Get_Publisher()->Edit(); }},
        {"Diagram Options",
         From<diagram::fDiagram>([](auto& d) { ui::test::ChooseMenu(*d.mnuO); },
                                 diagram::Variant::BoardPosition),
         Kind::Form, "fDiagOpts"},
        {"New Column", Shown<library::fnewcol>([](auto& d) { d.Get_NewTagName(); })},
        // The scan utility's and the check program's windows.
        {"Scan Options", Shown<gamesieve::foptions>([](auto& d) { d.ShowOptionsWindow(); })},
        {"Man Count Filter", Shown<gamesieve::ffilter>([](auto& d) { d.ShowDialog(); })},
        {"Validate", Shown<validate::fMain>()},
        // Message boxes: each program's title, a long text, the button sets.
        {"Box Editor",
         Message("Save the changes?", kernel::vbYesNoCancel + kernel::vbQuestion,
                 "Orvanta Game and Book Editor"),
         Kind::MessageBox},
        {"Box Drills",
         Message("Clear all scores?", kernel::vbYesNo + kernel::vbExclamation, "Vistrel Drills"),
         Kind::MessageBox},
        {"Box Long Text", Message(longText, kernel::vbOKOnly + kernel::vbCritical, "Startup Error"),
         Kind::MessageBox},
    };
    // The main windows, their first-use warnings switched off.
    gamesieve::fPgn pgn;
    // The board, with pgn and filter, is passed to the Scan entry. As locals of the test they
    // outlive the check of mainWindows. The Diagram entry makes a window of its own and does not
    // use this one.
    diagram::fDiagram board(diagram::Variant::BoardPosition);
    gamesieve::ffilter filter;
    // Kept apart from views because these windows are checked under other settings. Each entry is
    // marked Kind::Itself, as its opener does the looking, the way LookAtAGame is called here.
    const std::vector<View> mainWindows = {
        {"Editor", MainWindow<editor::fMain>("Editor", {0, 1, 2, 3, 4}), Kind::Itself},
        {"Editor Game", [&] { LookAtAGame<editor::fMain>("Editor Game", dir); }, Kind::Itself},
        {"Diagram", MainWindow<diagram::fDiagram>("Diagram", {}), Kind::Itself},
        {"Scan", MainWindow<gamesieve::fMain>("Scan", {}, pgn, board, filter), Kind::Itself},
        {"Annotation Trimmer", MainWindow<annotrim::fMain>("Annotation Trimmer", {}), Kind::Itself},
    };
    // The dialogs go first, while SaveWarning=False is not yet in the settings: one of them is the
    // save warning itself, opened through OKToSave.
    CheckEvery(views);
    Settings("[Options]\r\nSaveWarning=False\r\n");
    CheckEvery(mainWindows);
}

// The modal dialogs offer no minimise, and keep the maximise and the sizable border of
// their design.
TEST_F(EveryWindow, ShowsTheModalDialogsWithoutMinimiseInTheFrameOfTheirDesign) {
    // Used by the last entry alone, which captures it by reference, so it has to outlive the check
    // at the end.
    library::covb1 book;
    book.Get_Book()->Let_Title("Openings for the club player");
    library::cgamefile games;
    games.LoadFromBuffer("[Event \"Club\"]\r\n[White \"Anna\"]\r\n\r\n1. e4 *\r\n");
    ui::Form listWindow("fList");
    ui::FlexGrid list(listWindow, "kList");
    list.SetRows(2);
    list.SetTextMatrix(1, 0, "1");
    // The two flags after each opener stand for the maximise button and the sizable border. In
    // this table they agree in every entry: both are false for Extract Game Files and Tutorial New
    // Book, and both true for the rest.
    const std::vector<ModalFrame> dialogs = {
        {{"Database Member Columns",
          Shown<library::ccolumnchooser>([](auto& d) { d.EditColumns(); },
                                         library::DatabaseColumns(), false)},
         true,
         true},
        {{"Game-List Columns", Shown<library::ccolumnchooser>([](auto& d) { d.EditColumns(); },
                                                              library::BookColumns(), false)},
         true,
         true},
        {{"Extract Game Files",
          Shown<editor::fextract>([&](auto& d) { d.ExtractFiles(list, games, 1, 1); })},
         false,
         false},
        {{"Select Output Path", Shown<editor::fGetPath>([](auto& d) { d.GetPath(); })}, true, true},
        {{"Tutorial New Book", Shown<frame::ftutrbook>([](auto& d) { d.ShowTutorial(); })},
         false,
         false},
        {{"Tutorial New Chapter", Shown<frame::ftutrchap>([](auto& d) { d.ShowTutorial(); })},
         true,
         true},
        {{"Tutorial New Database", Shown<frame::ftutrdb>([](auto& d) { d.ShowTutorial(); })},
         true,
         true},
        {{"About the Book",
          [&] {
              // Unlike LookAtBookInformation, this opener sets up no callback: it neither looks at
              // the window nor closes it, and leaves both to the check. FreeObjects still comes
              // after Edit.
              library::frlvprops window;
              window.Edit(book);
              window.FreeObjects();
          }},
         true,
         true},
    };
    CheckEveryModalFrame(dialogs);
}

// Every modal window of these programs with a Help button opens its help readable above it.
TEST_F(EveryWindow, OpensReadableHelpFromEveryWindowWithAHelpButton) {
    // The game and the grid below serve only the Extract Game Files entry, which takes both by
    // reference.
    library::cgamefile games;
    games.LoadFromBuffer("[Event \"Club\"]\r\n[White \"Anna\"]\r\n\r\n1. e4 *\r\n");
    ui::Form listWindow("fList");
    ui::FlexGrid list(listWindow, "kList");
    list.SetRows(2);
    list.SetTextMatrix(1, 0, "1");
    // Entries give a button name only where it differs from the usual one, as Chess Font Test does
    // with kAskButton. About is shown with vbModal here, since this test is about modal windows.
    const std::vector<HelpView> table = {
        {"About", Shown<frame::fabout>([](auto& d) { d.Show(ui::vbModal); })},
        {"Chess Font Test", Shown<frame::ffont>([](auto& d) { d.TestFont(); }), "kAskButton", 3},
        {"Save Warning", Shown<frame::fWarnSave>([](auto& d) { d.OKToSave(); })},
        {"Tutorial New Book", Shown<frame::ftutrbook>([](auto& d) { d.ShowTutorial(); })},
        {"Tutorial New Chapter", Shown<frame::ftutrchap>([](auto& d) { d.ShowTutorial(); })},
        {"Tutorial New Database", Shown<frame::ftutrdb>([](auto& d) { d.ShowTutorial(); })},
        {"Threat Variation Hint", Shown<frame::fitwarn>([](auto& d) { d.ShowTutorial(); })},
        {"Extract Game Files",
         Shown<editor::fextract>([&](auto& d) { d.ExtractFiles(list, games, 1, 1); })},
        {"Game Options", From<editor::fMain>([](auto& m) {
             m.Let_WindowMode(editor::wmGame);
             ui::test::ChooseMenu(m.mnuOG);
         })},
        {"Book Columns", Shown<library::ccolumnchooser>([](auto& d) { d.EditColumns(); },
                                                        library::BookColumns(), false)},
        {"Database Columns", Shown<library::ccolumnchooser>([](auto& d) { d.EditColumns(); },
                                                            library::DatabaseColumns(), false)},
        {"Scan Options", Shown<gamesieve::foptions>([](auto& d) { d.ShowOptionsWindow(); })},
        {"Man Count Filter", Shown<gamesieve::ffilter>([](auto& d) { d.ShowDialog(); })},
    };
    // The openers run during this call, while the grid and the game they refer to still exist. The
    // table must not be kept beyond the test.
    CheckHelpOfEvery(table);
}

} // namespace
} // namespace views
