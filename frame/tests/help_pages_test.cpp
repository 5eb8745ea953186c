// Every topic a program opens by number is an anchor of that program's help page.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string page_text(const std::string& page) {
    // ORVANTA_BIN names the folder that holds help; when it is unset the pages are looked for
    // below the working directory.
    const char* bin = std::getenv("ORVANTA_BIN");
    std::ifstream in(std::filesystem::path(bin ? bin : ".") / "help" / (page + ".html"));
    // A page that cannot be opened gives an empty text, which the test reports under the page's
    // name.
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Page {
    const char* Name;
    std::vector<int> Topics;
};

TEST(HelpPages, HoldEveryTopicTheirProgramOpens) {
    // Nothing here reads the numbers from the programs, so a topic that a program newly opens is
    // checked only once it is added to this table.
    const Page pages[] = {
        {"editor",
         {300000, 400000, 500000, 200100, 4010100, 600100, 601000, 2300303, 21200, 400500, 500100,
          30060003}},
        {"hoardex", {2, 400000, 500000, 4010100, 7000000, 600100}},
        {"gamelens", {200100, 4010100, 600100}},
        {"gamesieve", {20000, 20010, 20020}},
        {"notequiz", {100, 20000, 21100, 21200, 21300, 21400, 21500, 21600, 21900, 23000, 24000}},
        {"patternquiz", {100, 20000, 21100, 21200, 21300, 21400, 21900, 23000, 24000}},
        {"squarequiz",
         {100, 20000, 21100, 21200, 21300, 21400, 21900, 22100, 22200, 22300, 22400, 22900, 23000,
          24000}},
        // Shared pages: the About box's Help and the chess-font test's.
        {"validate", {2000}},
        {"ovfonts", {100}},
    };
    for (const Page& p : pages) {
        std::string text = page_text(p.Name);
        // The assertion ends the test, so the pages after a missing one are not looked at in that
        // run.
        ASSERT_FALSE(text.empty()) << p.Name;
        for (int topic : p.Topics) {
            // The quotes belong to the text searched for: without them topic 2000 would also be
            // found inside 20000.
            const std::string value = "=\"" + std::to_string(topic) + "\"";
            EXPECT_TRUE(text.find("id" + value) != std::string::npos ||
                        text.find("name" + value) != std::string::npos)
                << p.Name << " #" << topic;
        }
    }
}

} // namespace
