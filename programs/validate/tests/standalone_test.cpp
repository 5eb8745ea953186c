// A copy of the program folder stands alone: its programs and libraries look for each other
// beside themselves only, so the copy runs without the build tree, and a library removed
// from the copy is missing rather than found in the build tree.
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
        copy = fs::path(::testing::TempDir()) /
               ("folder_copy_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
    // The library program loads the book store from the folder it runs in.
    const Lines loaded = output_of("LD_TRACE_LOADED_OBJECTS=1 " + quoted(copy / "hoardex"));
    EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [&](const std::string& line) {
        return line.find("libgamestore.so => " + (copy / "libgamestore.so").string()) !=
               std::string::npos;
    }));
}

TEST_F(CopiedFolder, ALibraryRemovedFromTheCopyIsMissingForValidateAndThePrograms) {
    // The probe itself links the record store in some builds: the game store it does not.
    fs::remove(copy / "libgamestore.so");
    fs::copy_file(FOLDER_PROBE, copy / "folderprobe");

    const Lines loaded = output_of("LD_TRACE_LOADED_OBJECTS=1 " + quoted(copy / "hoardex"));
    EXPECT_TRUE(contains(loaded, "\tlibgamestore.so => not found"))
        << ::testing::PrintToString(loaded);

    const Lines report = output_of(quoted(copy / "folderprobe"));
    const auto libraries = std::find(report.begin(), report.end(), "loaded:");
    ASSERT_NE(libraries, report.end()) << ::testing::PrintToString(report);
    EXPECT_TRUE(contains(report, "quillpad - ok"));
    EXPECT_TRUE(contains(report, "quillview - ok"));
    EXPECT_TRUE(contains(report, "libgamestore.so ")) << ::testing::PrintToString(report);
    // Every library of the suite, the controls too, comes from the copy.
    EXPECT_TRUE(contains(Lines(libraries, report.end()), (copy / "libquillpad.so").string()));
    for (auto line = libraries; line != report.end(); ++line)
        EXPECT_FALSE(from_build_tree(*line)) << *line;
}

} // namespace
} // namespace validate::test
