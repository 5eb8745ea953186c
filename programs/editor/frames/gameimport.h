// The games of PGN files gathered for an import into a game list. Each file is read
// strictly (a text without any game tag line holds no game); for a book chapter every
// untitled game gets the next temporary title; every game the list's encoding can hold is
// kept, in UTF-8, which holds every file's characters, and every other game is left out
// and named. Each file is read, titled and gone through once, so the work grows with the
// games and not faster.
#pragma once

#include "kernel/textcode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace library {
class cgamefile;
}

namespace editor {

// Every game without a Title tag (or with an empty one) gets the next temporary title, in
// one edit of the games.
void GiveTemporaryTitles(library::cgamefile& games);

class cgameimport {
public:
    // A game left out: its file, its number in the file and the character it holds that
    // the list's encoding lacks (UTF-8).
    struct LeftOut {
        std::string File;
        int32_t Game = 0;
        std::string Character;
    };
    // Games left out named in the closing message; the others are counted.
    static constexpr size_t kNamesShown = 20;

    // into: the encoding of the list the games join; giveTitles: untitled games get
    // temporary titles.
    cgameimport(kernel::Encoding into, bool giveTitles) : into_(into), give_titles_(giveTitles) {}

    // Reads one more file, telling progress (games gone through, games of the file) as it
    // goes; false when it holds no PGN game (missing, empty, unreadable or without any game
    // tag line), and then nothing of it is taken.
    bool Read(const std::string& path, const std::function<void(int32_t, int32_t)>& progress);
    // The kept games' text, one after the other as their files hold them.
    const std::string& Text() const { return text_; }
    int32_t Kept() const { return kept_; }
    const std::vector<LeftOut>& Left() const { return left_; }
    // The message that closes the import: "Import successful" when every game was kept,
    // else how many were and which were not.
    std::string Summary() const;

private:
    kernel::Encoding into_;
    bool give_titles_;
    std::string text_;
    int32_t kept_ = 0;
    std::vector<LeftOut> left_;
};

} // namespace editor
