/*
 * Checks the tracer: the lines it writes, the numbered files it keeps and the way it reports
 * errors. The trace cases run in a temporary folder and read the files back, with Lines stripping
 * the time so that the rest can be compared exactly. The abend cases replace the message boxes
 * with a script that records them, and use Recorder as the host window. Together they fix what a
 * host and a person see when a procedure fails.
 */
#include "common/cdebug.h"

#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "trace_fixture.h"

#include <regex>
#include <string>
#include <thread>
#include <vector>

using namespace common;

namespace {

// Removes the "hh:mm:ss " of each line after checking its form.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    static const std::regex time("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9] ");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CR LF";
        // Going on without a line end would add 2 to npos, which wraps round to 1, and the loop
        // would start over without end.
        if (end == std::string::npos) break;
        std::string line = text.substr(start, end - start);
        EXPECT_TRUE(std::regex_search(line, time)) << line;
        // The time takes eight characters and its blank one; what follows, indentation included,
        // is kept.
        lines.push_back(line.substr(9));
        start = end + 2;
    }
    return lines;
}

// A host that notes each error it is told of. With fail set it throws after noting the call, so a
// test can still count the calls of a failing host.
struct Recorder : IPGNControlAbend {
    struct Call {
        std::string module, routine;
        int32_t location, number;
        std::string text;
    };
    std::vector<Call> calls;
    bool fail = false;
    void PGNControlAbend(const std::string& m, const std::string& r, int32_t l, int32_t n,
                         const std::string& t) override {
        calls.push_back({m, r, l, n, t});
        if (fail) throw kernel::RuntimeError(5, "host", "host failed");
    }
};

// An enum with values of its own, to show that the trace writes the number and not the name.
enum class Colour { White = 1, Black = 2 };

} // namespace

class TraceTest : public TempFolder {
protected:
    void Setup(cdebug& t) { SetupControlTracer(t); }
};

// Each procedure still open indents by one blank, and an exit stands level with its entry. Every
// value gets its own brackets: an empty text gives "[]", true gives "[True]" and Colour::Black
// gives "[2]".
TEST_F(TraceTest, LineFormatIndentationAndValues) {
    cdebug t(dir_.string());
    Setup(t);
    t.TraceEnter("CBoard", "SetSquare", 3, "e4");
    t.TraceEnter("csquare", "Setup");
    t.TraceEnter("cpgn", "Values", std::string(), true, -7, Colour::Black, 2.5);
    t.TraceExit("cpgn", "Values");
    t.TraceExit("csquare", "Setup");
    t.TraceExit("CBoard", "SetSquare", false, int16_t{12});
    std::vector<std::string> expected = {
        "CBoard.SetSquare[3][e4]", " csquare.Setup",       "  cpgn.Values[][True][-7][2][2.5]",
        "  cpgn.Values exits",     " csquare.Setup exits", "CBoard.SetSquare exits[False][12]",
    };
    EXPECT_EQ(Lines(Read(Path("qpdx_1.trc"))), expected);
    EXPECT_EQ(t.Depth(), 0);
}

TEST_F(TraceTest, ControlStartUpClearsOldTraceFiles) {
    for (int n = 1; n <= 9; ++n)
        Write(Path("qpdx_" + std::to_string(n) + ".trc"), "old");
    // A file under the tracer's first name, "dwh". It must outlast the change to "qpdx", which
    // clears files of the new name only.
    Write(Path("dwh_1.trc"), "other");
    cdebug t(dir_.string());
    Setup(t);
    EXPECT_EQ(t.Get_TraceName(), "qpdx");
    EXPECT_EQ(t.Get_TraceFiles(), 4);
    EXPECT_EQ(t.Get_TraceSizeKB(), 4096);
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(Exists("qpdx_" + std::to_string(n) + ".trc"));
    EXPECT_TRUE(Exists("dwh_1.trc"));
    // After start-up no host is set, tracing is off and no box has been shown.
    EXPECT_EQ(t.AbendNotify(), nullptr);
    EXPECT_FALSE(t.Tracing());
    EXPECT_FALSE(t.BoxShown());
}

TEST(TraceFolder, DefaultsToTheModuleFolder) {
    cdebug t;
    EXPECT_FALSE(t.TraceFolder().empty());
    EXPECT_TRUE(std::filesystem::is_directory(t.TraceFolder())) << t.TraceFolder();
    EXPECT_EQ(t.trace_file_path(1), t.TraceFolder() + "/dwh_1.trc");
    // The process-wide tracer, made before the program starts, writes to the same folder,
    // asked for from several threads at once.
    cdebug& fallback = cdebug::Fallback();
    // Each thread writes to a string of its own, so the tracer is all they share; the strings are
    // read only after every thread has been joined.
    std::vector<std::string> seen(4);
    std::vector<std::thread> askers;
    for (std::string& s : seen)
        askers.emplace_back([&fallback, &s] { s = fallback.trace_file_path(2); });
    for (std::thread& a : askers)
        a.join();
    for (const std::string& s : seen)
        EXPECT_EQ(s, t.TraceFolder() + "/dwh_2.trc");
    EXPECT_EQ(fallback.TraceFolder(), t.TraceFolder());
}

TEST_F(TraceTest, DepthStaysWithin0And99) {
    cdebug t(dir_.string());
    Setup(t);
    // The hundredth entry leaves the depth at 99, and the last two of the 101 exits leave it at 0.
    for (int i = 0; i < 100; ++i)
        t.TraceEnter("o", "p");
    EXPECT_EQ(t.Depth(), 99);
    for (int i = 0; i < 101; ++i)
        t.TraceExit("o", "p");
    EXPECT_EQ(t.Depth(), 0);
    std::vector<std::string> lines = Lines(Read(Path("qpdx_1.trc")));
    // Calls at either limit still write their line: 100 entries and 101 exits.
    ASSERT_EQ(lines.size(), 201u);
    // An entry is written before the depth rises, so the hundredth has 99 blanks. An exit lowers
    // the depth first, so the next line has 98.
    EXPECT_EQ(lines[99], std::string(99, ' ') + "o.p");
    EXPECT_EQ(lines[100], std::string(98, ' ') + "o.p exits");
}

TEST_F(TraceTest, SettingsResetOnlyWhenChanged) {
    cdebug t(dir_.string());
    EXPECT_EQ(t.Get_TraceName(), "dwh");
    EXPECT_EQ(t.Get_Module(), "cdebug");
    // Puts down files 1 to 9 of the name, which a reset deletes, and two that it must leave:
    // number 10 and a file of another name.
    auto plant = [&] {
        for (int n = 1; n <= 9; ++n)
            Write(Path("qpdx_" + std::to_string(n) + ".trc"), "x");
        Write(Path("qpdx_10.trc"), "x");
        Write(Path("other_1.trc"), "x");
    };
    auto planted = [&] {
        int count = 0;
        for (int n = 1; n <= 9; ++n)
            count += Exists("qpdx_" + std::to_string(n) + ".trc");
        return count;
    };

    plant();
    // The blanks are trimmed before the name is stored, which is why setting "qpdx" again further
    // down counts as no change.
    t.Let_TraceName("  qpdx ");
    EXPECT_EQ(t.Get_TraceName(), "qpdx");
    EXPECT_EQ(planted(), 0);
    EXPECT_TRUE(Exists("qpdx_10.trc"));
    EXPECT_TRUE(Exists("other_1.trc"));

    plant();
    t.Let_TraceName("qpdx"); // same name: nothing deleted
    EXPECT_EQ(planted(), 9);
    t.Let_TraceFiles(4); // all nine go, not only four
    EXPECT_EQ(planted(), 0);
    plant();
    // The count is 4 already, so the files planted just before must stay.
    t.Let_TraceFiles(4);
    EXPECT_EQ(planted(), 9);
    t.Let_TraceSizeKB(4096);
    EXPECT_EQ(planted(), 0);
    EXPECT_EQ(t.Get_TraceSizeKB(), 4096);
    plant();
    t.Let_TraceSizeKB(4096);
    EXPECT_EQ(planted(), 9);

    try {
        // 2097152 KB times 1024 is 2147483648 bytes, one more than a Long holds, hence error 6.
        // The refused value must change nothing: the old size stays and no file is deleted.
        t.Let_TraceSizeKB(2097152);
        ADD_FAILURE() << "no overflow";
    } catch (const kernel::RuntimeError& e) {
        EXPECT_EQ(e.Number, 6);
    }
    EXPECT_EQ(t.Get_TraceSizeKB(), 4096);
    EXPECT_EQ(planted(), 9);
}

TEST_F(TraceTest, RotationAtTheSizeLimit) {
    struct Case {
        int16_t files;
        std::vector<std::string> before; // contents of files 1.. before the line
        std::vector<std::string> after;  // expected prefixes; "" for a missing file
    };
    // The limit is set to 1 KB below, so 1025 bytes are one over it and 1024 just reach it.
    const std::string full(1025, 'a');
    const std::string exact(1024, 'a');
    const Case cases[] = {
        // exactly the limit: appended to
        {4, {exact, "2", "3"}, {exact + "*", "2", "3", ""}},
        // over the limit: 4 dropped, 3 -> 4, 2 -> 3, 1 -> 2, new file 1
        {4, {full, "2", "3", "4"}, {"*", full, "2", "3"}},
        {4, {full}, {"*", full, "", ""}},
        // one file: file 1 starts again
        {1, {full, "2"}, {"*", "2"}},
        // no files kept: file 1 keeps growing
        {0, {full}, {full + "*"}},
    };
    for (const Case& c : cases) {
        cdebug t(dir_.string());
        // The settings come before the files are written, because changing one deletes the trace
        // files of that name.
        t.Let_TraceName("qpdx");
        t.Let_TraceFiles(c.files);
        t.Let_TraceSizeKB(1);
        for (size_t i = 0; i < c.before.size(); ++i)
            Write(t.trace_file_path(static_cast<int16_t>(i + 1)), c.before[i]);
        // The size is looked at before the text is added, so a file of exactly 1024 bytes still
        // takes the "*" and ends at 1025.
        t.append_trace_file("*");
        for (size_t i = 0; i < c.after.size(); ++i) {
            std::string path = t.trace_file_path(static_cast<int16_t>(i + 1));
            // An empty entry means that the file must not exist, not that it is empty.
            if (c.after[i].empty())
                EXPECT_FALSE(std::filesystem::exists(path)) << c.files << " " << i + 1;
            else
                EXPECT_EQ(Read(path), c.after[i]) << c.files << " " << i + 1;
        }
        t.reset_trace();
    }
}

TEST_F(TraceTest, UnwritableFileSwitchesTracingOff) {
    // The folder does not exist, so the trace file cannot be opened.
    cdebug t((dir_ / "missing" / "folder").string());
    t.TraceOn = true;
    t.TraceLevel = 1;
    EXPECT_NO_THROW(t.TraceEnter("o", "p", 1));
    EXPECT_FALSE(t.TraceOn);
    // The depth counts even though the line was lost, so the exit that follows still has its entry
    // to match.
    EXPECT_EQ(t.Depth(), 1);
}

// Blanks around both parts go, and a "/" is put between them unless the folder already ends with
// "/" or a backslash. A folder that is empty or all blanks gives the name alone, without a leading
// "/".
TEST(PathJoin, SeparatorAndBlanks) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/opt/orvanta", "qpdx_1.trc", "/opt/orvanta/qpdx_1.trc"},
        {"  /opt/orvanta ", " qpdx_1.trc  ", "/opt/orvanta/qpdx_1.trc"},
        {"/opt/orvanta/", "a", "/opt/orvanta/a"},
        {"c:\\x\\", "a", "c:\\x\\a"},
        {"", "a", "a"},
        {"   ", " a", "a"},
        {"/", "a", "/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cdebug::path_join(c.folder, c.name), c.joined);
}

TEST(Abend, HostEachTimeBoxOnce) {
    // The boxes go to the script and are read back from its Messages, so nobody has to answer
    // them.
    kernel::ScriptedPrompts script;
    kernel::ScopedPrompts scope(script);
    Recorder host;
    cdebug t("");
    t.SetAbendNotify(&host);
    t.Abend("CBoard", "SetSquare", 0, 91, "Object variable not set");
    t.Abend("csquare", "Setup", 7, 9, "Subscript out of range");
    ASSERT_EQ(host.calls.size(), 2u);
    EXPECT_EQ(host.calls[1].module, "csquare");
    EXPECT_EQ(host.calls[1].routine, "Setup");
    EXPECT_EQ(host.calls[1].location, 7);
    EXPECT_EQ(host.calls[1].number, 9);
    EXPECT_EQ(host.calls[1].text, "Subscript out of range");
    // The second error reached the host but opened no second box; the one box tells of the first
    // error.
    ASSERT_EQ(script.Messages.size(), 1u);
    EXPECT_EQ(script.Messages[0].Prompt, "Error 91 (Object variable not set) occurred in\r\n\r\n"
                                         "Module:   CBoard\r\n"
                                         "Routine:  SetSquare\r\n"
                                         "Location: 0\r\n\r\n"
                                         "This program must terminate.");
    EXPECT_EQ(script.Messages[0].Icon(), kernel::vbCritical);
    EXPECT_EQ(script.Messages[0].ButtonSet(), kernel::vbOKOnly);
    EXPECT_TRUE(t.BoxShown());
}

TEST(Abend, NoHostOrFailingHost) {
    kernel::ScriptedPrompts script;
    kernel::ScopedPrompts scope(script);
    cdebug alone("");
    // A large negative number has to appear with its sign and all its digits.
    alone.Abend("m", "r", 0, -2147221504, "x");
    ASSERT_EQ(script.Messages.size(), 1u);
    // The 23 characters run up to the first letter of "occurred".
    EXPECT_EQ(script.Messages[0].Prompt.substr(0, 23), "Error -2147221504 (x) o");

    Recorder failing;
    failing.fail = true;
    cdebug t("");
    t.SetAbendNotify(&failing);
    // The host's own error stays inside Abend, and the box still comes afterwards.
    EXPECT_NO_THROW(t.Abend("m", "r", 0, 5, "y"));
    EXPECT_EQ(failing.calls.size(), 1u);
    // One box from each of the two tracers so far.
    EXPECT_EQ(script.Messages.size(), 2u);
    // With the host taken away, the next error adds no call to it.
    t.SetAbendNotify(nullptr);
    t.Abend("m", "r", 0, 5, "y");
    EXPECT_EQ(failing.calls.size(), 1u);
}

// The host and the mark that a box was shown belong to each tracer. An error in one is not told to
// the other's host, and a box from the first does not hold back the second's.
TEST(Abend, EachTracerReachesItsOwnHost) {
    kernel::ScriptedPrompts script;
    kernel::ScopedPrompts scope(script);
    Recorder hostA, hostB;
    cdebug a(""), b("");
    a.SetAbendNotify(&hostA);
    b.SetAbendNotify(&hostB);
    a.Abend("m", "r", 0, 1, "in a");
    b.Abend("m", "r", 0, 2, "in b");
    ASSERT_EQ(hostA.calls.size(), 1u);
    ASSERT_EQ(hostB.calls.size(), 1u);
    EXPECT_EQ(hostA.calls[0].number, 1);
    EXPECT_EQ(hostB.calls[0].number, 2);
    EXPECT_EQ(script.Messages.size(), 2u); // one box per tracer
}
