/*
 * Checks the paths of the program and of loaded code, the command line rebuilt from argv, and
 * temporary files. Some tests change state of the whole process, namely the stored command line
 * and TMPDIR, so they must not run beside others that read it.
 */
#include "kernel/module.h"
#include "kernel/temp_files.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace kernel;

extern "C" const char* sample_module_name();

namespace {
// Only its address matters, as a place inside the program's own code.
void program_function() {}
} // namespace

TEST(Module, ProgramFolderAndName) {
    std::string exe = ExePath();
    EXPECT_EQ(exe.substr(exe.rfind('/') + 1), "kernel_tests");
    EXPECT_EQ(ExeName(), "kernel_tests");
    EXPECT_EQ(ProgramFolder(), std::filesystem::path(exe).parent_path().string());
    EXPECT_NE(ProgramFolder().back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(ProgramFolder()));
}

TEST(Module, ModuleFileNames) {
    EXPECT_EQ(ModuleFileName(nullptr), ExePath());
    // Code of the program itself, and code of the kernel's own library.
    EXPECT_EQ(ModuleFileName(reinterpret_cast<const void*>(&program_function)), ExePath());
    std::string kernelFile = ModuleFileName(reinterpret_cast<const void*>(&ExePath));
    EXPECT_EQ(kernelFile.substr(kernelFile.rfind('/') + 1), "liborvanta_kernel.so");
    // Both sides are made canonical, so links and different spellings of the path do not matter.
    EXPECT_EQ(std::filesystem::canonical(sample_module_name()),
              std::filesystem::canonical(SAMPLE_VERSIONED));
    // The stack belongs to no loaded file, so the name is empty.
    int onStack = 0;
    EXPECT_EQ(ModuleFileName(&onStack), "");
}

// The program name is left out. An argument with a space and an empty one gain quotes, while one
// that brings its own quotes is passed on unchanged.
TEST(Module, CommandLineRebuilt) {
    struct Case {
        std::vector<const char*> argv;
        std::string line;
    } cases[] = {
        {{"gamescribe"}, ""},
        {{"gamescribe", "a.pgn"}, "a.pgn"},
        {{"gamescribe", "/tmp/my games.pgn"}, "\"/tmp/my games.pgn\""},
        {{"gamescribe", "\"/tmp/my games.pgn\",1,2,3,W12"}, "\"/tmp/my games.pgn\",1,2,3,W12"},
        {{"gamescribe", "a", "b c", ""}, "a \"b c\" \"\""},
    };
    for (const Case& c : cases) {
        SetCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(CommandLine(), c.line);
    }
    // No arguments at all: the null argv must not be read, and the earlier line must be gone.
    SetCommandLine(0, nullptr);
    EXPECT_EQ(CommandLine(), "");
}

TEST(TempFiles, FolderFollowsTmpdir) {
    const char* old = std::getenv("TMPDIR");
    // Copied at once, because the setenv calls below may invalidate the pointer.
    std::string saved = old ? old : "";
    struct Case {
        const char* value;
        std::string folder;
    } cases[] = {
        {"/var/tmp", "/var/tmp/"},
        {"/var/tmp/", "/var/tmp/"},
        {"relative", "/tmp/"},
        {"", "/tmp/"},
    };
    for (const Case& c : cases) {
        setenv("TMPDIR", c.value, 1);
        EXPECT_EQ(TempFolder(), c.folder) << c.value;
    }
    unsetenv("TMPDIR");
    EXPECT_EQ(TempFolder(), "/tmp/");
    // If TMPDIR was not set before, the unsetenv above has already restored that state.
    if (old) setenv("TMPDIR", saved.c_str(), 1);
}

TEST(TempFiles, UniqueEmptyFiles) {
    TestFolder dir;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        std::string path = TempFileName(dir.path(), "pgnfile");
        ASSERT_FALSE(path.empty());
        // The earlier files still exist, so each round has to find a new name for the same prefix.
        EXPECT_TRUE(names.insert(path).second);
        std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_EQ(path.substr(0, path.rfind('/')), dir.path());
        EXPECT_EQ(name.substr(0, 3), "pgn");
        EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
    // A prefix cannot lead out of the folder.
    std::string odd = TempFileName(dir.path() + "/", "../x");
    // "../x" is cut to "../" and its slash becomes "_", which leaves ".._"; the slash that ends
    // the folder is not doubled.
    EXPECT_EQ(odd.substr(0, odd.rfind('/')), dir.path());
    EXPECT_EQ(odd.substr(odd.rfind('/') + 1, 3), ".._");
    // The folder is not created: mkstemps fails and the empty text comes back.
    EXPECT_EQ(TempFileName(dir.file("missing"), "abc"), "");
    std::string inTemp = TempFileName("", "kt");
    EXPECT_EQ(inTemp.rfind(TempFolder() + "kt", 0), 0u);
    // This file lies outside the test folder, so it is removed by hand.
    std::filesystem::remove(inTemp);
}
