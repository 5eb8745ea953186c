/*
 * Drives the book, file and publisher edit windows and the About window with simulated input, then
 * checks what the holders, the book and the settings kept. Edit and View return once their window
 * has closed, so a test first queues its window steps with when_editing or when_shown and makes
 * the opening call afterwards. Expectations inside the queued steps see the open window; those
 * after the call see the result. Questions are answered from a list in the fixture, and settings
 * go to an ini file in the test's own folder.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "kernel/prompt.h"
#include "library/covb1.h"
#include "library/tests/windowsbook.h"
#include "library/window/frlvprops.h"
#include "library/window/holderforms.h"
#include "library/window/tests/when_shown.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace library;

namespace {

// Runs f once the window the holder service opened is up.
void when_editing(std::function<void(fholderedit&)> f) {
    // A pass that finds no visible window posts a new one instead of looping, so the window can go
    // on opening between checks. A pass that runs f posts nothing more, so f runs once.
    ui::test::Post([f] {
        // The form comes back as its base type. Tests cast it by reference, so a window of the
        // wrong kind throws std::bad_cast instead of yielding null.
        fholderedit* form = InstallHolderWindows().Open();
        if (form && form->Visible())
            f(*form);
        else
            when_editing(f);
    });
}

// Googletest builds a new fixture for each test, so window positions stored by one test do not
// reach another through the ini file.
class BookWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartApp();
        Globals::AppFolder = dir.Path();
        Globals::IniFile = dir.File("editor.ini");
        Globals::AlwaysOnTop = false;
        InstallHolderWindows();
    }
    TestFolder dir;
    kernel::ScriptedPrompts prompts;
    // Declared after prompts because it is built from it; members are destroyed in reverse order,
    // so the scope ends while prompts still exists.
    kernel::ScopedPrompts scope{prompts};
};

// Typed text reaches the holder through Save alone. Done and Escape ask before dropping unsaved
// text, and the close box drops it without asking.
TEST_F(BookWindows, PublisherEditsAreKeptOnlyWhenSaved) {
    struct Case {
        const char* what;
        std::function<void(fvxx1pubform&)> act;
        // Used up in order, one for each question; questions below is how many must have been
        // asked by the end.
        std::vector<int32_t> answers;
        size_t questions;
        const char* name;
        bool changed;
    } cases[] = {
        {"done at once",
         [](fvxx1pubform& f) { ui::test::Click(f.kDoneButton); },
         {},
         0,
         "Old",
         false},
        {"typed, No, then Yes",
         [](fvxx1pubform& f) {
             // Typing goes after the text already there: "Old" and "X" give "OldX".
             ui::test::Type(f.kPubName, "X");
             ui::test::Click(f.kDoneButton);
             EXPECT_TRUE(f.Visible());
             EXPECT_EQ(f.kPubName.Text(), "OldX");
             // The No given to Done left the window open with its text. Escape asks again and
             // takes the Yes, which makes two questions.
             ui::test::PressKey(f.kPubName, ui::vbKeyEscape);
         },
         {kernel::vbNo, kernel::vbYes},
         2,
         "Old",
         false},
        {"typed, saved, done",
         [](fvxx1pubform& f) {
             // The box now holds "Old" and two spaces, yet the holder ends with "Old": outer
             // spaces are dropped on saving. Changed is still expected to be true.
             ui::test::Type(f.kPubName, "  ");
             ui::test::Type(f.kPubAddress[3], " third ");
             ui::test::PressKey(f.kPubName, ui::vbKeyReturn); // Save
             EXPECT_FALSE(f.kSaveButton.Enabled());
             ui::test::Click(f.kDoneButton);
         },
         {},
         0,
         "Old",
         true},
        {"saved, typed more, Yes",
         [](fvxx1pubform& f) {
             // The save keeps "OldNew". Typing "Lost" after it makes the text unsaved again, and
             // Yes drops just that later part.
             ui::test::Type(f.kPubName, "New");
             ui::test::Click(f.kSaveButton);
             ui::test::Type(f.kPubName, "Lost");
             ui::test::Click(f.kDoneButton);
         },
         {kernel::vbYes},
         1,
         "OldNew",
         true},
        {"typed, close box",
         [](fvxx1pubform& f) {
             ui::test::Type(f.kPubName, "Lost");
             ui::test::CloseWindow(f);
         },
         {},
         0,
         "Old",
         false},
    };
    for (const Case& c : cases) {
        prompts.Messages.clear();
        // prompts is shared by all turns of the loop, so messages and answers are both reset; an
        // answer left from one case would otherwise go to the next.
        prompts.MessageAnswers.assign(c.answers.begin(), c.answers.end());
        fvxx1pub holder;
        // Setting the name from code must not count as a change: the first case expects Changed to
        // be false after it.
        holder.Let_PubName("Old");
        // The steps borrow c by reference. That holds because they run inside the Edit call below,
        // before this turn of the loop ends.
        when_editing([&](fholderedit& f) {
            auto& form = dynamic_cast<fvxx1pubform&>(f);
            EXPECT_EQ(form.Caption(), "Edit RLV Publisher Information");
            EXPECT_FALSE(form.kSaveButton.Enabled());
            EXPECT_EQ(form.kPubName.Text(), "Old");
            c.act(form);
        });
        holder.Edit();
        EXPECT_EQ(prompts.Messages.size(), c.questions) << c.what;
        EXPECT_EQ(holder.Get_PubName(), c.name) << c.what;
        EXPECT_EQ(holder.Get_Changed(), c.changed) << c.what;
        if (!prompts.Messages.empty()) {
            EXPECT_EQ(prompts.Messages[0].Prompt, UnsavedEditsQuestion());
            EXPECT_EQ(prompts.Messages[0].Title, "Edit RLV Publisher Information");
        }
    }
    // The window opens where it closed.
    EXPECT_NE(BGenUtil::IniRead("WindowStates", "fvxx1pub", ""), "");
}

TEST_F(BookWindows, FileIdsTakeLettersAndDigitsOnly) {
    fvxx1file holder;
    holder.Let_Remarks("r");
    when_editing([&](fholderedit& f) {
        auto& form = dynamic_cast<fvxx1fileform&>(f);
        EXPECT_EQ(form.kBookId1.Text(), "0000");
        form.kBookId1.SetText("");
        // Backspace does nothing in the empty box; x and b are put in capitals; the hyphen, space
        // and dot are refused. X1B9 fills the four places, so the Z is not taken.
        ui::test::Type(form.kBookId1, "\bx-1 .b9Z");
        EXPECT_EQ(form.kBookId1.Text(), "X1B9");
        form.kBookId2.SetText("");
        ui::test::Type(form.kBookId2, "12");
        // Positions are in twips, so five pixels are converted before comparing.
        EXPECT_EQ(form.kDoneButton.Left(), 5 * ui::Screen().TwipsPerPixelX());
        EXPECT_GT(form.kSaveButton.Left(), form.kDoneButton.Left());
        ui::test::Click(form.kSaveButton);
        ui::test::Click(form.kDoneButton);
    });
    holder.Edit();
    EXPECT_TRUE(holder.Get_Changed());
    // The holder keeps "12" as typed, while Get_FileId2 pads it with zeros to four places, "0012".
    EXPECT_EQ(holder.HeldId2(), "12");
    EXPECT_EQ(holder.Get_FileId2(), "0012");
    EXPECT_EQ(holder.Get_FileId1(), "X1B9");
    EXPECT_EQ(holder.Get_Remarks(), "r");
}

TEST_F(BookWindows, CopyrightSignGoesAtTheCaret) {
    // The sign is written in the encoding of the text it joins: UTF-8 unless the text is
    // Windows-1252; the caret counts characters, not bytes.
    struct Case {
        std::string copyright;
        // In the second row caret 7 stands after the accented letter, which is byte 8 because that
        // letter takes two bytes. In the third row the letter is the single byte E9, so character
        // and byte positions agree, and the sign is the single byte A9.
        int32_t caret;
        std::string written;
    } cases[] = {
        {"2026 Us", 5, "2026 \xC2\xA9Us"},
        {"2026 R\xC3\xA9ti", 7, "2026 R\xC3\xA9\xC2\xA9ti"},
        {"2026 R\xE9ti", 7, "2026 R\xE9\xA9ti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copyright);
        fvxx1book holder;
        holder.Let_Title("The title");
        holder.Let_Copyright(c.copyright);
        when_editing([&](fholderedit& f) {
            auto& form = dynamic_cast<fvxx1bookform&>(f);
            EXPECT_EQ(form.kBookTitle.Caption(), "The title");
            EXPECT_EQ(form.kCircleCButton.Caption(), "Insert \xa9");
            form.kCopyright.SetSelStart(c.caret);
            // Two characters are selected, such as "Us" in the first row, and must survive: the
            // sign goes in front of the selection and does not replace it.
            form.kCopyright.SetSelLength(2);
            ui::test::Click(form.kCircleCButton);
            EXPECT_EQ(form.kCopyright.Text(), c.written);
            // One character further, even where the sign added two bytes.
            EXPECT_EQ(form.kCopyright.SelStart(), c.caret + 1);
            EXPECT_TRUE(form.kSaveButton.Enabled());
            ui::test::Click(form.kSaveButton);
            ui::test::Click(form.kDoneButton);
        });
        holder.Edit();
        EXPECT_EQ(holder.Get_Copyright(), c.written);
        EXPECT_TRUE(holder.Get_Changed());
    }
}

// A save is refused when the text has a character the book's encoding lacks. The window then stays
// open with the text and its Save button enabled, and the holder keeps what it had.
TEST_F(BookWindows, SaveRefusesATextTheBooksEncodingCannotHold) {
    // The holders live through all four cases, so a case starts with the text kept by an earlier
    // one; that is why the held text is read again before each edit.
    fvxx1book book;
    fvxx1file file;
    fvxx1pub pub;
    // Each window: the box typed into, the holder's Edit and the text the holder keeps.
    struct Window {
        const char* name;
        // These function objects hide the differing form and holder types, so one loop can run the
        // same steps on all three windows. The box must be returned by reference, since the steps
        // type into it.
        std::function<ui::TextBox&(fholderedit&)> box;
        std::function<void()> edit;
        std::function<std::string()> held;
    } windows[] = {
        {"book",
         [](fholderedit& f) -> ui::TextBox& { return dynamic_cast<fvxx1bookform&>(f).kAuthors; },
         [&] { book.Edit(); }, [&] { return book.Get_Authors(); }},
        {"file",
         [](fholderedit& f) -> ui::TextBox& { return dynamic_cast<fvxx1fileform&>(f).kRemarks; },
         [&] { file.Edit(); }, [&] { return file.Get_Remarks(); }},
        {"publisher",
         [](fholderedit& f) -> ui::TextBox& { return dynamic_cast<fvxx1pubform&>(f).kPubName; },
         [&] { pub.Edit(); }, [&] { return pub.Get_PubName(); }},
    };
    struct Case {
        kernel::Encoding book;
        const char* typed; // as from the keyboard: UTF-8
        bool taken;
    } cases[] = {
        {kernel::Encoding::Ansi, "Ljubojevi\xC4\x87", false},
        {kernel::Encoding::Utf8, "Ljubojevi\xC4\x87", true},
        {kernel::Encoding::Ansi, "Smith", true},
        {kernel::Encoding::Utf8, "Smith", true},
    };
    for (const Window& w : windows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " " + c.typed);
            // Set before the window opens below, as the book's encoding decides whether Save takes
            // the text.
            InstallHolderWindows().Let_Encoding(c.book);
            prompts.Messages.clear();
            prompts.MessageAnswers = {kernel::vbYes}; // Done drops a refused edit
            const std::string before = w.held();
            // Both start false, so if the window steps did not run, the check on stayed would
            // fail.
            bool stayed = false, saveable = false;
            std::string kept;
            when_editing([&](fholderedit& f) {
                ui::TextBox& box = w.box(f);
                box.SetText("");
                ui::test::Type(box, c.typed);
                ui::test::Click(f.kSaveButton);
                // Read between Save and Done: the refusal must leave the window open, and Done
                // then closes it in either case.
                stayed = f.Visible();
                saveable = f.kSaveButton.Enabled();
                kept = box.Text();
                ui::test::Click(f.kDoneButton);
            });
            w.edit();
            EXPECT_TRUE(stayed);
            EXPECT_EQ(kept, c.typed);
            // A refused text is still unsaved, so Save stays enabled; a text that was taken leaves
            // it disabled.
            EXPECT_EQ(saveable, !c.taken);
            if (c.taken) {
                EXPECT_EQ(w.held(), c.typed);
                EXPECT_TRUE(prompts.Messages.empty());
                continue;
            }
            EXPECT_EQ(w.held(), before);
            // An ASSERT, because the lines below index both messages.
            ASSERT_EQ(prompts.Messages.size(), 2u); // the refusal, then Done's question
            const std::string& said = prompts.Messages[0].Prompt;
            // The message must quote the one character that does not fit, as well as name the
            // encoding.
            EXPECT_NE(said.find("\"\xC4\x87\""), std::string::npos) << said;
            EXPECT_NE(said.find("Windows-1252"), std::string::npos) << said;
            EXPECT_EQ(prompts.Messages[1].Prompt, UnsavedEditsQuestion());
        }
    }
    // The encoding was set on the service and not in the fixture, so it is put back for the tests
    // that follow in the same process.
    InstallHolderWindows().Let_Encoding(kernel::Encoding::Utf8);
}

// Adds a new book whose details are set on its holder objects. The book's own fields are separate:
// they get the details when the About window copies them, which the tests check through
// Get_FileRemarks and Get_Copyright.
class AboutTheBook : public BookWindows {
protected:
    void SetUp() override {
        // The base comes first, so the application and the ini path are set before NewBook runs.
        BookWindows::SetUp();
        book.NewBook();
        book.Get_Book()->Let_Title("Openings");
        book.Get_Book()->Let_Authors("Anna");
        book.Get_File()->Let_FileId1("ab");
        book.Get_File()->Let_Remarks("remarks");
        book.Get_Publisher()->Let_PubName("Press");
    }
    covb1 book;
};

// View is for looking: the edit button is hidden, the menus switch between panels, and nothing is
// marked changed or copied to the book.
TEST_F(AboutTheBook, ViewShowsThePanelsWithoutEditing) {
    frlvprops window;
    when_shown(window, [&] {
        EXPECT_EQ(window.Caption(), "About 'Openings'");
        EXPECT_TRUE(window.kBookFrame.Visible());
        EXPECT_FALSE(window.kFileFrame.Visible());
        EXPECT_FALSE(window.kBookEditButton.Visible());
        EXPECT_EQ(window.kAuthors.Caption(), "Anna");
        ui::test::ChooseMenu(window.mnuF);
        EXPECT_TRUE(window.kFileFrame.Visible());
        EXPECT_FALSE(window.kBookFrame.Visible());
        // "ab" is shown in capitals and padded to four places; the second half was not set and
        // shows as zeros.
        EXPECT_EQ(window.kFileId.Caption(), "00AB-0000");
        ui::test::ChooseMenu(window.mnuP);
        EXPECT_EQ(window.kPubName.Caption(), "Press");
        ui::test::Click(window.kPubDoneButton);
    });
    window.View(book);
    EXPECT_FALSE(window.Get_Changed());
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(book.Get_FileRemarks(), ""); // View copies nothing
    window.FreeObjects();
    EXPECT_NE(BGenUtil::IniRead("WindowStates", "frlvprops", ""), "");
}

TEST_F(AboutTheBook, EditRunsTheHoldersWindows) {
    frlvprops window;
    // One answer is enough: the publisher's edit is saved before Done and raises no question,
    // while the author's edit is dropped.
    prompts.MessageAnswers = {kernel::vbYes};
    when_shown(window, [&] {
        EXPECT_TRUE(window.kPubEditButton.Visible());
        ui::test::ChooseMenu(window.mnuP);
        // Queued before the click on the edit button, since that click returns after the publisher
        // window has closed. The label can therefore be checked straight after it.
        when_editing([&](fholderedit& f) {
            auto& form = dynamic_cast<fvxx1pubform&>(f);
            form.kPubPhone.SetText("  555 ");
            ui::test::Click(form.kSaveButton);
            ui::test::Click(form.kDoneButton);
        });
        ui::test::Click(window.kPubEditButton);
        EXPECT_EQ(window.kPubPhone.Caption(), "555");
        ui::test::ChooseMenu(window.mnuB);
        when_editing([&](fholderedit& f) {
            auto& form = dynamic_cast<fvxx1bookform&>(f);
            // The box now reads "Anna and Boris", but without a Save the holder and the label stay
            // at "Anna".
            ui::test::Type(form.kAuthors, " and Boris");
            ui::test::Click(form.kDoneButton); // Yes: dropped
        });
        ui::test::Click(window.kBookEditButton);
        EXPECT_EQ(window.kAuthors.Caption(), "Anna");
        ui::test::CloseWindow(window);
    });
    window.Edit(book);
    EXPECT_TRUE(window.Get_Changed());
    EXPECT_EQ(book.Get_Publisher()->Get_Phone(), "555");
    EXPECT_EQ(book.Get_Book()->Get_Authors(), "Anna");
    // No one opened the file window, yet its remarks have reached the book: Edit copies the
    // holders' details, where View left this field empty.
    EXPECT_EQ(book.Get_FileRemarks(), "remarks");
    // Changed on the holder after Edit returned, so Save has to copy again; the text arrives
    // without its outer spaces.
    book.Get_Book()->Let_Copyright(" edited ");
    window.Save();
    EXPECT_EQ(book.Get_Copyright(), "edited");
    window.FreeObjects();
    // FreeObjects clears the window's pointer, while the caller's book keeps its own objects.
    EXPECT_EQ(window.Get_Book(), nullptr);
    EXPECT_NE(book.Get_Book(), nullptr);
}

// A new book not yet saved: its information bears the title it was given.
TEST_F(AboutTheBook, ANewBooksTitleIsShownBeforeItIsSaved) {
    covb1 fresh;
    fresh.NewBook();
    EXPECT_EQ(fresh.Get_Book()->Get_Title(), "[New Book]");
    // The title must reach the book holder without a save, and lose its outer spaces on the way to
    // both windows.
    fresh.Let_BookTitle(" Lessons ");
    frlvprops window;
    std::string caption, shown;
    when_shown(window, [&] {
        caption = window.Caption();
        when_editing([&](fholderedit& f) {
            shown = dynamic_cast<fvxx1bookform&>(f).kBookTitle.Caption();
            ui::test::Click(dynamic_cast<fvxx1bookform&>(f).kDoneButton);
        });
        ui::test::Click(window.kBookEditButton);
        ui::test::Click(window.kBookDoneButton);
    });
    window.Edit(fresh);
    window.FreeObjects();
    EXPECT_EQ(caption, "About 'Lessons'");
    EXPECT_EQ(shown, "Lessons");
}

// The test sets no encoding itself: the About window has to pass on that of the book it was given,
// so the same name is saved for one book and refused for the other.
TEST_F(AboutTheBook, TheHoldersWindowsTakeTheBooksEncoding) {
    const std::string windows = dir.File("windows.ovb");
    // The lone byte E9 is not valid UTF-8, which makes this a Windows-1252 book.
    library::testing::WriteWindowsBook(windows, "R\xE9ti",
                                       "[Event \"Caf\xE9\"]\r\n\r\n1. e4 *\r\n");
    covb1 windowsBook;
    ASSERT_EQ(windowsBook.LoadBook(windows), 0);
    struct Case {
        const char* what;
        covb1& book;
        bool refused;
    } cases[] = {{"UTF-8 book", book, false}, {"Windows-1252 book", windowsBook, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.Messages.clear();
        prompts.MessageAnswers = {kernel::vbYes};
        frlvprops window;
        when_shown(window, [&] {
            ui::test::ChooseMenu(window.mnuP);
            when_editing([&](fholderedit& f) {
                auto& form = dynamic_cast<fvxx1pubform&>(f);
                form.kPubName.SetText("");
                ui::test::Type(form.kPubName, "Ljubojevi\xC4\x87");
                ui::test::Click(form.kSaveButton);
                ui::test::Click(form.kDoneButton);
            });
            ui::test::Click(window.kPubEditButton);
            ui::test::CloseWindow(window);
        });
        window.Edit(c.book);
        // Two messages are the refusal and then Done's question; a name that was taken raises
        // none.
        EXPECT_EQ(prompts.Messages.size(), c.refused ? 2u : 0u);
        EXPECT_EQ(window.Get_Changed(), !c.refused);
        window.FreeObjects();
    }
}

TEST_F(AboutTheBook, AReadOnlyBookIsOnlyShown) {
    TestFolder books;
    ASSERT_EQ(book.SaveBook(books.File("ro.ovb")), 0);
    // Done after SaveBook, which has to write the file, and before LoadBook, so the book is loaded
    // from a file without write permission.
    chmod(books.File("ro.ovb").c_str(), 0444);
    covb1 readOnly;
    ASSERT_EQ(readOnly.LoadBook(books.File("ro.ovb")), 0);
    frlvprops window;
    when_shown(window, [&] {
        EXPECT_FALSE(window.kBookEditButton.Visible());
        EXPECT_FALSE(window.kPubEditButton.Visible());
        ui::test::Click(window.kBookDoneButton);
    });
    // Edit on such a book acts like View: the edit buttons are hidden and nothing is changed.
    window.Edit(readOnly);
    EXPECT_FALSE(window.Get_Changed());
}

// The window keeps the size and the state the user left it in, and opens in them again; a
// state stored minimised opens normal, so the modal window is never out of sight.
TEST_F(AboutTheBook, KeepsItsSizeAndState) {
    {
        // Each block makes a new window, so a size or state can carry over through the stored
        // settings and not through the object.
        frlvprops window;
        when_shown(window, [&] {
            window.Move(window.Left(), window.Top(), 9900, 6600);
            ui::test::Click(window.kBookDoneButton);
        });
        window.View(book);
        window.FreeObjects();
    }
    {
        frlvprops window;
        float width = 0, height = 0;
        when_shown(window, [&] {
            // Read before maximising, which would replace the size brought back from the first
            // block.
            width = window.Width(), height = window.Height();
            window.SetWindowState(ui::vbMaximized);
            ui::test::Click(window.kBookDoneButton);
        });
        window.View(book);
        window.FreeObjects();
        EXPECT_EQ(width, 9900);
        EXPECT_EQ(height, 6600);
    }
    // The state the window opens in, closed again at once.
    auto opened_state = [&] {
        frlvprops window;
        // Not a window state, so steps that did not run cannot pass for one.
        int16_t state = -1;
        when_shown(window, [&] {
            state = window.WindowState();
            ui::test::Click(window.kBookDoneButton);
        });
        window.View(book);
        window.FreeObjects();
        return state;
    };
    // The lambda closes the window still maximised, so the entry read next is from a maximised
    // window.
    EXPECT_EQ(opened_state(), ui::vbMaximized);
    const std::string stored = BGenUtil::IniRead("WindowStates", "frlvprops", "");
    // The entry starts with the state, followed by a comma. Just that first part is replaced;
    // everything from the comma on is kept.
    BGenUtil::IniWrite("WindowStates", "frlvprops",
                       std::to_string(ui::vbMinimized) + stored.substr(stored.find(',')));
    EXPECT_EQ(opened_state(), ui::vbNormal) << stored;
}

TEST_F(AboutTheBook, Picture) {
    frlvprops window;
    when_shown(window, [&] {
        // Lets pending events, such as painting, run before the picture is taken.
        ui::DoEvents();
        std::string path = dir.File("about.png");
        // With the variable set, the picture goes beside that folder; otherwise it goes to the
        // test's own folder.
        if (const char* bin = std::getenv("ORVANTA_BIN"))
            path = std::string(bin) + "/../about_this_book.png";
        EXPECT_TRUE(ui::test::SavePng(window, path));
        ui::test::Click(window.kBookDoneButton);
    });
    window.Edit(book);
}

} // namespace
