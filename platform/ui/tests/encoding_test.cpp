// Texts of either encoding on the screen, and what the user enters coming back in the
// encoding of the text it belongs to.
#include "kernel/prompt.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/listbox.h"
#include "ui/testing.h"
#include "ui/textbox.h"
#include "ui/ui_private.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

using namespace ui;

namespace {

// UTF-8 bytes: é is C3 A9, the dash E2 80 93 and ć C4 87.
const std::string kUtf8 = "R\xC3\xA9ti \xE2\x80\x93 Ljubojevi\xC4\x87";
// The same name in Windows-1252: é is E9 and the dash 96. That encoding has no ć, so the name ends
// in a plain c. E9 followed by "t" is not valid UTF-8, so these bytes can't pass for it.
const std::string kAnsi = "R\xE9ti \x96 Ljubojevic";
const QString kUtf8Shown = QString::fromUtf8("Réti – Ljubojević");
const QString kAnsiShown = QString::fromUtf8("Réti – Ljubojevic");

} // namespace

TEST(Encodings, EveryTextShowsAsWritten) {
    struct Case {
        std::string text;
        QString shown;
        // False where the bytes mix encodings, as 99 (™ in Windows-1252) does beside C3 A9 (é in
        // UTF-8).
        bool oneEncoding;
    } cases[] = {
        {kUtf8, kUtf8Shown, true},
        {kAnsi, kAnsiShown, true},
        // the suite's own text beside a document's, in one caption
        {"Orvanta\x99 Caf\xC3\xA9", QString::fromUtf8("Orvanta™ Café"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared before its controls, so it is destroyed after them.
        Form f;
        CommandButton b(f, "btn");
        ListBox l(f, "lst");
        TextBox t(f, "txt");
        f.SetCaption(c.text);
        b.SetCaption(c.text);
        l.AddItem(c.text);
        t.SetText(c.text);
        EXPECT_EQ(detail::WidgetOf(f)->windowTitle(), c.shown);
        EXPECT_EQ(static_cast<QPushButton*>(detail::WidgetOf(b))->text(), c.shown);
        EXPECT_EQ(static_cast<QListWidget*>(detail::WidgetOf(l))->item(0)->text(), c.shown);
        EXPECT_EQ(static_cast<QLineEdit*>(detail::WidgetOf(t))->text(), c.shown);
        // Code reads back the bytes it gave.
        EXPECT_EQ(l.List(0), c.text);
        // The list returns even mixed bytes unchanged; the text box is held to that only for text
        // in a single encoding.
        if (c.oneEncoding) {
            EXPECT_EQ(t.Text(), c.text);
        }
    }
}

TEST(Encodings, TypedTextComesBackInTheTextsEncoding) {
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope(prompts);
    struct Case {
        const char* what;
        std::string before;
        bool ansi;         // the box is told its document is Windows-1252
        std::string typed; // UTF-8, as the keyboard gives it
        std::string after; // Text() afterwards
        // A character the box's encoding lacks is left out and reported in one message; the rest
        // of the typing stays.
        bool refused;
    } cases[] = {
        {"new text", "", false, "Caf\xC3\xA9 \xE2\x99\x94", "Caf\xC3\xA9 \xE2\x99\x94", false},
        {"UTF-8 text", "R\xC3\xA9ti ", false, "Ljubojevi\xC4\x87", "R\xC3\xA9ti Ljubojevi\xC4\x87",
         false},
        {"Windows-1252 text", "R\xE9ti ", false, "Caf\xC3\xA9", "R\xE9ti Caf\xE9", false},
        {"Windows-1252 document", "Reti ", true, "Caf\xC3\xA9", "Reti Caf\xE9", false},
        {"no Windows-1252 form", "R\xE9ti ", false, "Ljubojevi\xC4\x87", "R\xE9ti Ljubojevi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one recorder, so an earlier refusal would otherwise count here.
        prompts.Messages.clear();
        Form f;
        TextBox t(f, "txt");
        f.Show();
        t.SetText(c.before);
        // "Reti " has the same bytes in both encodings, so only this call makes the typed é come
        // back as E9.
        if (c.ansi) t.SetEncoding(kernel::Encoding::Ansi);
        // Puts the caret at the end, counted in characters: "Réti " in UTF-8 is 6 bytes but 5
        // characters.
        t.SetSelStart(int32_t(kernel::CharCount(c.before)));
        test::Type(t, c.typed);
        EXPECT_EQ(t.Text(), c.after);
        // Must stop the test on failure, since Messages[0] is read next.
        ASSERT_EQ(prompts.Messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_NE(prompts.Messages[0].Prompt.find("\"\xC4\x87\""), std::string::npos);
        }
    }
}
