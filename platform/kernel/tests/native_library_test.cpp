/*
 * Checks how libraries are loaded from a folder and their exports bound by name, and which error
 * is raised when a library, or one that it needs, is missing or damaged. Most tests copy the real
 * sample libraries from the program folder into a folder of their own and damage the copy, so they
 * depend on those samples being built beside the test program.
 */
#include "kernel/elf_file.h"
#include "kernel/file_version.h"
#include "kernel/module.h"
#include "kernel/native_library.h"

#include "raised.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace kernel;
namespace fs = std::filesystem;

// Exports of the sample libraries, declared as a library's header declares its exports.
extern "C" uint32_t sample_alloc(uint32_t bytes, char fill);
extern "C" uint32_t sample_free(uint32_t handle);

namespace {

// The sample library beside the test program, which is its program folder.
constexpr const char* kSample = "libkernel_sample_plain.so";

} // namespace

TEST(NativeLibrary, AnExportIsBoundByNameFromTheProgramFolder) {
    // Static, so that the lambda below can use it without a capture.
    static NativeLibrary sample(kSample);
    auto alloc = ORVANTA_BOUND(sample, sample_alloc);
    // The address is traced back to its file, which proves that the export came from this library
    // and not from another that has the same name.
    EXPECT_EQ(fs::path(ModuleFileName(reinterpret_cast<const void*>(alloc))),
              fs::path(ProgramFolder()) / kSample);
    const uint32_t block = alloc(16, 'x');
    EXPECT_NE(block, 0u);
    EXPECT_EQ(ORVANTA_BOUND(sample, sample_free)(block), 0u);
    std::string description;
    EXPECT_EQ(test::ErrorOf([] { sample.Export("no_such_export"); }, &description),
              kEntryPointNotFound);
    EXPECT_EQ(description, std::string("Can't find DLL entry point no_such_export in ") + kSample);
}

TEST(NativeLibrary, AMissingLibraryRaisesFileNotFoundAtEveryCall) {
    NativeLibrary missing("libnot_in_the_folder.so");
    // The second round shows that a failed load is raised again and not remembered as done.
    for (int call = 0; call < 2; ++call) {
        std::string description;
        EXPECT_EQ(test::ErrorOf([&] { missing.Export("anything"); }, &description), kFileNotFound);
        EXPECT_EQ(description, "File not found: libnot_in_the_folder.so");
    }
}

// A library cut short is refused before it is loaded, wherever it is cut: loading it would
// map pages past the end of the file, and touching them kills the process.
TEST(NativeLibrary, ALibraryCutShortIsRefusedAndHasNoVersion) {
    const std::string image = TestFolder::ReadBytes((fs::path(ProgramFolder()) / kSample).string());
    // Keeps every fixed size below a real cut; with a smaller image, substr could return the whole
    // file.
    ASSERT_GT(image.size(), 4096u);
    TestFolder dir;
    dir.write(kSample, image);
    // The whole copy must pass first, so that the refusals below can only come from the cut.
    EXPECT_TRUE(ElfFileIsWhole(dir.file(kSample)));
    EXPECT_NE(OpenLibrary(dir.path(), kSample), nullptr);
    // From an empty file to one that lacks only its last byte.
    for (size_t size : {size_t{0}, size_t{64}, size_t{1000}, image.size() / 2, image.size() - 1}) {
        SCOPED_TRACE(size);
        // Each cut has its own name, so no library opened earlier can answer for it.
        const std::string cut = "libcut" + std::to_string(size) + ".so";
        dir.write(cut, image.substr(0, size));
        EXPECT_FALSE(ElfFileIsWhole(dir.file(cut)));
        EXPECT_FALSE(ReadFileVersion(dir.file(cut)).has_value());
        std::string description;
        EXPECT_EQ(test::ErrorOf([&] { OpenLibrary(dir.path(), cut); }, &description),
                  kErrorLoadingLibrary);
        // Only the start is compared, as a reason may follow the name.
        EXPECT_EQ(description.rfind("Error in loading DLL " + cut, 0), 0u) << description;
    }
    // An absent file is a different error from a damaged one.
    EXPECT_EQ(test::ErrorOf([&] { OpenLibrary(dir.path(), "libabsent.so"); }), kFileNotFound);
}

// A library of the folder that another needs is missing or damaged: the error names that
// one rather than the loader's failure to load the other, and nothing is loaded.
TEST(NativeLibrary, ALibraryWhoseNeededLibraryIsMissingOrDamagedNamesIt) {
    const std::string needing = "libkernel_sample_needing.so",
                      needed = "libkernel_sample_needed.so";
    const fs::path built = ProgramFolder();
    const std::string image = TestFolder::ReadBytes((built / needed).string());
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        int32_t error;
        std::string description;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, kFileNotFound, "File not found: " + needed},
        {"a folder", [&](const fs::path& at) { fs::create_directory(at); }, kFileNotFound,
         "File not found: " + needed},
        {"a link loop",
         [&](const fs::path& at) {
             // The two links name each other, so following them never reaches a file. Their
             // targets are relative and resolve in the folder of the links.
             fs::create_symlink(needed + ".loop", at);
             fs::create_symlink(needed, at.string() + ".loop");
         },
         kFileNotFound, "File not found: " + needed},
        {"cut short",
         [&](const fs::path& at) { std::ofstream(at, std::ios::binary) << image.substr(0, 1000); },
         kErrorLoadingLibrary, "Error in loading DLL " + needed},
        {"empty", [&](const fs::path& at) { std::ofstream(at).flush(); }, kErrorLoadingLibrary,
         "Error in loading DLL " + needed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        // The needing library is copied whole, so only the needed one can be at fault.
        dir.write(needing, TestFolder::ReadBytes((built / needing).string()));
        c.make(fs::path(dir.path()) / needed);
        std::string description;
        EXPECT_EQ(test::ErrorOf([&] { OpenLibrary(dir.path(), needing); }, &description), c.error);
        // The whole text is compared: it must name the needed library, not the one that was asked
        // for.
        EXPECT_EQ(description, c.description);
        // The failed attempt must not leave the needing library held, or a later open could find
        // it.
        EXPECT_EQ(HeldLibrary(needing), nullptr);
    }
}

TEST(ElfFile, NeededNamesTheLinkedLibraries) {
    std::vector<std::string> needed;
    // The names are copied out within the callback, for use after it has returned.
    ASSERT_TRUE(WithElfFile((fs::path(ProgramFolder()) / kSample).string(),
                            [&](ElfFile& elf) { needed = elf.Needed(); }));
    // Looks for single names and not for the exact list, since the toolchain may link further
    // libraries.
    EXPECT_NE(std::find(needed.begin(), needed.end(), "liborvanta_kernel.so"), needed.end())
        << ::testing::PrintToString(needed);
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libc.so.6"), needed.end());
}
