// A window with a chess table for the board display tests: the table's controls with
// their design values, the suite's chess font, and a table bound to them. An error that
// reaches the program's error report fails the test.
#pragma once

#include "boarddisplay/bstatic.h"
#include "boarddisplay/cboard.h"
#include "boarddisplay/ccaptured.h"
#include "boarddisplay/csquare.h"
#include "boarddisplay/ctable.h"
#include "boarddisplay/tablecontrols.h"
#include "common/globals.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "ui/app.h"
#include "ui/font.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <string>

namespace boardtest {

// Registers the suite's chess font once; true when "Chess Cases" can be used.
inline bool ChessCasesAvailable() {
    static bool added = ui::AddFontFile(ORVANTA_FONT_FILE) > 0 || ui::FontExists("Chess Cases");
    return added && ui::FontExists("Chess Cases");
}

// The program-wide values a board needs: the screen's twips per pixel and the chess font
// "Chess Cases" with its man string. False when the font cannot be used.
inline bool UseChessCases() {
    Globals::TwipsPerPixelX = ui::Screen().TwipsPerPixelX();
    Globals::TwipsPerPixelY = ui::Screen().TwipsPerPixelY();
    boarddisplay::BStatic::ChessFontName = "Chess Cases";
    boarddisplay::BStatic::ChessFontString = "kqrbnplwtvmo";
    return ChessCasesAvailable();
}

// An error that reaches the program's error report fails the test.
inline void FailOnErrorReports() {
    frame::cdebug::ShowCrash = [](const frame::CrashReport& r) {
        ADD_FAILURE() << r.ErrModule << "." << r.Routine << ": " << r.ErrorNumber << " "
                      << r.ErrorText;
    };
}

// The board image (a1 first) of a FEN position's placement field.
inline std::string ImageOfFen(const std::string& fen) {
    std::string image(64, ' ');
    int rank = 7, file = 0;
    for (char c : fen) {
        if (c == ' ') break;
        if (c == '/') {
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else {
            image[rank * 8 + file++] = c;
        }
    }
    return image;
}

class TableForm : public ui::Form {
public:
    TableForm() : Form("fTest"), controls(*this) {}
    boarddisplay::TableControls controls;
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartApp();
        ASSERT_TRUE(UseChessCases());
        FailOnErrorReports();
        form.Move(0, 0, 9000, 7500);
        form.Show();
        table.Initialize(form.controls);
        ui::DoEvents();
    }
    void TearDown() override { frame::cdebug::ShowCrash = nullptr; }

    boarddisplay::cboard& board() { return *table.Board(); }
    boarddisplay::ccaptured& captured() { return *table.Captured(); }
    ui::Label& square_label(int i) { return form.controls.kSquareLabel[int16_t(i)]; }
    ui::Label& captured_label(int n) { return form.controls.kCapturedLabel[int16_t(n)]; }

    TableForm form;
    boarddisplay::ctable table;
};

} // namespace boardtest
