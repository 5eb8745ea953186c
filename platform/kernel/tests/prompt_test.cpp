/*
 * Answers message boxes, input boxes and file dialogs from queues instead of a screen, and checks
 * what the callers get. A ScopedPrompts puts the script in charge while it lives, so it is
 * declared after the script and ends before it.
 */
#include "kernel/prompt.h"

#include <gtest/gtest.h>

using namespace kernel;

TEST(Prompt, ScriptedAnswersAndRecordsMessages) {
    ScriptedPrompts script;
    ScopedPrompts scope(script);
    SetDefaultTitle("Orvanta");
    // One answer for two boxes: the second finds the queue empty and takes its default button.
    script.MessageAnswers = {vbNo};
    EXPECT_EQ(MsgBox("Save changes?", vbYesNoCancel + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox("Done.", vbInformation, "Own title"), vbOK); // queue empty: default
    ASSERT_EQ(script.Messages.size(), 2u);
    EXPECT_EQ(script.Messages[0].Prompt, "Save changes?");
    EXPECT_EQ(script.Messages[0].Title, "Orvanta");
    // Buttons and icon arrive as one sum; Icon() takes out the icon part alone.
    EXPECT_EQ(script.Messages[0].Icon(), vbQuestion);
    EXPECT_EQ(script.Messages[1].Title, "Own title");
}

TEST(Prompt, DefaultAnswers) {
    struct Case {
        int32_t buttons;
        int32_t answer;
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbYesNo, vbYes},
        {vbYesNo + vbDefaultButton2, vbNo},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbRetryCancel, vbRetry},
    };
    for (const auto& c : cases) {
        MessageRequest r;
        r.Buttons = c.buttons;
        EXPECT_EQ(r.DefaultAnswer(), c.answer);
    }
}

TEST(Prompt, InputAndFileCancel) {
    ScriptedPrompts script;
    ScopedPrompts scope(script);
    // nullopt stands for Cancel, which gives "" and not the offered default "x".
    script.InputAnswers = {std::string("Kasparov"), std::nullopt};
    EXPECT_EQ(InputBox("Name?"), "Kasparov");
    EXPECT_EQ(InputBox("Name?", "", "x"), "");
    FileDialogRequest r;
    EXPECT_FALSE(Prompts().File(r));
    script.FileAnswers = {std::string("/tmp/a.pgn")};
    EXPECT_TRUE(Prompts().File(r));
    EXPECT_EQ(r.FileName, "/tmp/a.pgn");
}
