/*
 * Splits PGN text into games and stores chapters of games as rows of a library file.
 * WriteDrillBook writes a BOOK row with the title and the chapter count, then one row per chapter
 * whose two cells come from ChapterCells. The index cell locates each game in the games cell by
 * offset and length, so the two must be built together.
 */
#include "drills/notequiz/drillbookwriter.h"

#include "drills/notequiz/cgndchapter.h"
#include "library/covb1cgl.h"

#include <cctype>
#include <sstream>

namespace notequiz {
namespace {

bool starts_game(const std::string& line) {
    if (line.size() < 6 || line[0] != '[') return false;
    std::string name = line.substr(1, 5);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The character after the name must end it: a line starting with [EventDate does not start a
    // game.
    return name == "event" && (line.size() == 6 || line[6] == ' ' || line[6] == '"');
}

std::string trim_space(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

} // namespace

std::vector<std::string> SplitPgnGames(const std::string& text) {
    std::vector<std::string> games;
    std::istringstream in(text);
    std::string line, current;
    bool any = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (starts_game(line)) {
            if (any && !trim_space(current).empty()) games.push_back(trim_space(current) + "\n");
            // Lines before the first Event tag are dropped here, since any is still false and
            // nothing has been stored.
            current.clear();
            any = true;
        }
        current += line + "\n";
    }
    if (any && !trim_space(current).empty()) games.push_back(trim_space(current) + "\n");
    return games;
}

void ChapterCells(const DrillBookChapter& chapter, std::string& index, std::string& games) {
    games.clear();
    std::string list;
    for (const DrillBookGame& g : chapter.Games) {
        if (!list.empty()) list += " ";
        // The size of games is taken before the text is appended, so it is the game's offset. The
        // length leaves out the newline added after each game: texts of 300 and 200 bytes get "0
        // 300" and "301 200".
        list += "[" + g.Title + "] " + std::to_string(games.size()) + " " +
                std::to_string(g.PGN.size());
        games += g.PGN + "\n";
    }
    index = "[" + chapter.Title + "] " + std::to_string(chapter.Games.size());
    // Appended as a char; as a string literal the NUL would end the text and add nothing.
    index += '\0';
    index += list;
}

int32_t WriteDrillBook(const std::string& path, const std::string& title,
                       const std::vector<DrillBookChapter>& chapters) {
    library::covb1cgl lib;
    lib.Let_BookTitle(title);
    int32_t status = lib.CreateCGL(path, "");
    if (status != 0) return status;
    for (const char* column : {"Index", "PGN"}) {
        status = lib.AddColumn(column);
        // Once CreateCGL has succeeded, the failure paths abandon the file before they return.
        if (status != 0) {
            lib.AbandonCGL();
            return status;
        }
    }
    lib.Let_Row("BOOK");
    lib.Let_Col("Index");
    lib.Let_DataString("[" + title + "] " + std::to_string(chapters.size()));
    for (size_t n = 0; n < chapters.size(); ++n) {
        std::string index, games;
        ChapterCells(chapters[n], index, games);
        // Chapters are keyed from 1, while the vector counts from 0.
        lib.Let_Row(cgndchapter::ChapterKey(int32_t(n + 1)));
        lib.Let_Col("Index");
        lib.Let_DataString(index);
        lib.Let_Col("PGN");
        lib.Let_DataString(games);
    }
    // The cell writes return no status here; a failure shows in this flag, tested once before the
    // close. The -1 covers a failure without a status, so that it does not come back as 0, which
    // means success.
    if (lib.Get_WriteFailed()) {
        lib.AbandonCGL();
        return lib.Get_LastStatus() ? lib.Get_LastStatus() : -1;
    }
    lib.CloseCGL();
    return lib.Get_CloseStatus();
}

} // namespace notequiz
