// The control object: start-up, stored properties, its events to the host, the layout and
// the divider.
#include "controls/quillview/tests/fixture.h"

#include "com/propertybag.h"
#include "controls/table/ctblgrid.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"
#include "ui/testing.h"

namespace quillview::test {
namespace {

using Startup = ViewHost;

TEST_F(Startup, NewControlStoresItsDefaultsAndNoFontKeyIsReadBack) {
    com::PropertyBag bag;
    view->WriteProperties(bag);
    // A key that was never written gives an empty variant (std::monostate), which is how the check
    // on "Enabled" below tells a property left out of the bag from one stored as false.
    auto value = [&](const std::string& key) -> com::Variant {
        for (auto& [k, v] : bag.Entries())
            if (k == key) return v;
        return {};
    };
    EXPECT_EQ(com::ToLong(value("BackColor")), 12632256);
    EXPECT_EQ(com::ToLong(value("BoardColor")), 128);
    EXPECT_EQ(com::ToLong(value("HighlightColor")), 8454016);
    EXPECT_EQ(com::ToLong(value("LabelColor")), 16777215);
    EXPECT_EQ(com::ToString(value("ChessFontName")), "Chess Cases");
    EXPECT_EQ(com::ToString(value("ChessFontString")), "kqrbnplwtvmo");
    // "Enabled" is never stored, so a control disabled at design time loads enabled.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(value("Enabled")));

    EXPECT_FALSE(view->Get_AllowListRClick());
    EXPECT_FALSE(view->Get_FormattedComments());
    EXPECT_FALSE(view->Get_NewArrowKeys());
    EXPECT_FALSE(view->Get_ManualVariations());
    EXPECT_FALSE(view->Get_GameChanged());

    // A stored font name is not read back: the start-up font comes through the let.
    com::PropertyBag saved;
    // Each key takes a different way through the load: the font name is ignored, BackColor and
    // Enabled are taken from the bag although a control never writes Enabled itself, and
    // BoardColor is left out to get its default.
    saved.WriteProperty("ChessFontName", std::string("Courier New"));
    saved.WriteProperty("BackColor", int32_t{255});
    saved.WriteProperty("Enabled", false);
    quillview other(*form, "quillview2");
    com::LoadProperties(other, &saved);
    EXPECT_EQ(other.Get_ChessFontName(), "Chess Cases");
    EXPECT_EQ(other.Get_BackColor(), 255);
    EXPECT_EQ(other.Get_BoardColor(), 128); // missing from the bag: the default
    EXPECT_FALSE(other.Get_Enabled());
    EXPECT_EQ(other.Get_MinWidth(), 0); // never laid out
    EXPECT_TRUE(abends.empty());
}

TEST_F(Startup, TheFaceIsBoundAndLaidOut) {
    EXPECT_EQ(view->kSquareLabel.Count(), 64);
    EXPECT_EQ(view->kFileLabel.Count(), 8);
    EXPECT_EQ(view->kRankLabel.Count(), 8);
    EXPECT_EQ(view->kTakenLabel.Count(), 2);
    EXPECT_TRUE(view->kTable.Visible());
    EXPECT_GT(view->Get_MinWidth(), 0);
    EXPECT_GT(view->Get_MinHeight(), 0);
    // The width is five pixels given in twips, so it follows the screen: 75 at 15 twips a pixel.
    EXPECT_FLOAT_EQ(view->kDivider.Width(), 5 * ui::Screen().TwipsPerPixelX());
    EXPECT_FALSE(game().Get_Changed());
    EXPECT_EQ(view->popM1F.Caption(), "Flip board");
    EXPECT_EQ(view->popG1ET.Caption(), "Add/Edit Tags");
}

TEST_F(Startup, EventsReachTheHostAsTheyHappen) {
    // The event carries the mode asked for, while the getter goes on giving the game's own mode.
    view->Let_GameMode(chess::pqxgmSetup);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"GameModeChanged 1"}));
    EXPECT_EQ(view->Get_GameMode(), chess::pqxgmBoardOnly); // the game keeps its mode

    // Only a change of the value raises the event: of the three writes the second repeats true and
    // is silent. The event does not say which way the flag went, so a host has to read it.
    view->Let_GameChanged(true);
    view->Let_GameChanged(true);
    view->Let_GameChanged(false);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"GameChanged", "GameChanged"}));
    EXPECT_FALSE(view->Get_GameChanged());

    view->Let_NewArrowKeys(true);
    EXPECT_TRUE(view->Get_NewArrowKeys());

    ASSERT_TRUE(Load(kNestedGame));
    EXPECT_EQ(view->Get_GameMode(), chess::pqxgmPlay);
}

TEST_F(Startup, AFontTheSystemLacksChangesNothing) {
    std::string name = "No Such Chess Face";
    view->Let_ChessFontName(name);
    EXPECT_EQ(view->Get_ChessFontName(), "Chess Cases");
    // Blanks round the name are dropped before it is looked up. The result is compared in upper
    // case, so the test does not depend on which spelling is kept.
    name = "  courier new ";
    view->Let_ChessFontName(name);
    EXPECT_EQ(kernel::vb::UCase(view->Get_ChessFontName()), "COURIER NEW");
}

TEST_F(Startup, TheDividerFollowsALeftDragAndStaysAwayFromTheEdges) {
    ASSERT_TRUE(Load(kNestedGame));
    // A reference, so d.Left() is the divider's present place, while left below keeps the place it
    // started from.
    ui::PictureBox& d = view->kDivider;
    const float left = d.Left();
    ui::test::MouseDown(d, ui::vbRightButton, 0, 0, 0);
    ui::test::MouseMove(d, ui::vbRightButton, 0, -1500, 0);
    EXPECT_FLOAT_EQ(d.Left(), left);
    ui::test::MouseDown(d, ui::vbLeftButton, 0, 0, 0);
    // The mouse position is relative to the divider, which was grabbed at 0, so x is the distance
    // to move: -1500 takes it 1500 twips to the left.
    ui::test::MouseMove(d, ui::vbLeftButton, 0, -1500, 0);
    EXPECT_FLOAT_EQ(d.Left(), left - 1500);
    // Within two divider widths of the left edge: refused.
    ui::test::MouseMove(d, ui::vbLeftButton, 0, -d.Left() + 100, 0);
    EXPECT_FLOAT_EQ(d.Left(), left - 1500);
    ui::test::MouseUp(d, ui::vbLeftButton, 0, 0, 0);
    // With the button released the same movement no longer drags.
    ui::test::MouseMove(d, 0, 0, 300, 0);
    EXPECT_FLOAT_EQ(d.Left(), left - 1500);
    // The grid fills the width right of the divider.
    EXPECT_NEAR(view->kMoveGrid.Left(), d.Left() + d.Width(), 1);
}

} // namespace
} // namespace quillview::test
