/*
 * Checks the trace writer and the crash log through the files they leave in a test folder. The
 * Trace fixture sets its tracer to four files of 1 KB under the name "edit", so what TraceEnter
 * and TraceExit write lands in edit_1.trc and is read back from there. Abend is watched through
 * the static ShowCrash hook. The crash log test fills in a CrashReport by hand and checks its text
 * and the file it is written to.
 */
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

using frame::cdebug;

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing trace file shows up as a
    // failed comparison.
    return {std::istreambuf_iterator<char>(in), {}};
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

class Trace : public ::testing::Test {
protected:
    void SetUp() override {
        Globals::AppFolder = dir.Path();
        Globals::TraceLevel = 1;
        tracer.Let_TraceFolder(dir.Path());
        tracer.Let_TraceName("edit");
        tracer.Let_TraceFiles(4);
        tracer.Let_TraceSizeKB(1);
        tracer.Start();
    }
    // TraceLevel is shared by the whole program and would otherwise stay at 1 for the tests that
    // follow.
    void TearDown() override { Globals::TraceLevel = 0; }
    TestFolder dir;
    // Declared after dir and so destroyed before it, while the folder object still exists.
    cdebug tracer;
};

} // namespace

TEST_F(Trace, LinesCarryTimeDepthAndValues) {
    tracer.TraceEnter("cgametags", "AddTag", std::string("Event"));
    tracer.TraceEnter("cgametags", "Deep", 1, 2, 3, 4, 5);
    tracer.TraceExit("cgametags", "Deep", std::string(""), true, -7, 2.5);
    tracer.TraceExit("cgametags", "AddTag");
    // One exit more than there were entries: the line is still written, with a single blank, and
    // the depth stays at 0 instead of going negative.
    tracer.TraceExit("cgametags", "AddTag");
    std::string text = read_all(dir.File("edit_1.trc"));
    // The blanks after the time show the depth: one for AddTag, two for Deep inside it. Each value
    // has its own brackets, so an empty string leaves [], and a bool is written as True.
    std::regex expected(
        "\\d\\d:\\d\\d:\\d\\d cgametags\\.AddTag\\[Event\\]\r\n"
        "\\d\\d:\\d\\d:\\d\\d  cgametags\\.Deep\\[1\\]\\[2\\]\\[3\\]\\[4\\]\\[5\\]\r\n"
        "\\d\\d:\\d\\d:\\d\\d  cgametags\\.Deep exits\\[\\]\\[True\\]\\[-7\\]\\[2\\.5\\]\r\n"
        "\\d\\d:\\d\\d:\\d\\d cgametags\\.AddTag exits\r\n"
        "\\d\\d:\\d\\d:\\d\\d cgametags\\.AddTag exits\r\n");
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
    EXPECT_EQ(tracer.Depth(), 0);
}

TEST_F(Trace, DepthIsHeldAtNinetyNine) {
    // 21 entries more than the depth can count.
    for (int i = 0; i < 120; ++i)
        tracer.TraceEnter("o", "p");
    EXPECT_EQ(tracer.Depth(), 99);
}

TEST_F(Trace, RotatesPastTheLimitWithNewestAsOne) {
    std::string one = dir.File("edit_1.trc");
    // Exactly at the limit: appended to, no rotation.
    std::ofstream(one, std::ios::binary) << std::string(1024, 'a');
    for (int i = 2; i <= 4; ++i)
        std::ofstream(dir.File("edit_" + std::to_string(i) + ".trc")) << i;
    // The size is checked before the line is written: 1024 bytes are not past 1 KB, so this line
    // still goes into the full file, and the next call is the first to find it too long.
    tracer.TraceEnter("o", "first");
    EXPECT_FALSE(exists(dir.File("edit_5.trc")));
    EXPECT_EQ(read_all(dir.File("edit_4.trc")), "4");
    // Now past the limit: 4 goes, 3->4, 2->3, 1->2, and a fresh 1.
    tracer.TraceEnter("o", "second");
    EXPECT_EQ(read_all(dir.File("edit_4.trc")), "3");
    EXPECT_EQ(read_all(dir.File("edit_3.trc")), "2");
    // Only the first 1024 characters are compared, because the o.first line with its changing time
    // follows them.
    EXPECT_EQ(read_all(dir.File("edit_2.trc")).substr(0, 1024), std::string(1024, 'a'));
    EXPECT_NE(read_all(one).find("o.second"), std::string::npos);
    EXPECT_EQ(read_all(one).find("o.first"), std::string::npos);
}

TEST_F(Trace, SettingsResetOnlyWhenChanged) {
    tracer.TraceEnter("o", "p");
    // The name is trimmed before it is compared, so this is no change, and neither are the two
    // settings below; edit_1.trc must survive all three.
    tracer.Let_TraceName("  edit  ");
    tracer.Let_TraceFiles(4);
    tracer.Let_TraceSizeKB(1);
    EXPECT_TRUE(exists(dir.File("edit_1.trc")));
    std::ofstream(dir.File("other_1.trc")) << "x";
    // A name that does change clears away the trace file found under the new name and leaves the
    // one under the old name alone.
    tracer.Let_TraceName("other");
    EXPECT_FALSE(exists(dir.File("other_1.trc")));
    EXPECT_TRUE(exists(dir.File("edit_1.trc")));
}

TEST_F(Trace, UnwritableTraceSwitchesTracingOff) {
    // The file cannot be opened there. TraceEnter must keep that failure to itself, since it runs
    // inside the code being traced, and Writing then turns false.
    tracer.Let_TraceFolder(dir.File("no/such/folder"));
    EXPECT_NO_THROW(tracer.TraceEnter("o", "p"));
    EXPECT_FALSE(tracer.Writing());
}

TEST_F(Trace, AbendReportsOnce) {
    std::vector<frame::CrashReport> reports;
    cdebug::ShowCrash = [&](const frame::CrashReport& r) { reports.push_back(r); };
    cdebug::SetComponent("EDITOR");
    tracer.Abend("fMain", "Form_Load", 3, 91, "Object variable not set");
    // A different error on the same tracer: it is dropped, and the report keeps the first routine
    // and location.
    tracer.Abend("fMain", "Other", 0, 5, "again");
    // The hook is static and its lambda refers to the local vector, so it must not stay set after
    // this test.
    cdebug::ShowCrash = nullptr;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Component, "EDITOR");
    EXPECT_EQ(reports[0].Routine, "Form_Load");
    EXPECT_EQ(reports[0].Location, 3);
    // Two numbers, a fixed 0 and exactly four digits, as in 1.2.0.0037.
    EXPECT_TRUE(std::regex_match(reports[0].Version, std::regex("\\d+\\.\\d+\\.0\\.\\d{4}")));
}

TEST(CrashLog, RecordByteForByte) {
    TestFolder dir;
    Globals::AppFolder = dir.Path();
    frame::CrashReport r{"editor kPgn", "1.2.0.0037", "cgame", "LoadPGN", 12, -2147221504, ""};
    // The component is put in upper case, and an empty description still leaves its parentheses.
    // The time is passed in below, which keeps the text fixed.
    std::string expected = "EDITOR KPGN\r\n"
                           "Version: 1.2.0.0037\r\n"
                           "Dec 31, 2026 09:30\r\n"
                           "Error -2147221504 ()\r\n"
                           "Module: cgame\r\n"
                           "Routine: LoadPGN\r\n"
                           "Location: 12\r\n"
                           "\r\n"
                           "Forward this file to '" +
                           frame::SupportAddress() +
                           "'.\r\n"
                           "-------------------------------------------------\r\n";
    EXPECT_EQ(frame::CrashRecordText(r, "Dec 31, 2026 09:30"), expected);

    ASSERT_TRUE(frame::WriteCrashLog(r, dir.Path()));
    ASSERT_TRUE(frame::WriteCrashLog(r, dir.Path()));
    std::string log = read_all(dir.File("crashlog.txt"));
    // A record is its title line, eight further lines counting the blank one, and a rule of 49
    // dashes. The pattern wants two of them, so the second call must append and not overwrite.
    std::regex two("(EDITOR KPGN\r\n(?:[^\r]*\r\n){8}-{49}\r\n){2}");
    EXPECT_TRUE(std::regex_match(log, two)) << log;
    EXPECT_FALSE(frame::WriteCrashLog(r, dir.File("missing-folder")));
}
