#include "ui/screenprompts.h"

#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/testing.h"
#include "ui/ui_private.h"

#include "dialogs/commondialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using namespace ui;
using namespace kernel;

namespace {

void app() {
    ui::StartApp();
}

// Runs f on the modal dialog of class D once it is shown; the modal window up when asked (a
// dialog that opens another) is waited past. A modal window of another kind in its place is
// closed and fails the test by its class and title, so that nothing is left waiting on it.
template <class D> void whenShown(std::function<void(D*)> f) {
    auto* timer = new QTimer;
    QPointer<QWidget> past = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, [timer, past, f] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == past) return;
        timer->stop();
        timer->deleteLater();
        if (auto* d = qobject_cast<D*>(w)) return f(d);
        ADD_FAILURE() << "Expected a " << D::staticMetaObject.className() << ", found a "
                      << w->metaObject()->className() << " \"" << w->windowTitle().toStdString()
                      << "\"";
        if (auto* other = qobject_cast<QDialog*>(w))
            other->done(QDialog::Rejected);
        else
            w->hide();
    });
    timer->start(10);
}

// The name typed into a file dialog's name box, as a user types it (selectFile leaves the
// box alone while it has the focus).
void typeName(QFileDialog* fd, const std::string& name) {
    auto* box = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromStdString(name));
}

QAbstractButton* buttonWithText(QMessageBox* box, const QString& text) {
    for (auto* b : box->buttons())
        if (b->text() == text) return b;
    return nullptr;
}

} // namespace

TEST(MessageBoxLayout, FromTheRequestStyle) {
    struct Case {
        int32_t buttons;
        std::vector<int32_t> answers;
        int32_t def, esc, icon;
        bool help;
    };
    const Case cases[] = {
        {vbOKOnly, {vbOK}, vbOK, vbOK, 0, false},
        {vbOKCancel + vbQuestion, {vbOK, vbCancel}, vbOK, vbCancel, vbQuestion, false},
        {vbYesNo + vbExclamation, {vbYes, vbNo}, vbYes, vbNo, vbExclamation, false},
        {vbYesNo + vbExclamation + vbDefaultButton2,
         {vbYes, vbNo},
         vbNo,
         vbNo,
         vbExclamation,
         false},
        {vbYesNoCancel + vbCritical + vbDefaultButton3,
         {vbYes, vbNo, vbCancel},
         vbCancel,
         vbCancel,
         vbCritical,
         false},
        {vbAbortRetryIgnore + vbDefaultButton2, {vbAbort, vbRetry, vbIgnore}, vbRetry, 0, 0, false},
        {vbRetryCancel + vbInformation + vbMsgBoxHelpButton,
         {vbRetry, vbCancel},
         vbRetry,
         vbCancel,
         vbInformation,
         true},
    };
    for (const auto& c : cases) {
        MessageRequest r{"x", c.buttons, "T", "", 0};
        MessageBoxLayout l = LayoutOf(r);
        EXPECT_EQ(l.Answers, c.answers) << c.buttons;
        EXPECT_EQ(l.DefaultAnswer, c.def) << c.buttons;
        EXPECT_EQ(l.EscapeAnswer, c.esc) << c.buttons;
        EXPECT_EQ(l.Icon, c.icon) << c.buttons;
        EXPECT_EQ(l.HelpButton, c.help) << c.buttons;
    }
    // Either encoding shows as written, also side by side in one message.
    struct Text {
        std::string prompt, title, shownText, shownTitle;
    } texts[] = {
        {"Line one\r\nLine two \x99", "Caf\xE9", "Line one\nLine two \u2122", "Caf\u00e9"},
        {"Game R\xC3\xA9ti - Ljubojevi\xC4\x87", "Caf\xC3\xA9 Open",
         "Game R\u00e9ti - Ljubojevi\u0107", "Caf\u00e9 Open"},
        {"Orvanta\x99: R\xC3\xA9ti", "T", "Orvanta\u2122: R\u00e9ti", "T"},
        // A binary file's control characters are quoted as \xNN, its line breaks and tabs
        // kept; a C1 control of either encoding too.
        {std::string("File \"a\x01\x1f\x7f\tb\" holds \0x", 22) + "\r\nnext \x81 \xC2\x85", "T\x02",
         "File \"a\\x01\\x1F\\x7F\tb\" holds \\x00x\nnext \\x81 \\x85", "T\\x02"},
    };
    for (const Text& t : texts) {
        MessageRequest r{t.prompt, vbOKOnly, t.title, "", 0};
        EXPECT_EQ(LayoutOf(r).Text, t.shownText);
        EXPECT_EQ(LayoutOf(r).Title, t.shownTitle);
    }
}

TEST(FileDialogText, FiltersAndDefaultExtension) {
    EXPECT_EQ(NameFilters("PGN files|*.pgn|All files|*.*"),
              (std::vector<std::string>{"PGN files (*.pgn)", "All files (*.*)"}));
    // A description that shows its patterns keeps them once, blank-separated for Qt.
    EXPECT_EQ(NameFilters("Game files (*.pgn)|*.pgn|All Files (*.*)|*.*"),
              (std::vector<std::string>{"Game files (*.pgn)", "All Files (*.*)"}));
    EXPECT_EQ(NameFilters("Game Files (*.pgn;*.ovb)|*.pgn;*.ovb"),
              (std::vector<std::string>{"Game Files (*.pgn *.ovb)"}));
    EXPECT_EQ(NameFilters("Chess (classic)|*.pgn"),
              (std::vector<std::string>{"Chess (classic) (*.pgn)"}));
    EXPECT_EQ(NameFilters("Must be BMP, GIF, JPG or PNG|*.bmp;*.gif;*.jpg;*.png"),
              (std::vector<std::string>{"Must be BMP, GIF, JPG or PNG (*.bmp *.gif *.jpg *.png)"}));
    EXPECT_EQ(NameFilters("Books"), (std::vector<std::string>{"Books (*)"}));
    EXPECT_TRUE(NameFilters("").empty());
    EXPECT_EQ(WithDefaultExt("/a/game", "pgn"), "/a/game.pgn");
    EXPECT_EQ(WithDefaultExt("/a/game", ".pgn"), "/a/game.pgn");
    EXPECT_EQ(WithDefaultExt("/a.b/game.txt", "pgn"), "/a.b/game.txt");
    EXPECT_EQ(WithDefaultExt("/a/game", ""), "/a/game");
}

TEST(ScreenPrompts, MessageBoxShowsTheRequestAndAnswersTheClickedButton) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    QString text, title;
    QMessageBox::Icon icon{};
    QString defaultText;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = int(box->buttons().size());
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        format = box->textFormat();
        buttonWithText(box, "&Yes")->click();
    });
    int32_t answer =
        MsgBox("Are you sure?", vbYesNoCancel + vbQuestion + vbDefaultButton2, "Game Editor");
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(text, "Are you sure?");
    EXPECT_EQ(title, "Game Editor");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, 3);
    EXPECT_EQ(defaultText, "&No");
}

TEST(ScreenPrompts, HelpButtonLeavesTheBoxOpen) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    bool stillOpen = false;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        // The help file is missing: its message is another box, answered with Enter.
        whenShown<QMessageBox>([&, box](QMessageBox* inner) {
            inner->defaultButton()->click();
            stillOpen = box->isVisible();
            buttonWithText(box, "OK")->click();
        });
        buttonWithText(box, "Help")->click();
    });
    EXPECT_EQ(MsgBox("Saving failed.", vbOKOnly + vbMsgBoxHelpButton, "Game Editor",
                     "/nonexistent/editor.hlp", 21200),
              vbOK);
    EXPECT_TRUE(stillOpen);
}

TEST(ScreenPrompts, InputBoxGivesTheTextOrEmptyOnCancel) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    whenShown<QInputDialog>([](QInputDialog* dlg) {
        EXPECT_EQ(dlg->textValue(), "Chapter 1");
        dlg->setTextValue("Openings");
        dlg->accept();
    });
    EXPECT_EQ(InputBox("New chapter title:", "Book", "Chapter 1"), "Openings");
    whenShown<QInputDialog>([](QInputDialog* dlg) { dlg->reject(); });
    EXPECT_EQ(InputBox("New chapter title:", "Book", "Chapter 1"), "");
}

TEST(ScreenPrompts, ColourDialogShowsTheControlsTitleAndCancelChangesNothing) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    ui::CommonDialog dlg("kDlg");
    dlg.SetDialogTitle("Highlight colour");
    dlg.SetColor(128);
    dlg.SetCancelError(true);
    QString title;
    whenShown<QColorDialog>([&](QColorDialog* w) {
        title = w->windowTitle();
        w->reject();
    });
    EXPECT_THROW(dlg.ShowColor(), kernel::RuntimeError);
    EXPECT_EQ(title, "Highlight colour");
    EXPECT_EQ(dlg.Color(), 128);
    // A file dialog accepted on screen gives the chosen name (in a folder of its own, so that
    // no other program's files are listed or stand in the way).
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("prompts_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "game").string();
    whenShown<QFileDialog>([&name](QFileDialog* fd) {
        EXPECT_EQ(fd->windowTitle(), "Save Game");
        typeName(fd, name);
        QMetaObject::invokeMethod(fd, "accept");
    });
    dlg.SetDialogTitle("Save Game");
    dlg.SetInitDir(dir.string());
    dlg.SetDefaultExt("pgn");
    dlg.SetFilter("PGN files|*.pgn");
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName(), name + ".pgn");
    std::filesystem::remove_all(dir);
}

// A pattern given as the file name stands in the name box; Save with it there lists the
// matching files and leaves the dialog open.
TEST(ScreenPrompts, APatternStandsInTheNameBoxAndSaveWithItListsItsFiles) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    ui::CommonDialog dlg("kDlg");
    QString shown, filterAfter;
    bool openAfter = false;
    whenShown<QFileDialog>([&](QFileDialog* fd) {
        auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        shown = name->text();
        QMetaObject::invokeMethod(fd, "accept");
        openAfter = fd->isVisible();
        filterAfter = fd->selectedNameFilter();
        typeName(fd, "/tmp/orvanta_report.rpt");
        QMetaObject::invokeMethod(fd, "accept");
    });
    dlg.SetDialogTitle("Save Report File");
    dlg.SetFileName("*.*");
    dlg.SetInitDir("/tmp");
    dlg.ShowSave();
    EXPECT_EQ(shown, "*.*");
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(filterAfter, "*.*");
    EXPECT_EQ(dlg.FileName(), "/tmp/orvanta_report.rpt");
}

TEST(ScreenPrompts, EscapeAnswersCancelOrNoAndIsIgnoredWithoutEither) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    struct Case {
        int32_t buttons;
        int32_t answer; // after Esc, and a click on the first button when Esc did nothing
    };
    const Case cases[] = {{vbYesNoCancel, vbCancel},
                          {vbOKOnly, vbOK},
                          {vbYesNo, vbNo},
                          {vbAbortRetryIgnore, vbAbort}};
    for (const auto& c : cases) {
        QString first = ButtonCaption(LayoutOf({"", c.buttons, "", "", 0}).Answers.front());
        whenShown<QMessageBox>([first](QMessageBox* w) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &esc);
            QTimer::singleShot(20, w, [w, first] {
                if (w->isVisible()) buttonWithText(w, first)->click();
            });
        });
        EXPECT_EQ(MsgBox("Question", c.buttons, "T"), c.answer) << c.buttons;
    }
}

// The colour dialog opened from a modal form gives that form the focus back as it closes:
// the keys go on to it, not to the program's main window below.
TEST(ScreenPrompts, AClosedColourDialogGivesTheFocusBackToTheModalFormItCameFrom) {
    app();
    ScopedPrompts scope(ScreenPrompts());
    ui::Form main("fMain");
    main.Show();
    ui::Form options("fOptions");
    options.SetBorderStyle(ui::vbFixedDialog);
    options.Move(900, 900, 4000, 3000);
    ui::CommonDialog dlg("kDlg");
    ui::CommandButton kColour{options, "kColour"};
    kColour.Move(120, 120, 1200, 375);
    QWidget* active_after = nullptr;
    ui::Control* focus_after = nullptr;
    bool clicked = false;
    kColour.OnClick = [&] {
        clicked = true;
        whenShown<QColorDialog>([](QColorDialog* w) { w->reject(); });
        dlg.ShowColor();
        // The window manager hands the focus on in its own time; once there it stays.
        QElapsedTimer t;
        t.start();
        while (QApplication::activeWindow() != ui::detail::WidgetOf(options) && t.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        t.restart();
        while (t.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        active_after = QApplication::activeWindow();
        focus_after = options.ActiveControl();
        options.Hide();
    };
    ui::test::Post([&] {
        kColour.SetFocus();
        ui::test::TypedKey(ui::vbKeySpace);
        // A key that went elsewhere fails here, not by leaving the form up for ever.
        if (!clicked) {
            ADD_FAILURE() << "The space key did not reach the focused button";
            options.Hide();
        }
    });
    options.Show(ui::vbModal);
    EXPECT_EQ(active_after, ui::detail::WidgetOf(options));
    EXPECT_EQ(focus_after, &kColour);
    main.Unload();
}
