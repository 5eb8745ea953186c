// Every window of the editor, the scan, diagram, check and annotation programs, the
// program frame and the editor control's dialogs, and message boxes as the programs ask
// them, as a user sees them (suite/tests/views.h).
#include "suite/tests/views.h"

#include "chess/cfen.h"
#include "controls/quillpad/dialogs/faddtag.h"
#include "controls/quillpad/dialogs/feditresult.h"
#include "controls/quillpad/dialogs/fedittag.h"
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
#include "library/window/fnewcol.h"
#include "pgn/cpgntags.h"
#include "programs/annotrim/fmain.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/editor/fmain.h"
#include "programs/gamesieve/ffilter.h"
#include "programs/gamesieve/fmain.h"
#include "programs/gamesieve/foptions.h"
#include "programs/gamesieve/fpgn.h"
#include "programs/validate/fmain.h"

namespace views {
namespace {

TEST_F(EveryWindow, ShowsEveryControlAndTextWhole) {
    chess::cfen fen;
    fen.Let_BoardSetup(1);
    pgn::cpgntags tags;
    const std::string longText =
        "The file could not be read: it is not a game file of this program, or it is damaged. "
        "Choose another file, or repair this one and try again.";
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
             d.Let_AppName("Orvanta Game and Book Editor");
             d.Show();
         })},
        {"About", Shown<frame::fabout>()},
        {"Chess Font Test", Shown<frame::ffont>()},
        {"Save Warning", Shown<frame::fWarnSave>([](auto& d) { d.OKToSave(); })},
        {"Crash Box", Shown<frame::fcrashbox>([](auto& d) {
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
             d.Get_RenameText();
         })},
        {"Select Output Path", Shown<editor::fGetPath>([](auto& d) { d.GetPath(); })},
        {"Select Files", Shown<editor::fselfiles>()},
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
    diagram::fDiagram board(diagram::Variant::BoardPosition);
    gamesieve::ffilter filter;
    const std::vector<View> mainWindows = {
        {"Editor", MainWindow<editor::fMain>("Editor", {0, 1, 2, 3, 4}), Kind::Itself},
        {"Diagram", MainWindow<diagram::fDiagram>("Diagram", {}), Kind::Itself},
        {"Scan", MainWindow<gamesieve::fMain>("Scan", {}, pgn, board, filter), Kind::Itself},
        {"Annotation Trimmer", MainWindow<annotrim::fMain>("Annotation Trimmer", {}), Kind::Itself},
    };
    CheckEvery(views);
    Settings("[Options]\r\nSaveWarning=False\r\n");
    CheckEvery(mainWindows);
}

} // namespace
} // namespace views
