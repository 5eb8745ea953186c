/*
 * Tests how scores are worked out, stored and shown. Plain functions come first: ratio text, the
 * start of a week and the bytes of a stored week. The cases on the fixture then write .cth files
 * in its temporary folder, through ScoreHistory directly or through the summary window fcth, with
 * Today replaced so that weeks are predictable. Several open a second ScoreHistory on the same
 * file to prove that the scores reached the disk.
 */
#include "testdrill.h"

#include "common/cmsra.h"
#include "common/tests/modes_hold.h"
#include "drills/framework/ratiotext.h"
#include "drills/framework/scorehistory.h"
#include "kernel/vbruntime.h"
#include "ui/testing.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace drilltest {
namespace {

using drills::ScoreHistory;
using kernel::vb::DateSerial;

TEST(RatioText, OneDecimalCutNotRounded) {
    // 50 / 3 = 16.66 gives "16.6", so digits are cut, not rounded. A zero or negative divisor
    // gives "0.0" instead of a division. -3 / 4 = -0.75 gives "-.7", without the zero before the
    // point that 1 / 2 = "0.5" has.
    struct Case {
        float a, b;
        const char* text;
    } cases[] = {{2, 3, "0.6"},    {1, 8, "0.1"},   {7, 2, "3.5"},      {6, 2, "3.0"},
                 {0, 4, "0.0"},    {5, 0, "0.0"},   {5, -1, "0.0"},     {-3, 4, "-.7"},
                 {165, 3, "55.0"}, {50, 3, "16.6"}, {-150, 4, "-37.5"}, {1, 2, "0.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(BGenUtil::RatioText(c.a, c.b), c.text) << c.a << " / " << c.b;
}

TEST(WeekStart, TheSundayOnOrBeforeTheDate) {
    double sunday = DateSerial(2006, 5, 28);
    // Dates are day counts from 30 December 1899, which makes 28 May 2006 day 38865.
    EXPECT_EQ(sunday, 38865);
    // The added 0.75 is 18:00, so the time of day must be dropped too; the last pass is Saturday
    // evening and still belongs to this Sunday.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(ScoreHistory::WeekStartDate(sunday + d + 0.75), sunday) << d;
    EXPECT_EQ(ScoreHistory::WeekStartDate(sunday + 7), sunday + 7);
}

TEST(WeekScores, StoredAsSixteenBytesAWeek) {
    std::string bytes = ScoreHistory::Encode({{38865, 12, 34}});
    // Compared with fixed bytes because a round trip would still pass if Encode and Decode changed
    // together, while histories already on disk became unreadable.
    const unsigned char expected[] = {0x00, 0x00, 0x00, 0x00, 0x20, 0xFA, 0xE2, 0x40,
                                      0x00, 0x00, 0x40, 0x41, 0x00, 0x00, 0x08, 0x42};
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(expected), 16));
    // A trailing part of a record is ignored.
    auto weeks = ScoreHistory::Decode(ScoreHistory::Encode({{1, 2, 3}, {8, 4, 5}}) + "12345678");
    // Two records of 16 bytes and 8 more make 40 bytes, which hold two whole weeks.
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[1].Points, 5);
}

class Scores : public DrillFixture {};

TEST_F(Scores, RecordsRunsPerWeekAndReadsThemBack) {
    double today = DateSerial(2026, 12, 27); // a Sunday
    // Reads the local by reference, so each change to today below moves the clock the history
    // sees. The fixture's TearDown replaces this function before the next test.
    ScoreHistory::Today = [&] { return today; };
    ScoreHistory h;
    // Blanks around the id are cut, and opening it as "TSB2" further down reaches the same file,
    // so case does not matter either.
    EXPECT_EQ(h.Open(" tsb2 "), 0);
    EXPECT_EQ(h.FilePath(), folder + "/tsb2.cth");
    EXPECT_TRUE(h.Weeks().empty());
    EXPECT_TRUE(h.Record(5, 120));
    today += 6; // the Saturday after: the same week
    EXPECT_TRUE(h.Record(4, -30));
    today += 1; // Sunday: a new week
    EXPECT_TRUE(h.Record(3, 60));
    // 3 January less 14 days is 20 December, before both stored weeks. The run must neither add an
    // earlier week nor go to the first one.
    today -= 14; // the clock set back: the last week takes the run
    EXPECT_TRUE(h.Record(1, 10));

    // Read from disk by a new object. The first week holds 5 + 4 = 9 items and 120 - 30 = 90
    // points, the second 3 + 1 = 4 items and 60 + 10 = 70 points, hence the totals 13 and 160.
    ScoreHistory again;
    EXPECT_EQ(again.Open("TSB2"), 0);
    ASSERT_EQ(again.Weeks().size(), 2u);
    EXPECT_EQ(again.Weeks()[0].WeekStart, DateSerial(2026, 12, 27));
    EXPECT_EQ(again.Weeks()[0].Items, 9);
    EXPECT_EQ(again.Weeks()[0].Points, 90);
    EXPECT_EQ(again.Weeks()[1].WeekStart, DateSerial(2027, 1, 3));
    EXPECT_EQ(again.Weeks()[1].Items, 4);
    EXPECT_EQ(again.TotalItems(), 13);
    EXPECT_EQ(again.TotalPoints(), 160);
    EXPECT_EQ(again.RecordType(), "TSB2");
}

TEST_F(Scores, ADamagedOrForeignHistoryIsMovedAsideNotDeleted) {
    std::string path = folder + "/tsb2.cth";
    std::ofstream(path, std::ios::binary) << "not a record file at all";
    ScoreHistory h;
    // Open returns 0 for a good or absent file, 2 for one it cannot accept as a history and 3 for
    // a record that belongs to another drill.
    EXPECT_EQ(h.Open("tsb2"), 2);
    EXPECT_TRUE(h.Weeks().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(h.DamagedPath(), path + ".bad");
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    EXPECT_TRUE(h.Record(2, 20)); // a fresh history in its place

    // Another drill's record under this name: kept too, beside the first one.
    ScoreHistory other;
    other.Open("tsb1");
    other.Record(1, 1);
    // Takes the place of the fresh tsb2 history recorded above, so the file name says tsb2 while
    // the record inside says tsb1.
    std::filesystem::rename(folder + "/tsb1.cth", path);
    EXPECT_EQ(h.Open("tsb2"), 3);
    EXPECT_EQ(h.DamagedPath(), path + ".bad2");
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
}

// Numbers a history cannot hold make it damaged: moved aside, the user told, and the
// summary then shows a fresh history instead of failing on the totals.
TEST_F(Scores, AHistoryWithNumbersOutOfRangeIsDamaged) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    const double sunday = DateSerial(2026, 12, 27);
    // Items and points are floats on disk but must fit a 32-bit integer, singly and summed: 2e9
    // fits, yet two such weeks make 4e9. The last case stays inside, as 2e9 + 1e8 = 2.1e9 is below
    // 2147483647. Dates must lie in the years 100 to 9999, about day -657434 to day 2958465.
    struct Case {
        const char* what;
        std::vector<drills::WeekScore> weeks;
        bool good;
    } cases[] = {
        {"NaN items", {{sunday, kNaN, 1}}, false},
        {"infinite points", {{sunday, 1, -kInf}}, false},
        {"a NaN date", {{std::nan(""), 1, 1}}, false},
        {"2^31 items", {{sunday, 2147483648.0f, 1}}, false},
        {"totals beyond 2^31", {{sunday, 2e9f, 1}, {sunday + 7, 2e9f, 1}}, false},
        {"points beyond -2^31", {{sunday, 1, -3e9f}}, false},
        {"negative items", {{sunday, -5, 1}}, false},
        {"a date after 9999", {{3e6, 1, 1}}, false},
        {"a date before 100", {{-7e5, 1, 1}}, false},
        {"large but whole", {{sunday, 2e9f, -2e9f}, {sunday + 7, 1e8f, 1}}, true},
    };
    const std::string path = folder + "/tsb2.cth";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files go before each case; a .bad file left from the last one would send the next
        // damaged file to .bad2 and spoil the check for its existence.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".bad");
        // Builds the record by hand instead of through Record, so the file is well formed and only
        // the numbers in it can be at fault.
        common::cmsra record;
        record.CreateMsr("TSB2", 2);
        record.Let_Segment(1);
        record.PutData(ScoreHistory::Encode(c.weeks));
        ASSERT_EQ(record.SaveMsrToFile(path), 0);
        record.FreeMsr();
        prompts.Messages.clear();
        drills::fcth s;
        EXPECT_EQ(s.Initialize("tsb2"), c.good ? 0 : 2);
        EXPECT_EQ(std::filesystem::exists(path + ".bad"), !c.good);
        ASSERT_EQ(prompts.Messages.size(), c.good ? 0u : 1u);
        if (!c.good)
            EXPECT_EQ(prompts.Messages[0].Prompt, "The score history " + path +
                                                      " is damaged. It was kept as " + path +
                                                      ".bad. A new history begins.");
        // The summary shows either history without an error.
        ui::test::Post([&] { ui::test::Click(s.kOKButton); });
        s.ShowResults(3, 1, false);
        // The heading, the session and the total take three rows and each week one more: the good
        // case has 2 + 3 = 5, a fresh history just 3.
        EXPECT_EQ(s.kGrid.Rows(), c.good ? int32_t(c.weeks.size()) + 3 : 3);
    }
}

TEST_F(Scores, ASaveThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    ScoreHistory h;
    h.Open("tsb2");
    ASSERT_TRUE(h.Record(2, 20));
    std::string before;
    {
        std::ifstream in(folder + "/tsb2.cth", std::ios::binary);
        before.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Without write permission on the folder no file in it can be created, renamed or replaced.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    bool saved = false, held = false;
    {
        // Some users, such as root, may write whatever the mode bits say. The result is kept in
        // held so that the test can be skipped for them.
        ModesHold modes;
        held = modes.Holds();
        saved = h.Record(3, 30);
    }
    // Restored before the skip and the checks, because TearDown must be able to delete the folder
    // however the test ends.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (!held) GTEST_SKIP() << "every folder is writable here";
    EXPECT_FALSE(saved);
    std::ifstream in(folder + "/tsb2.cth", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

// The summary window: its rows after a recorded and an unrecorded run, and Clear.
TEST_F(Scores, TheDrillSummaryShowsTheSessionTheTotalAndEveryWeek) {
    drills::fcth s;
    EXPECT_EQ(s.Initialize("tsb2"), 0);
    ui::test::Post([&] { ui::test::Click(s.kOKButton); });
    s.ShowResults(12.5f, 5, true);
    EXPECT_EQ(s.kScoreSavedLabel.Caption(), "This session's score was recorded.");
    ASSERT_EQ(s.kGrid.Rows(), 4);
    EXPECT_EQ(s.kGrid.TextMatrix(0, 0), "Period starting...");
    EXPECT_EQ(s.kGrid.TextMatrix(1, 1), "5");
    EXPECT_EQ(s.kGrid.TextMatrix(1, 2), "2.5");
    EXPECT_EQ(s.kGrid.TextMatrix(2, 1), "5");
    EXPECT_EQ(s.kGrid.TextMatrix(2, 2), "2.4"); // 12.5 points were stored as 12
    // The fixture's clock stands at Thursday 31 December 2026, whose week began on Sunday the
    // 27th.
    EXPECT_EQ(s.kGrid.TextMatrix(3, 0), "12/27/2026");

    ui::test::Post([&] { ui::test::Click(s.kOKButton); });
    s.ShowResults(40, 4, false);
    EXPECT_EQ(s.kScoreSavedLabel.Caption(), "This session's score was NOT recorded.");
    // The 4 items of the unrecorded run appear in the session row only; the total stays at 5.
    EXPECT_EQ(s.kGrid.TextMatrix(2, 1), "5");

    // The first Clear is answered No and leaves all four rows. The second is answered Yes, which
    // drops the week's row, zeroes the total and deletes the file.
    prompts.MessageAnswers = {kernel::vbNo, kernel::vbYes};
    ui::test::Post([&] {
        ui::test::Click(s.kClearButton);
        EXPECT_EQ(s.kGrid.Rows(), 4);
        ui::test::Click(s.kClearButton);
        ui::test::Click(s.kOKButton);
    });
    s.ShowHistory();
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Prompt, drills::ClearScoresQuestion());
    EXPECT_EQ(s.kGrid.Rows(), 3);
    EXPECT_EQ(s.kGrid.TextMatrix(1, 2), "0.0");
    EXPECT_EQ(s.kGrid.TextMatrix(2, 1), "0");
    EXPECT_FALSE(std::filesystem::exists(folder + "/tsb2.cth"));
}

// Enter and Esc close the summary with the focus on its grid, where it opens: OK is its
// default and its cancel button.
TEST_F(Scores, EnterAndEscCloseTheDrillSummary) {
    drills::fcth s;
    EXPECT_EQ(s.Initialize("tsb2"), 0);
    for (int16_t key : {ui::vbKeyReturn, ui::vbKeyEscape}) {
        bool closedByKey = false;
        ui::test::Post([&] {
            s.kGrid.SetFocus();
            // Focus may arrive some events later, so the step waits for it, up to 500 x 10 ms = 5
            // seconds. A key sent earlier could go to another control.
            for (int i = 0; i < 500 && !s.kGrid.HasFocus(); ++i)
                ui::test::Wait(10);
            ui::test::TypedKey(key);
            for (int i = 0; i < 500 && s.Visible(); ++i)
                ui::test::Wait(10);
            closedByKey = !s.Visible();
            // Closes the window if the key did not, so that ShowHistory returns and the test fails
            // instead of hanging.
            if (s.Visible()) s.Hide();
        });
        s.ShowHistory();
        EXPECT_TRUE(closedByKey) << key;
    }
    EXPECT_TRUE(s.kOKButton.Default());
    EXPECT_TRUE(s.kOKButton.Cancel());
}

// A run is recorded once, however many of the ways out of it record it (the summary, then
// the frame's closing under it); the next run is recorded again.
TEST_F(Scores, ARunIsRecordedOnceWhicheverWayItEnds) {
    drills::fcth s;
    EXPECT_EQ(s.Initialize("tsb2"), 0);
    ui::test::Post([&] { ui::test::Click(s.kOKButton); });
    s.ShowResults(30, 3, true);
    EXPECT_EQ(s.kScoreSavedLabel.Caption(), "This session's score was recorded.");
    // Neither this call nor the second ShowResults adds to the history: the total stays at 3
    // items, though the label still says recorded.
    s.SaveResults(30, 3);
    ui::test::Post([&] { ui::test::Click(s.kOKButton); });
    s.ShowResults(30, 3, true);
    EXPECT_EQ(s.kScoreSavedLabel.Caption(), "This session's score was recorded.");
    EXPECT_EQ(s.History().TotalItems(), 3);
    // Allows one more recording. Of the two saves that follow only the first counts, giving 3 + 2
    // = 5 items and 30 + 20 = 50 points.
    s.NewRun();
    s.SaveResults(20, 2);
    s.SaveResults(20, 2);
    EXPECT_EQ(s.History().TotalItems(), 5);
    ScoreHistory stored;
    stored.Open("tsb2");
    EXPECT_EQ(stored.TotalItems(), 5);
    EXPECT_EQ(stored.TotalPoints(), 50);
}

} // namespace
} // namespace drilltest
