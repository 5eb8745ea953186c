// A program whose folder lacks its body or a library the body needs, or holds one cut short,
// empty, a folder or a link loop in its place, says so: a box in the program's own title shows the
// run-time error that names the file, and once it is closed the program ends with a status of its
// own, not the loader's 127 nor a signal.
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
    // The body and every library of the folder that it needs, further down too, but those
    // the start program needs itself (without them nothing of the program can run).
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
     {"libnotequiz_body.so", "liborvanta_grid.so", "liborvanta_picture.so", "liborvanta_com.so"}},
    {"patternquiz", {"libpatternquiz_body.so", "liborvanta_grid.so", "liborvanta_com.so"}},
    {"validate", {"libvalidate_body.so", "liborvanta_com.so"}},
    {"annotrim", {"libannotrim_body.so", "liborvanta_com.so"}},
};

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

class ProgramWithout : public ::testing::TestWithParam<Needs> {};

// The table names what the built program needs: a library the body comes to need is tested
// as soon as it does.
TEST_P(ProgramWithout, TheTableNamesEveryFileOfTheFolderTheBodyNeeds) {
    const Needs& n = GetParam();
    const fs::path bin = built_folder();
    std::set<std::string> start, body;
    folder_needs(bin, n.program, start);
    ASSERT_FALSE(start.empty()) << "no program " << n.program << " in " << bin;
    EXPECT_FALSE(start.count("liborvanta_grid.so") || start.count("liborvanta_com.so"))
        << "the start program links more than the kernel and the window core";
    folder_needs(bin, "lib" + n.program + "_body.so", body);
    for (const std::string& file : start)
        body.erase(file);
    EXPECT_EQ(body, n.files);
}

TEST_P(ProgramWithout, AFileOfItsFolderSaysWhichInABoxAndEndsWithAStatus) {
    const Needs& n = GetParam();
    const fs::path bin = built_folder();
    const std::optional<kernel::FileVersion> version =
        kernel::ReadFileVersion((bin / n.program).string());
    ASSERT_TRUE(version) << n.program << " has no version record";
    const std::string title = version->Title;
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    std::set<std::string> files = n.files;
    files.insert(n.stores.begin(), n.stores.end());
    for (const std::string& file : files) {
        for (const Damaged& d : kDamages) {
            // Every file removed and cut short; the component core, which every program
            // needs, as everything else it can be too.
            if (d.damage > Damage::CutShort && file != "liborvanta_com.so") continue;
            SCOPED_TRACE(file + " " + d.name);
            ProgramFolder folder(Program(n.program), "damaged");
            damage(bin, folder.Dir(), file, d.damage);
            ProgramRun run(x, folder);
            ASSERT_TRUE(run.Started());
            const xcb_window_t box = run.Await(title, "");
            ASSERT_NE(box, 0u);
            run.Keys(box, {"Return"});
            const std::optional<int> status = run.WaitForEnd(kEndLimit);
            ASSERT_TRUE(status) << "still running after its box was closed\n" << folder.Output();
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0 &&
                        WEXITSTATUS(*status) != 127)
                << Describe(*status) << "\n"
                << folder.Output();
            const std::string output = folder.Output();
            EXPECT_NE(output.find(d.error), std::string::npos) << output;
            EXPECT_NE(output.find(d.naming + file), std::string::npos) << output;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ProgramsWithComponents, ProgramWithout, ::testing::ValuesIn(kNeeds),
                         [](const ::testing::TestParamInfo<Needs>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest
