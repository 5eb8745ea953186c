// The load progress display: bars on the control's strip and on a host's picture box.
#include "controls/quillpad/dialogs/cprogress.h"

#include "chess/cgame.h"
#include "chess/tests/game_fixture.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "controls/table/ctbl.h"
#include "kernel/runtime_error.h"
#include "ui/picturebox.h"

namespace quillpad {
namespace {

// Draws bars through a cprogress into picture boxes on a shown form and reads pixels back, so a
// bar's length is checked as a fraction of its box. Each test starts with the strip bound; a
// host's box or a game is bound only where a test needs it. The game matters twice: its loading
// state decides whether Hide takes the strip down, and its board decides where SetPosition puts
// it. Errors reported through the tracer collect in abends, which most tests check at their end.
constexpr int32_t kBar = 0x800000; // RGB(0, 0, 128)

class Progress : public testing::DialogTest {
protected:
    // The strip starts hidden, so a test that finds it visible knows that ShowProgress brought it
    // up. White backgrounds keep unpainted points distinct from kBar.
    void SetUp() override {
        DialogTest::SetUp();
        tracer.SetAbendNotify(&abends);
        form.Move(0, 0, 6000, 4000);
        strip.Move(300, 300, 1935, 255);
        strip.SetBorderStyle(0);
        strip.SetBackColor(ui::vbWhite);
        strip.SetVisible(false);
        host.Move(300, 1200, 3000, 450);
        host.SetBorderStyle(0);
        host.SetBackColor(ui::vbWhite);
        form.Show();
        ui::DoEvents();
        progress.Let_OcxProgress(&strip);
    }
    // Whether the bar covers the point (x in twips, in the middle of the height).
    static bool Barred(ui::PictureBox& box, float x) {
        return box.Point(x, box.Height() / 2) == kBar;
    }

    // The order of these members matters: they are destroyed from the last to the first, so
    // progress goes before the boxes and the tracer it was given, and the tracer before the log it
    // notifies.
    chess::gametest::AbendLog abends;
    common::cdebug tracer{::testing::TempDir()};
    ui::Form form{"fHost"};
    ui::PictureBox strip{form, "kProgress"};
    ui::PictureBox host{form, "kHostProgress"};
    cprogress progress{&tracer};
};

TEST_F(Progress, TheBarIsTheDoneFractionOfTheStrip) {
    EXPECT_FLOAT_EQ(progress.StripWidth(), 1935);
    EXPECT_FLOAT_EQ(progress.StripHeight(), 255);
    progress.Hide();
    EXPECT_FALSE(strip.Visible());
    progress.ShowProgress(3, 4); // 1451.25 twips
    EXPECT_TRUE(strip.Visible());
    EXPECT_TRUE(Barred(strip, 15));
    // The bar should end at 1451.25, so the samples stand about 30 twips to either side of its
    // edge and leave room for rounding to pixels.
    EXPECT_TRUE(Barred(strip, 1420));
    EXPECT_FALSE(Barred(strip, 1480));
    progress.ShowProgress(4, 4);
    EXPECT_TRUE(Barred(strip, 1920));
    progress.Hide();
    EXPECT_FALSE(strip.Visible());
    // Shown again, the strip starts from its plain background.
    progress.ShowProgress(1, 10);
    EXPECT_TRUE(Barred(strip, 150));
    // A tenth of 1935 is 193.5. The point at 250 lay under the full bar before Hide, so white here
    // proves that the old bar was wiped.
    EXPECT_FALSE(Barred(strip, 250));
    EXPECT_TRUE(abends.Calls.empty());
}

TEST_F(Progress, TheHostsBoxTooAndNeverShownOrCleared) {
    host.SetVisible(false);
    progress.Let_UsrProgress(std::any(&host));
    EXPECT_EQ(std::any_cast<ui::PictureBox*>(progress.Get_UsrProgress()), &host);
    EXPECT_FLOAT_EQ(progress.HostWidth(), 3000);
    host.SetVisible(true);
    progress.ShowProgress(2, 3);
    // Two thirds of 3000 is 2000, and the samples lie 50 twips to either side.
    EXPECT_TRUE(Barred(host, 1950));
    EXPECT_FALSE(Barred(host, 2050));
    progress.Hide();
    EXPECT_FALSE(strip.Visible());
    EXPECT_TRUE(host.Visible());
    // The next line's short bar is painted over the longer one.
    progress.ShowProgress(1, 3);
    // The new bar ends at 1000, yet 1950 is still covered: that is the rest of the 2/3 bar, since
    // the host's box is not wiped between lines.
    EXPECT_TRUE(Barred(host, 1950));
    // None: the host's box is no longer drawn on; its size stays.
    host.Cls();
    progress.Let_UsrProgress(std::any());
    EXPECT_FALSE(progress.Get_UsrProgress().has_value());
    progress.ShowProgress(3, 3);
    EXPECT_FALSE(Barred(host, 100));
    EXPECT_FLOAT_EQ(progress.HostWidth(), 3000);
    EXPECT_TRUE(abends.Calls.empty());
}

TEST_F(Progress, OnlyAPictureBoxIsTaken) {
    progress.Let_UsrProgress(std::any(&host));
    try {
        progress.Let_UsrProgress(std::any(42));
        ADD_FAILURE() << "an integer was taken";
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 13);
    }
    EXPECT_EQ(std::any_cast<ui::PictureBox*>(progress.Get_UsrProgress()), &host);
    // A null pointer of the right type counts as no box and unbinds the host, where the integer
    // above left the binding as it was.
    progress.Let_UsrProgress(std::any(static_cast<ui::PictureBox*>(nullptr)));
    EXPECT_FALSE(progress.Get_UsrProgress().has_value());
}

TEST_F(Progress, ACountOfNoStepsIsReportedAndTheHostStillAsked) {
    progress.Let_UsrProgress(std::any(&host));
    progress.ShowProgress(1, 0);
    // One call gives one report, although both the strip and the host's box are bound.
    ASSERT_EQ(abends.Calls.size(), 1u);
    EXPECT_EQ(abends.Calls[0].rfind("cprogress.show_progress_ocx 11", 0), 0u) << abends.Calls[0];
    EXPECT_FALSE(strip.Visible());
    // Without a strip bound the report comes, without one for the host's box.
    cprogress unbound(&tracer);
    unbound.ShowProgress(1, 2);
    EXPECT_EQ(abends.Calls.size(), 2u);
}

TEST_F(Progress, DuringALoadTheStripStaysUpBetweenLinesAndGoesWithTheLoad) {
    chess::gametest::Control control;
    control.Tracer = &tracer;
    // The game is held here for the whole test, because progress is handed only a plain pointer to
    // it.
    std::shared_ptr<chess::CGame> game =
        chess::CGame::Create(&tracer, std::make_unique<table::ctbl>(&tracer));
    game->Initialize(&control);
    progress.Let_Game(game.get());
    // Outside a load the strip goes at once.
    progress.ShowProgress(1, 2);
    progress.Hide();
    EXPECT_FALSE(strip.Visible());
    game->Let_PGNLoading(true);
    progress.ShowProgress(3, 4);
    progress.Hide(); // a line's end
    EXPECT_TRUE(strip.Visible());
    // The next line's bar starts from the plain background.
    progress.ShowProgress(1, 10);
    EXPECT_TRUE(Barred(strip, 150));
    // 1420 lay under the 3/4 bar, which reached 1451, so the strip was wiped although Hide had
    // left it up.
    EXPECT_FALSE(Barred(strip, 1420));
    progress.Hide();
    // The loading flag is still set here; LoadEnded hides the strip regardless, and a second call
    // changes nothing.
    progress.LoadEnded();
    EXPECT_FALSE(strip.Visible());
    progress.LoadEnded();
    EXPECT_FALSE(strip.Visible());
    // (The game without a grid reports the loading state's redraw.)
    for (const std::string& call : abends.Calls)
        EXPECT_NE(call.rfind("cprogress", 0), 0u) << call;
    game->ClearGame();
}

TEST_F(Progress, TheStripStandsOverTheBoard) {
    chess::gametest::Control control;
    control.Tracer = &tracer;
    auto tables = std::make_unique<table::ctbl>(&tracer);
    // The pointer is taken before the tables move into the game, as the board is reached through
    // it later.
    table::ctbl* tbl = tables.get();
    std::shared_ptr<chess::CGame> game = chess::CGame::Create(&tracer, std::move(tables));
    game->Initialize(&control);
    ASSERT_NE(tbl->Get_TblBoard(), nullptr);
    ui::PictureBox table(form, "kTable");
    table.Move(0, 0, 5000, 3000);
    ui::PictureBox board(table, "kBoard");
    board.Move(200, 400, 2400, 2400);
    tbl->Get_TblBoard()->Let_kBoard(&board);
    progress.Let_Game(game.get());
    progress.SetPosition();
    EXPECT_FLOAT_EQ(strip.Left(), (2400 - 1935) / 2.0f);
    EXPECT_FLOAT_EQ(strip.Top(), 400 + (2400 - 255) / 2.0f);
    EXPECT_FLOAT_EQ(strip.Width(), 1935);
    board.Move(0, 100, 3000, 3000);
    // The strip is placed anew by this call: Left goes from 232.5 to 532.5, while Top comes to
    // 1472.5 both times.
    progress.SetPosition();
    EXPECT_FLOAT_EQ(strip.Left(), (3000 - 1935) / 2.0f);
    EXPECT_FLOAT_EQ(strip.Top(), 100 + (3000 - 255) / 2.0f);
    // The local board box is destroyed before the game, so the game's table must let go of it
    // first.
    tbl->Get_TblBoard()->Let_kBoard(nullptr);
    game->ClearGame();
}

} // namespace
} // namespace quillpad
