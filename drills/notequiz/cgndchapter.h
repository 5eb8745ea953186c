// One chapter of the drill book: its title, its game list (title, offset and length of each
// game in the chapter's games text) and, on request, the PGN text of one game found by
// title or by number. The games' text is read from the file at each request.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace library {
class covb1cgl;
}

namespace notequiz {

class cgndbook;

struct ChapterGame {
    std::string Title;
    int32_t Offset = 0;
    int32_t Length = 0;
};

class cgndchapter {
public:
    // A game title (text) or a game number.
    using Key = std::variant<std::string, int32_t>;

    void FreeObjects() { book_ = nullptr; }
    const std::string& Title() const { return title_; }
    std::string Title(int32_t index) const;
    int32_t Games() const { return count_; }
    std::string PGNString(const Key& key) const;
    // The game number of a key: a text is a title (0 when none matches), a number itself.
    int32_t GameNumber(const Key& key) const { return title_index(key); }
    void LoadChapter(cgndbook* book, int32_t chapter, library::covb1cgl& library);
    const std::string& RowKey() const { return row_; }
    std::string Module() const { return "cgndchapter"; }

    // "CH" and the chapter number in six digits.
    static std::string ChapterKey(int32_t chapter);

private:
    int32_t title_index(const Key& key) const;
    void strip_part_1();
    void load_game_array();

    std::string title_, row_, index_, list_;
    int32_t count_ = 0;
    cgndbook* book_ = nullptr; // the book owns the chapter
    std::vector<ChapterGame> games_;
};

} // namespace notequiz
