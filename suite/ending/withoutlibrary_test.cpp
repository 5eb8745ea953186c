// A program whose folder lacks its body or a library the body needs, or holds one cut short,
// empty, a folder or a link loop in its place, says so: a box in the program's own title shows the
// run-time error that names the file, and once it is closed the program ends with status 1, not
// the loader's 127 nor a signal. The start program links nothing of the suite: without the
// window core (or a library of the folder it needs, the kernel too) there is no box, and it
// names the file on standard error and ends with status 1.
#include "suite/ending/programrun.h"

#include "kernel/elf_file.h"
#include "kernel/file_version.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/wait.h>

namespace endingtest {
namespace {

namespace fs = std::filesystem;

struct Needs {
    std::string program;
    // The body and every library of the folder that it needs, further down too, but the
    // window core and what the core needs (without them no box can be shown).
    std::set<std::string> files;
    // The native libraries it opens as it starts, before its window (it can do nothing
    // without them).
    std::set<std::string> stores = {};
};

void PrintTo(const Needs& n, std::ostream* os) {
    *os << n.program;
}

const Needs kNeeds[] = {
    {"gamescribe",
     {"libgamescribe_body.so", "libquillpad.so", "liborvanta_tree.so", "liborvanta_grid.so",
      "liborvanta_picture.so", "liborvanta_com.so"}},
    {"hoardex",
     {"libhoardex_body.so", "libquillview.so", "liborvanta_tree.so", "liborvanta_grid.so",
      "liborvanta_picture.so", "liborvanta_com.so"},
     {"libsegstore.so", "libgamestore.so"}},
    {"gamelens",
     {"libgamelens_body.so", "libquillview.so", "liborvanta_grid.so", "liborvanta_picture.so",
      "liborvanta_com.so"}},
    {"gamesieve",
     {"libgamesieve_body.so", "libquillpad.so", "liborvanta_grid.so", "liborvanta_picture.so",
      "liborvanta_com.so"}},
    {"diagram", {"libdiagram_body.so", "liborvanta_picture.so", "liborvanta_com.so"}},
    {"squarequiz", {"libsquarequiz_body.so", "liborvanta_grid.so", "liborvanta_com.so"}},
    {"notequiz",
     {"libnotequiz_body.so", "liborvanta_grid.so", "liborvanta_picture.so", "liborvanta_com.so"},
     {"libsegstore.so", "libgamestore.so"}},
    {"patternquiz", {"libpatternquiz_body.so", "liborvanta_grid.so", "liborvanta_com.so"}},
    {"validate", {"libvalidate_body.so", "liborvanta_com.so"}},
    {"annotrim", {"libannotrim_body.so", "liborvanta_com.so"}},
};

// The window core, which shows the boxes, and the libraries of the folder it needs; the
// kernel's memory blocks too in a build that keeps the kernel's link to them.
const std::set<std::string> kWindowCore = {"liborvanta_ui.so", "liborvanta_kernel.so",
                                           "liborvanta_helpfiles.so"};
const char* const kKernelMemory = "liborvanta_kernel_memory.so";

// What a file of the folder can be instead of itself.
enum class Damage { Removed, CutShort, Empty, Folder, LinkLoop };

struct Damaged {
    Damage damage;
    const char* name;
    // The error the box shows: its line and the text before the file's name.
    const char* error;
    const char* naming;
};

const Damaged kDamages[] = {
    {Damage::Removed, "removed", "Run-time error '53':", "File not found: "},
    {Damage::CutShort, "cut short", "Run-time error '48':", "Error in loading DLL "},
    {Damage::Empty, "empty", "Run-time error '48':", "Error in loading DLL "},
    {Damage::Folder, "a folder", "Run-time error '53':", "File not found: "},
    {Damage::LinkLoop, "a link loop", "Run-time error '53':", "File not found: "},
};

// The file of the folder made into what the damage says.
void damage(const fs::path& bin, const fs::path& folder, const std::string& file, Damage d) {
    fs::remove(folder / file);
    switch (d) {
    case Damage::Removed:
        break;
    case Damage::CutShort:
        fs::copy_file(bin / file, folder / file);
        fs::resize_file(folder / file, 1000);
        break;
    case Damage::Empty:
        std::ofstream(folder / file).flush();
        break;
    case Damage::Folder:
        fs::create_directory(folder / file);
        break;
    case Damage::LinkLoop:
        fs::create_symlink(file + ".loop", folder / file);
        fs::create_symlink(file, folder / (file + ".loop"));
        break;
    }
}

fs::path built_folder() {
    const char* bin = std::getenv("ORVANTA_BIN");
    return bin ? fs::path(bin) : fs::path();
}

// The files of the folder that the file needs, itself and further down, as the loader
// finds them.
void folder_needs(const fs::path& folder, const std::string& file, std::set<std::string>& found) {
    if (!fs::exists(folder / file) || !found.insert(file).second) return;
    std::vector<std::string> needed;
    kernel::WithElfFile((folder / file).string(),
                        [&](kernel::ElfFile& elf) { needed = elf.Needed(); });
    for (const std::string& name : needed)
        folder_needs(folder, name, found);
}

// The window core of the built folder and what it needs of the folder.
std::set<std::string> window_core() {
    std::set<std::string> core;
    folder_needs(built_folder(), "liborvanta_ui.so", core);
    return core;
}

class ProgramWithout : public ::testing::TestWithParam<Needs> {};

// The table names what the built program needs: a library the body comes to need is tested
// as soon as it does. The start program needs nothing of the folder.
TEST_P(ProgramWithout, TheTableNamesEveryFileOfTheFolderTheBodyNeeds) {
    const Needs& n = GetParam();
    const fs::path bin = built_folder();
    std::set<std::string> start, body;
    folder_needs(bin, n.program, start);
    ASSERT_FALSE(start.empty()) << "no program " << n.program << " in " << bin;
    EXPECT_EQ(start, std::set<std::string>{n.program})
        << "the start program links libraries of the folder";
    folder_needs(bin, "lib" + n.program + "_body.so", body);
    for (const std::string& file : window_core())
        body.erase(file);
    std::set<std::string> core = window_core();
    core.erase(kKernelMemory);
    EXPECT_EQ(core, kWindowCore);
    EXPECT_EQ(body, n.files);
}

// One run of the program with the file of its folder damaged. With a title, a box in that
// title names the file and is closed; without, no box comes and the file is named on
// standard error. Either way the program ends with status 1.
void expect_named(XDisplay& x, const std::string& program, const std::string& file,
                  const Damaged& d, const std::string& title) {
    SCOPED_TRACE(file + " " + d.name);
    ProgramFolder folder(Program(program), "damaged");
    damage(built_folder(), folder.Dir(), file, d.damage);
    ProgramRun run(x, folder);
    ASSERT_TRUE(run.Started());
    if (!title.empty()) {
        const xcb_window_t box = run.Await(title, "");
        ASSERT_NE(box, 0u);
        run.Keys(box, {"Return"});
    }
    const std::optional<int> status = run.WaitForEnd(kEndLimit);
    ASSERT_TRUE(status) << "still running, among " << x.Titles() << "\n" << folder.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << Describe(*status) << "\n"
                                                                 << folder.Output();
    const std::string output = folder.Output();
    if (!title.empty()) {
        EXPECT_NE(output.find(d.error), std::string::npos) << output;
    }
    const std::string named = (title.empty() ? program + ": " : "") + d.naming + file;
    EXPECT_NE(output.find(named), std::string::npos) << output;
}

TEST_P(ProgramWithout, AFileOfItsFolderSaysWhichInABoxAndEndsWithStatus1) {
    const Needs& n = GetParam();
    const fs::path bin = built_folder();
    const std::optional<kernel::FileVersion> version =
        kernel::ReadFileVersion((bin / n.program).string());
    ASSERT_TRUE(version) << n.program << " has no version record";
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    std::set<std::string> files = n.files;
    files.insert(n.stores.begin(), n.stores.end());
    for (const std::string& file : files)
        for (const Damaged& d : kDamages)
            expect_named(x, n.program, file, d, version->Title);
}

// Without a window core that opens there is no box: the start program names the file on
// standard error and ends at once.
TEST_P(ProgramWithout, AFileOfTheWindowCoreIsNamedOnStandardErrorWithStatus1) {
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (const std::string& file : window_core())
        for (const Damaged& d : kDamages)
            expect_named(x, GetParam().program, file, d, "");
}

INSTANTIATE_TEST_SUITE_P(ProgramsWithComponents, ProgramWithout, ::testing::ValuesIn(kNeeds),
                         [](const ::testing::TestParamInfo<Needs>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest
