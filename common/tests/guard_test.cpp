/*
 * Checks that Guarded runs a body, keeps exceptions from leaving it, reports them and still
 * returns a result, and that it writes trace lines when tracing is on. The fixture ties a tracer
 * to a recording host and to scripted prompts, so a test sees both where an error was reported and
 * what the user would have been shown. DescribeCurrentException, which turns an exception into a
 * number and a text, is also tested alone.
 */
#include "common/cdebug.h"

#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "trace_fixture.h"

#include <new>
#include <stdexcept>
#include <vector>

namespace probe {
// A value that counts how often it is turned into text.
struct Probe {
    // A pointer, so that copies of a probe raise the same counter.
    int* formatted;
};
// Stands in the namespace of Probe, where argument-dependent lookup finds it.
inline std::string trace_text(const Probe& p) {
    ++*p.formatted;
    return "probe";
}
} // namespace probe

using namespace common;

namespace {

struct Recorder : IPGNControlAbend {
    std::vector<std::pair<std::string, int32_t>> calls; // routine, number
    std::vector<std::string> texts;
    void PGNControlAbend(const std::string& m, const std::string& r, int32_t l, int32_t n,
                         const std::string& t) override {
        EXPECT_EQ(m, "CBoard");
        EXPECT_EQ(l, 0);
        calls.emplace_back(r, n);
        texts.push_back(t);
    }
};

class GuardTest : public TempFolder {
protected:
    // The base makes the folder first, because the tracer is given its path.
    void SetUp() override {
        TempFolder::SetUp();
        tracer = std::make_unique<cdebug>(dir_.string());
        tracer->Let_TraceName("qpdx");
        tracer->SetAbendNotify(&host);
    }
    kernel::ScriptedPrompts script;
    kernel::ScopedPrompts scope{script};
    Recorder host;
    // Declared last and so destroyed first, while the host it points to still exists.
    std::unique_ptr<cdebug> tracer;
};

} // namespace

// Arguments must cost nothing while tracing is off, and both TraceOn and a level above 0 are
// needed to turn it on. The traced call then formats its argument once.
TEST_F(GuardTest, TracingOffFormatsNothing) {
    int formatted = 0;
    probe::Probe p{&formatted};
    int32_t r = Guarded(
        *tracer, "CBoard", "Get_Man", int32_t{0}, [&](int32_t& result) { result = 42; }, p, p);
    EXPECT_EQ(r, 42);
    tracer->TraceOn = true; // level 0 still traces nothing
    Guarded(
        *tracer, "CBoard", "Clear", [] {}, p);
    EXPECT_EQ(formatted, 0);
    EXPECT_FALSE(Exists("qpdx_1.trc"));

    tracer->TraceLevel = 1;
    Guarded(
        *tracer, "CBoard", "Clear", [] {}, p);
    EXPECT_EQ(formatted, 1);
    EXPECT_TRUE(Exists("qpdx_1.trc"));
}

TEST_F(GuardTest, ErrorReportedAndResultAsItStood) {
    int32_t r = Guarded(tracer.get(), "CBoard", "Get_Square", int32_t{-1}, [&](int32_t& result) {
        // The body writes through a reference to the result, so the 17 set before the error is
        // what the caller gets; the 99 is never reached.
        result = 17;
        kernel::Raise(91, "CBoard", "Object variable not set");
        result = 99;
    });
    EXPECT_EQ(r, 17);
    // A body that returns its result gives the initial one on error.
    std::string s = Guarded(tracer.get(), "CBoard", "Get_Name", std::string("none"),
                            [&]() -> std::string { throw std::out_of_range("vector"); });
    EXPECT_EQ(s, "none");
    bool ran_after = false;
    Guarded(tracer.get(), "CBoard", "Clear", [&] {
        // Reported as 7, as out_of_range above is reported as 9.
        throw std::bad_alloc();
        ran_after = true;
    });
    EXPECT_FALSE(ran_after);
    std::vector<std::pair<std::string, int32_t>> expected = {
        {"Get_Square", 91}, {"Get_Name", 9}, {"Clear", 7}};
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(host.texts[0], "Object variable not set");
    // Three errors reach the host, but one message is shown to the user.
    EXPECT_EQ(script.Messages.size(), 1u);
}

// Specific types must be told from their bases: overflow_error is also a runtime_error, yet must
// give 6 and not 51. A thrown value that is no std::exception gets 51 and a fixed text.
TEST_F(GuardTest, ExceptionsBecomeNumbers) {
    struct Case {
        void (*raise)();
        int32_t number;
        const char* text;
    } cases[] = {
        {[] { kernel::Raise(kernel::vbObjectError + 21123, "cmsra", "[x:21123]: y"); },
         kernel::vbObjectError + 21123, "[x:21123]: y"},
        {[] { throw std::overflow_error("o"); }, 6, "Overflow"},
        {[] { throw std::invalid_argument("bad man"); }, 5, "bad man"},
        {[] { throw std::runtime_error("odd"); }, 51, "odd"},
        {[] { throw 3; }, 51, "Internal error"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
        } catch (...) {
            // Has to be called inside the handler, as there is no current exception outside it.
            CaughtError e = DescribeCurrentException();
            EXPECT_EQ(e.Number, c.number);
            EXPECT_EQ(e.Description, c.text);
        }
    }
}

// Inner's error ends at its own guard, so Outer runs on and returns True. Inner still writes its
// exit line with the 3 set before the error, and the indent grows by one space per level.
TEST_F(GuardTest, TracedProcedureWritesEntryAndExitAlsoOnError) {
    tracer->TraceOn = true;
    tracer->TraceLevel = 1;
    bool ok = Guarded(
        *tracer, "CBoard", "Outer", false,
        [&](bool& result) {
            Guarded(
                *tracer, "CBoard", "Inner", int32_t{0},
                [&](int32_t& n) {
                    n = 3;
                    kernel::Raise(13, "", "Type mismatch");
                },
                "a1");
            result = true;
        },
        5);
    EXPECT_TRUE(ok);
    std::string text = Read(Path("qpdx_1.trc"));
    for (const char* part : {" CBoard.Outer[5]\r\n", "  CBoard.Inner[a1]\r\n",
                             "  CBoard.Inner exits[3]\r\n", " CBoard.Outer exits[True]\r\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // Back to 0 although one procedure failed, or later lines would be indented too far.
    EXPECT_EQ(tracer->Depth(), 0);
}

// With StopOnError the exception passes through to the caller, and neither host nor user is told.
TEST_F(GuardTest, StopOnErrorThrowsOn) {
    tracer->StopOnError = true;
    EXPECT_THROW(Guarded(*tracer, "CBoard", "Clear", [] { kernel::Raise(5, "", "x"); }),
                 kernel::RuntimeError);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(script.Messages.empty());
}

// The host is attached to the fixture's tracer, so with a null one the error goes unreported and
// the initial 4 is returned.
TEST_F(GuardTest, NullTracerStillGuards) {
    std::shared_ptr<cdebug> none;
    int32_t r = Guarded(none, "CBoard", "Get", int32_t{4},
                        [&]() -> int32_t { throw std::runtime_error("x"); });
    EXPECT_EQ(r, 4);
    EXPECT_TRUE(host.calls.empty());
}
