// A copy of the program folder stands alone: its programs and libraries look for each other
// beside themselves only, so the copy runs without the build tree, and a library removed
// from the copy is missing rather than found in the build tree.
#include "common/tests/case_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace validate::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// What the command writes on its standard output, line by line.
Lines output_of(const std::string& command) {
    Lines lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::string text;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    ::pclose(pipe);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

bool is_elf(const fs::path& path) {
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
    return std::string(magic, 4) == "\x7f"
                                    "ELF";
}

bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class CopiedFolder : public ::testing::Test {
protected:
    CopiedFolder() {
        const char* built = std::getenv("ORVANTA_BIN");
        if (!built) {
            ADD_FAILURE() << "ORVANTA_BIN is not set";
            return;
        }
        bin = fs::canonical(built);
        copy = CaseFolder("folder_copy");
        fs::remove_all(copy);
        fs::copy(bin, copy, fs::copy_options::recursive);
    }
    ~CopiedFolder() override {
        std::error_code ec;
        fs::remove_all(copy, ec);
    }

    // The programs and libraries of the copy.
    std::vector<fs::path> binaries(bool programsOnly) const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& e : fs::directory_iterator(copy)) {
            if (!e.is_regular_file() || !is_elf(e.path())) continue;
            const bool library = e.path().extension() == ".so";
            if (!programsOnly || !library) found.push_back(e.path());
        }
        return found;
    }

    // A line of the loader's list (or the probe's) that names a file of the build tree.
    bool from_build_tree(const std::string& line) const {
        return line.find(bin.string() + "/") != std::string::npos;
    }

    fs::path bin, copy;
};

TEST_F(CopiedFolder, EveryProgramAndLibraryLooksBesideItselfOnly) {
    const std::vector<fs::path> files = binaries(false);
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        Lines paths;
        for (const std::string& line : output_of("readelf -d " + quoted(file)))
            if (line.find("(RUNPATH)") != std::string::npos ||
                line.find("(RPATH)") != std::string::npos)
                paths.push_back(line.substr(line.find('(')));
        EXPECT_EQ(paths, Lines{"(RUNPATH)            Library runpath: [$ORIGIN]"})
            << file.filename();
    }
}

TEST_F(CopiedFolder, EveryProgramFindsItsLibrariesInTheCopy) {
    for (const fs::path& program : binaries(true)) {
        const Lines loaded = output_of("LD_TRACE_LOADED_OBJECTS=1 " + quoted(program));
        ASSERT_FALSE(loaded.empty()) << program.filename();
        for (const std::string& line : loaded) {
            EXPECT_EQ(line.find("not found"), std::string::npos) << program.filename() << line;
            EXPECT_FALSE(from_build_tree(line)) << program.filename() << line;
        }
    }
}

// The native libraries are bound by name at their first call, so no program needs one to
// start; nor does any program need a component: every program starts from a start program
// that checks and opens its body (which links them) itself.
TEST_F(CopiedFolder, NoProgramNeedsANativeLibraryToStart) {
    const std::string native[] = {"libsegstore.so", "libgamestore.so", "libsysaid.so"};
    const std::string components[] = {"liborvanta_dialogs.so", "liborvanta_grid.so",
                                      "liborvanta_tree.so",    "liborvanta_picture.so",
                                      "libquillpad.so",        "libquillview.so"};
    for (const fs::path& program : binaries(true)) {
        const Lines loaded = output_of("LD_TRACE_LOADED_OBJECTS=1 " + quoted(program));
        for (const std::string& line : loaded) {
            for (const std::string& file : native)
                EXPECT_EQ(line.find(file), std::string::npos) << program.filename() << line;
            for (const std::string& file : components)
                EXPECT_EQ(line.find(file), std::string::npos) << program.filename() << line;
        }
    }
}

// A library of the copy removed, or cut short: validate still runs both checks, its
// Components lines say "failed" for each component that the file serves or needs, and its
// Versions line for the file gives no version; every other line is as in a whole folder.
struct Damage {
    const char* File;
    std::vector<std::string> Failed; // the components that cannot be created without it
};

const Damage kDamages[] = {
    {"liborvanta_dialogs.so", {"comdlg32"}},
    {"liborvanta_picture.so", {"csximage", "quillpad", "quillview"}},
    {"liborvanta_grid.so", {"msflexgrid", "quillpad", "quillview"}},
    {"liborvanta_tree.so", {"treeview"}},
    {"libquillpad.so", {"quillpad"}},
    {"libquillview.so", {"quillview"}},
    {"libsegstore.so", {}},
    {"libgamestore.so", {}},
};

const char* const kComponents[] = {"comdlg32", "csximage", "msflexgrid",
                                   "treeview", "quillpad", "quillview"};
const char* const kVersioned[] = {
    "liborvanta_dialogs.so", "liborvanta_picture.so", "liborvanta_tree.so", "liborvanta_grid.so",
    "liborvanta_kernel.so",  "libgamestore.so",       "libsegstore.so",     "libsysaid.so"};

// The list line of a file of the Versions check ("file version"); "" when it is not listed.
std::string version_line(const Lines& report, const std::string& file) {
    for (const std::string& line : report)
        if (line.rfind(file + " ", 0) == 0) return line;
    return "";
}

void expect_truthful(const Lines& report, const Damage& damage) {
    SCOPED_TRACE(::testing::PrintToString(report));
    ASSERT_TRUE(contains(report, "[end of list]"));
    ASSERT_TRUE(contains(report, "----- END OF LIST ----------------"));
    for (const char* name : kComponents) {
        const bool failed =
            std::find(damage.Failed.begin(), damage.Failed.end(), name) != damage.Failed.end();
        EXPECT_TRUE(contains(report, std::string(name) + (failed ? " - failed" : " - ok"))) << name;
    }
    for (const char* file : kVersioned) {
        const std::string line = version_line(report, file);
        if (file == std::string(damage.File))
            EXPECT_EQ(line, std::string(file) + " ") << "a version for a damaged file";
        else
            EXPECT_GT(line.size(), std::string(file).size() + 1) << file << " has no version";
    }
    for (const char* control : {"quillpad", "quillview"}) {
        const bool failed =
            std::find(damage.Failed.begin(), damage.Failed.end(), control) != damage.Failed.end();
        const std::string line = version_line(report, std::string("lib") + control + ".so");
        EXPECT_EQ(line.rfind(std::string("lib") + control + ".so Error 429 ", 0) == 0, failed)
            << line;
    }
    EXPECT_FALSE(std::any_of(report.begin(), report.end(),
                             [](const std::string& l) { return l.rfind("crash:", 0) == 0; }));
}

TEST_F(CopiedFolder, ValidateTellsWhichLibraryIsMissingOrDamaged) {
    fs::copy_file(FOLDER_PROBE, copy / "folderprobe");
    const fs::path whole = copy.string() + "_whole";
    for (const Damage& damage : kDamages) {
        for (bool removed : {true, false}) {
            SCOPED_TRACE(std::string(damage.File) + (removed ? " removed" : " cut short"));
            const fs::path file = copy / damage.File;
            fs::rename(file, whole);
            if (!removed) {
                fs::copy_file(whole, file);
                fs::resize_file(file, 1000);
            }
            expect_truthful(output_of(quoted(copy / "folderprobe")), damage);
            fs::remove(file);
            fs::rename(whole, file);
        }
    }
}

// Without sysaid the Versions check cannot read a version: each line that would give one
// names the missing or damaged library instead, and the listing goes on to its end, after
// the Components check has run.
TEST_F(CopiedFolder, ValidateNamesAMissingSysaidInEveryVersionLine) {
    fs::copy_file(FOLDER_PROBE, copy / "folderprobe");
    for (bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "cut short");
        if (removed)
            fs::remove(copy / "libsysaid.so");
        else
            fs::resize_file(copy / "libsysaid.so", 1000);
        const Lines report = output_of(quoted(copy / "folderprobe"));
        SCOPED_TRACE(::testing::PrintToString(report));
        const std::string error = removed ? "Error 53 File not found: libsysaid.so"
                                          : "Error 48 Error in loading DLL libsysaid.so";
        EXPECT_TRUE(contains(report, "quillview - ok"));
        EXPECT_TRUE(contains(report, "Validation Program - " + error));
        EXPECT_TRUE(contains(report, "Diagram Utility - " + error));
        EXPECT_TRUE(contains(report, "liborvanta_dialogs.so " + error));
        for (const char* file : {"liborvanta_kernel.so", "libgamestore.so", "libsegstore.so"})
            EXPECT_EQ(version_line(report, file), std::string(file) + " " + error);
        EXPECT_NE(version_line(report, "libquillpad.so"), "");
        EXPECT_TRUE(contains(report, "----- END OF LIST ----------------"));
        EXPECT_FALSE(std::any_of(report.begin(), report.end(),
                                 [](const std::string& l) { return l.rfind("crash:", 0) == 0; }));
        if (removed) fs::copy_file(bin / "libsysaid.so", copy / "libsysaid.so");
    }
}

TEST_F(CopiedFolder, ValidateLoadsItsLibrariesFromTheCopy) {
    fs::copy_file(FOLDER_PROBE, copy / "folderprobe");
    const Lines report = output_of(quoted(copy / "folderprobe"));
    const auto libraries = std::find(report.begin(), report.end(), "loaded:");
    ASSERT_NE(libraries, report.end()) << ::testing::PrintToString(report);
    expect_truthful(report, Damage{"", {}});
    // Every library of the suite, the controls and the native libraries too, comes from
    // the copy.
    for (const char* file : {"libquillpad.so", "libsysaid.so", "liborvanta_grid.so"})
        EXPECT_TRUE(contains(Lines(libraries, report.end()), (copy / file).string())) << file;
    for (auto line = libraries; line != report.end(); ++line)
        EXPECT_FALSE(from_build_tree(*line)) << *line;
}

} // namespace
} // namespace validate::test
