/*
 * Gathers games file by file into one text that can join a list in a single step. Each Read adds
 * to what earlier calls left, sorting a file's games into those kept and those the list's encoding
 * cannot hold. Summary words the totals, so it belongs after the last Read.
 */
#include "programs/editor/frames/gameimport.h"

#include "common/bgenutil.h"
#include "frame/bmain.h"
#include "library/cgamefile.h"

namespace editor {
namespace {

std::string games_count(size_t n) {
    return std::to_string(n) + (n == 1 ? " game" : " games");
}

} // namespace

void GiveTemporaryTitles(library::cgamefile& games) {
    std::vector<library::cgamefile::TagValueOf> untitled;
    for (int32_t g = 1; g <= games.Get_Games(); ++g)
        if (BGenUtil::Trim(games.Get_TagValue(g, "Title")).empty()) untitled.push_back({g, {}});
    // All titles are asked for in one call and dealt out in game order: if games 2 and 4 of four
    // are untitled, two titles come back and game 2 gets the first.
    std::vector<std::string> titles = BMain::TemporaryGameTitles(int32_t(untitled.size()));
    for (size_t i = 0; i < untitled.size() && i < titles.size(); ++i)
        untitled[i].second = std::move(titles[i]);
    games.Let_TagValues("Title", untitled);
}

bool cgameimport::Read(const std::string& path,
                       const std::function<void(int32_t, int32_t)>& progress) {
    library::cgamefile reader;
    reader.Let_StrictLoad(true);
    if (reader.LoadGDB(path) != library::cgamefile::kLoaded || reader.Get_Games() < 1 ||
        reader.Get_GamefileBuffer().empty())
        return false;
    if (give_titles_) GiveTemporaryTitles(reader);
    const int32_t games = reader.Get_Games();
    // A UTF-8 list holds every character; a Windows-1252 one is asked game by game.
    const bool ask = into_ != kernel::Encoding::Utf8;
    for (int32_t g = 1; g <= games; ++g) {
        std::string game = reader.Get_GameBuffer(g);
        kernel::IntoEncoding(game, kernel::Encoding::Utf8);
        // The conversion into the list's encoding is a trial on a copy. Only its success counts,
        // and the UTF-8 form is what gets kept.
        std::string entered = ask ? game : std::string(), bad;
        if (ask && !kernel::IntoEncoding(entered, into_, &bad)) {
            left_.push_back({path, g, bad});
        } else {
            text_ += game;
            ++kept_;
        }
        // Games left out count as well, so progress reaches the file's total.
        if (progress) progress(g, games);
    }
    return true;
}

std::string cgameimport::Summary() const {
    if (left_.empty()) return "Import successful";
    std::string text = kept_ > 0 ? games_count(size_t(kept_)) + " imported." : "No games imported.";
    const bool one = left_.size() == 1;
    text += "\r\n\r\n" + games_count(left_.size()) +
            (one ? " was not imported: it holds" : " were not imported: each holds") +
            " a character that Windows-1252, the encoding the games here are kept in, cannot "
            "hold.";
    // At most kNamesShown games are named: of 23 left out, 20 are listed and the closing line says
    // 3 more.
    for (size_t i = 0; i < left_.size() && i < kNamesShown; ++i)
        text += "\r\n" + left_[i].File + ", game " + std::to_string(left_[i].Game) + ": \"" +
                left_[i].Character + "\"";
    if (left_.size() > kNamesShown)
        text += "\r\n... and " + std::to_string(left_.size() - kNamesShown) + " more.";
    return text;
}

} // namespace editor
