// The diagram window under test: a settings folder of its own, the suite's chess font, a
// scripted prompt service, and helpers that act as the user does.
#pragma once

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/tests/boardfixture.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/cchessfont.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "kernel/prompt.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/diagram/window/foptions.h"
#include "ui/app.h"
#include "ui/font.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace diagramtest {

// The opening position from a1 to h8, white in capitals: 16 men, 32 blanks and 16 men make 64.
inline const std::string kStart =
    std::string("RNBQKBNRPPPPPPPP") + std::string(32, ' ') + "pppppppprnbqkbnr";

class DiagramFixture : public ::testing::Test {
protected:
    // The settings path must be in place before a window loads, since loading reads it.
    void SetUp() override {
        ui::StartApp();
        ASSERT_TRUE(boardtest::UseChessCases());
        boardtest::FailOnErrorReports();
        // mkdtemp writes the folder's real name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/diagram_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Globals::AppFolder = folder;
        Globals::IniFile = folder + "/diagram.ini";
        // Follows the box order "KQRBNPkqrbnp": the white king is drawn with "k", and the black
        // king, at index 6, with "l".
        diagram::ChessFontMap().Let_FontString("kqrbnplwtvmo");
    }
    // The window goes first, while its settings folder still exists. The error_code form keeps a
    // failed removal from throwing.
    void TearDown() override {
        window.reset();
        frame::cdebug::ShowCrash = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A second call builds the new window before the old one is destroyed, and references to the
    // old one then dangle. Tests that check saved values call Unload first, so these are written
    // before the new window loads.
    diagram::fDiagram& open(diagram::Variant variant = diagram::Variant::Diagram) {
        window = std::make_unique<diagram::fDiagram>(variant);
        window->Load();
        window->Show();
        ui::DoEvents();
        return *window;
    }

    // A missing key reads as "", which tests use to show that nothing was saved.
    std::string ini(const std::string& section, const std::string& key) {
        return BGenUtil::IniRead(section, key, "");
    }
    void set_ini(const std::string& section, const std::string& key, const std::string& value) {
        BGenUtil::IniWrite(section, key, value);
    }

    boarddisplay::cboard& board() { return window->Board(); }
    ui::Label& square(const std::string& name) {
        return window->kTableControls
            .kSquareLabel[int16_t(boarddisplay::BStatic::ANSquareIndex(name))];
    }
    // Box labels by man letter ("K" ... "p"); "X" is the clear label.
    ui::Label& box(const std::string& man) {
        // "X" is no man letter, so it is handled before the search. For "q" the search gives 7.
        if (man == "X") return window->kBoxClearLabel;
        return window->kBoxLabel[int16_t(std::string("KQRBNPkqrbnp").find(man))];
    }
    void drag(ui::Control& from, ui::Control& to) { ui::test::DragDrop(from, to); }
    void right_click(ui::Control& c, ui::Menu* choice) {
        ui::test::QueuePopupChoice(choice);
        ui::test::ClickAt(c, c.Width() / 2, c.Height() / 2, ui::vbRightButton);
    }

    std::string folder;
    // The order of these members matters, as they are destroyed in reverse: the window goes before
    // the prompts it may use, and scope before the prompts it refers to.
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    std::unique_ptr<diagram::fDiagram> window;
};

} // namespace diagramtest
