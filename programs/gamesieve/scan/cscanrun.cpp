/*
 * Runs a scan over the selected files and reports each finding to the host. scan_the_files sends
 * every file down one of three routes: a book, a file with one game, or a file with several. All
 * three pass their games through check_game, which loads a game, optionally reformats it, searches
 * it and saves failures or matches. Counting the files beforehand gives the total and leaves the
 * first file loaded for the scan. The single game_ object is shared by all steps, so a game's
 * results must be used before it is cleared.
 */
#include "programs/gamesieve/scan/cscanrun.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/lineends.h"
#include "kernel/file_replace.h"
#include "kernel/vbruntime.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "programs/gamesieve/scan/cfiltermodel.h"
#include "programs/gamesieve/scan/gamesearch.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace gamesieve {
namespace {

constexpr const char* kDisallowed = " - reformat/replace function disallowed.";
constexpr const char* kNotAGameFile = " not a game file.";
constexpr int32_t kImport = 100;

std::string file_name_of(const std::string& path) {
    std::string folder, name;
    BGenUtil::SplitFileName(path, folder, name);
    return name;
}

// Binary mode keeps the line ends as they are on disk, so a copy made from these bytes is exact.
// An empty file succeeds with no bytes.
bool read_bytes(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Game 42 becomes "000042", so file names sort in game order up to 999999. A longer number is
// written in full, not cut.
std::string six_digits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%06d", int(n));
    return text;
}

} // namespace

cscanrun::cscanrun(iscanhost& host, chess::CGame& game, const cfiltermodel& filter)
    : host_(host), game_(game), filter_(filter) {}

cscanrun::~cscanrun() = default;

// A folder that already exists is a success, since every saved game of one source file asks for
// the same folder. One level is created, so the parent must exist. The reason is set on failure
// alone.
bool add_folder(const std::string& folder, const std::string& name, std::string& reason) {
    std::filesystem::path sub = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (std::filesystem::is_directory(sub, ec)) return true;
    if (std::filesystem::exists(sub, ec)) {
        reason = "a file of that name is in the way";
        return false;
    }
    if (!std::filesystem::create_directory(sub, ec) || ec) {
        reason = ec ? ec.message() : "it cannot be made";
        return false;
    }
    return true;
}

// Compares the files themselves rather than their names, so two spellings of one path count as the
// same. A target that does not exist yet gives false, which lets the save go ahead.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code ec;
    bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

bool cscanrun::is_cgl_file(const std::string& path) {
    // Also a book whose header is overwritten: it is scanned with what still reads.
    return library::covb1::is_library_file(BGenUtil::Trim(path));
}

bool cscanrun::read_only(const std::string& path) {
    return kernel::IsWriteProtected(BGenUtil::Trim(path));
}

// Uses the steady clock, so a change of the system time during a run does not distort the result.
int64_t cscanrun::ElapsedSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                            start_)
        .count();
}

// Without a ref the result is a plain message tied to no game, and the file, chapter and game
// fields keep their defaults.
void cscanrun::add(const std::string& text, int32_t kind, const GameRef* ref, int32_t line,
                   const std::string& move) {
    ScanResult r;
    r.Text = text;
    r.Kind = kind;
    if (ref) {
        r.File = ref->File;
        r.Source = ref->Source;
        r.Chapter = ref->Chapter;
        r.Game = ref->Game;
    }
    r.Line = line;
    r.Move = move;
    host_.AddItem(r);
}

void cscanrun::count_game() {
    ++GamesScanned;
    host_.ShowProgress();
}

void cscanrun::count_the_files() {
    TotalGames = 0;
    counted_.reset();
    auto file = std::make_unique<library::cgamefile>();
    file->Let_ReadTags(false);
    // Last to first, so that the file loaded last is the one the scan begins with.
    for (size_t m = Files.size(); m-- > 0;) {
        std::string path = BGenUtil::PathJoin(Folder, Files[m]);
        if (is_cgl_file(path)) {
            library::covb1 book;
            // What cannot be read adds nothing to the total; the scan is what reports it.
            if (book.LoadBook(path, true) != 0) continue;
            for (int32_t c = 1; c <= book.Get_Chapters(); ++c)
                if (file->LoadFromBuffer(book.Get_ChapterGamesBuffer(c)) == 0)
                    TotalGames += file->Get_Games();
        } else if (file->LoadGDB(path) == library::cgamefile::kLoaded) {
            TotalGames += file->Get_Games();
            // Index 0 is the last pass of this loop, so giving the object away here leaves no
            // later pass without one.
            if (m == 0) {
                counted_ = std::move(file);
                counted_path_ = path;
            }
        }
    }
}

// Returns the number of games, with 0 for both a failed load and a file without games. The kept
// file matches by path and is moved out, so it serves once; a second request for that path reads
// the disk again.
int32_t cscanrun::load_for_scan(const std::string& path,
                                std::unique_ptr<library::cgamefile>& file) {
    if (counted_ && counted_path_ == path) {
        // As the count loaded it, moments ago.
        file = std::move(counted_);
        return file->Get_Games();
    }
    return file->LoadGDB(path) == library::cgamefile::kLoaded ? file->Get_Games() : 0;
}

void cscanrun::scan_the_files() {
    ErrorCount = 0;
    add("Scanning started " + kernel::vb::Format(kernel::vb::Now(), "mmm d, yyyy"));
    start_ = std::chrono::steady_clock::now();
    start_wall_ = std::time(nullptr);
    host_.ClearRunBar();
    // The scan reads the games' texts alone, never their tags.
    auto file = std::make_unique<library::cgamefile>();
    file->Let_ReadTags(false);
    // A new selection made during the run replaces the host's list, not this copy.
    const std::vector<std::string> files = Files;
    for (size_t m = 0; m < files.size(); ++m) {
        CurrentFile = int32_t(m);
        host_.SelectFile(CurrentFile);
        // Gives the host a chance to handle a cancel request or a repaint between files.
        host_.DoEvents();
        const std::string& entry = files[m];
        std::string path = BGenUtil::PathJoin(Folder, entry);
        if (is_cgl_file(path)) {
            library::covb1 book;
            if (book.LoadBook(path, true) != 0) {
                // A book damaged past reading says what is wrong with it.
                add(entry + kNotAGameFile +
                    (book.Get_Damaged() ? " " + book.Get_ErrorText() : std::string()));
            } else {
                // The chapters that read are scanned; the lost ones are named.
                if (!book.Get_DamageText().empty()) add(book.Get_DamageText());
                scan_the_gdb(book);
            }
        } else {
            const int32_t games = load_for_scan(path, file);
            // The game count picks the route. A file with one game is rewritten or copied as a
            // whole, while games from a larger file are handled one by one.
            if (games == 0)
                // Why, where the load says so (a file in UTF-16, one that cannot be read).
                add(entry + kNotAGameFile +
                    (file->Get_ErrorText().empty() ? "" : " " + file->Get_ErrorText()));
            else if (games == 1)
                scan_the_pgn(*file);
            else
                scan_the_gdb(*file);
        }
        host_.DoEvents();
        // Cancelling is tested first, so a cancelled run does not also report that it stopped on
        // an error.
        if (host_.CancelRequested()) break;
        if (ErrorCount >= 1 && Options.StopOnError) {
            add("Error encountered.");
            break;
        }
    }
    file.reset();
    counted_.reset();
    if (host_.CancelRequested()) {
        add("Scan cancelled.");
        host_.ClearCancel();
    }
    const int64_t elapsed = ElapsedSeconds();
    add(std::to_string(GamesScanned) + " files scanned, " + std::to_string(ErrorCount) +
        " in error.");
    // 3725 seconds give 3725 / 3600 = 1 hr, 62 % 60 = 2 min and 3725 % 60 = 5 sec.
    add("Elapsed time: " + std::to_string(elapsed / 3600) + " hr, " +
        std::to_string(elapsed / 60 % 60) + " min, " + std::to_string(elapsed % 60) + " sec.");
}

// A format of 0 means as-is and takes the type of the game now loaded, so this must be called
// between the load and ClearGame.
int32_t cscanrun::save_format() {
    return Options.SaveFormat >= 1 ? Options.SaveFormat : game_.Get_PGNFileType();
}

// A write-protected file is still checked and searched; just the rewrite is dropped. No output
// string is passed, because check_game writes a single game straight back to its file.
void cscanrun::scan_the_pgn(library::cgamefile& file) {
    GameRef ref{file.Get_FileName(), file.Get_FullName(), rsSingle, 0, 0, file.Get_LineEnd()};
    const bool ro = read_only(ref.File);
    if (Options.SaveFiles && ro) add(ref.Label + kDisallowed);
    check_game(file.Get_GameBuffer(1), ref, Options.SaveFiles && !ro, nullptr);
    count_game();
}

void cscanrun::scan_the_gdb(library::cgamefile& file) {
    const std::string name = file.Get_FileName();
    const std::string path = file.Get_FullName();
    const bool ro = read_only(path);
    const bool reformat = Options.SaveFiles && !ro;
    if (Options.SaveFiles && ro) add(name + kDisallowed);
    host_.ShowFileBar(true);
    const int32_t games = file.Get_Games();
    // The file's games as read, the reformatted ones put in their place as the loop goes;
    // the file is rebuilt and written once, after the last game.
    std::vector<std::string> texts;
    if (reformat) texts.reserve(size_t(games));
    bool replaced = false;
    for (int32_t g = 1; g <= games; ++g) {
        GameRef ref{name + " game " + std::to_string(g), path, rsMulti, 0, g, file.Get_LineEnd()};
        const std::string read = file.Get_GameBuffer(g);
        std::string text;
        // check_game has to stay the left operand: it must run for every game, also when nothing
        // is reformatted. A game that fails to load keeps its original text in the rebuilt file.
        if (check_game(read, ref, reformat, &text) && reformat) {
            library::cgamefile::TrimForSave(text, ref.LineEnd);
            texts.push_back(std::move(text));
            replaced = true;
        } else if (reformat) {
            texts.push_back(read);
        }
        host_.FileProgress(float(g), float(games));
        // On a cancel the game just checked is already in texts but is not added to the count.
        if (host_.CancelRequested()) break;
        count_game();
    }
    // If no game was reformatted, the file is not written at all.
    if (reformat && replaced) {
        std::string whole;
        for (const std::string& t : texts)
            whole += t;
        // After a cancel, the games not reached are added unchanged. With 10 games and a cancel
        // after the fourth, texts holds 4 and this loop adds 5 to 10; without it they would be
        // lost from the file.
        for (int32_t g = int32_t(texts.size()) + 1; g <= games; ++g)
            whole += file.Get_GameBuffer(g);
        // Replaces the file's contents in memory, so it must follow the loop above, which still
        // reads the old games from it.
        file.Let_GamefileBuffer(whole);
        if (file.SaveGameFile(path) != library::cgamefile::kSaved)
            add(name + " - could not be written (" + file.Get_ErrorText() +
                "); the file is unchanged.");
    }
    host_.ShowFileBar(false);
}

// Checks and searches a book's games but does not rewrite them, so a reformat request is answered
// with a message. The chapters are read twice: once for the total, once for the scan.
void cscanrun::scan_the_gdb(library::covb1& book) {
    const std::string path = book.Get_FileName();
    const std::string name = file_name_of(path);
    if (Options.SaveFiles) add(name + kDisallowed);
    host_.ShowFileBar(true);
    const int32_t chapters = book.Get_Chapters();
    library::cgamefile chapter;
    chapter.Let_ReadTags(false);
    int32_t total = 0, k = 0;
    for (int32_t c = 1; c <= chapters; ++c)
        if (chapter.LoadFromBuffer(book.Get_ChapterGamesBuffer(c)) == 0)
            total += chapter.Get_Games();
    bool cancelled = false;
    for (int32_t c = 1; c <= chapters && !cancelled; ++c) {
        library::cgamefile games;
        games.Let_ReadTags(false);
        if (games.LoadFromBuffer(book.Get_ChapterGamesBuffer(c)) != 0 || games.Get_Games() == 0)
            continue;
        for (int32_t g = 1; g <= games.Get_Games(); ++g) {
            GameRef ref{name + " game " + std::to_string(c) + "/" + std::to_string(g), path, rsBook,
                        c, g};
            check_game(games.Get_GameBuffer(g), ref, false, nullptr);
            // k runs on across chapters: with chapters of 3 and 2 games, game 2/1 shows as 4 of 5.
            ++k;
            host_.FileProgress(float(k), float(std::max(total, 1)));
            if (host_.CancelRequested()) {
                // The break leaves the inner loop alone; the flag ends the chapter loop.
                cancelled = true;
                break;
            }
            count_game();
        }
    }
    book.Clear();
    host_.ShowFileBar(false);
}

// Returns whether the game loaded, not whether a search matched. A reformatted single game is
// written at once; one from a larger file is handed back through reformatted, for the caller to
// put in place.
bool cscanrun::check_game(const std::string& text, const GameRef& ref, bool reformat,
                          std::string* reformatted) {
    // The load clears the game first; each check leaves it cleared.
    const int32_t loaded = game_.LoadPGNFromBuffer(text);
    if (loaded != 0) {
        // The failure is saved and the error text fetched before ClearGame, while the game still
        // holds the state of the failed load.
        if (Options.SaveSpecial) save_failure(text, ref);
        add("Illegal move: " + ref.Label, rkIllegal, &ref);
        if (ref.Source != rsBook) add("   " + game_.Get_PGNErrorText(), rkIllegal, &ref);
        ++ErrorCount;
        game_.ClearGame();
        return false;
    }
    if (reformat) {
        std::string buffer;
        game_.GetSaveBuffer(buffer, 0, 0, false, save_format());
        // The game goes back into its file with the file's own line ends.
        if (ref.LineEnd != "\r\n") buffer = common::WithLineEnds(buffer, ref.LineEnd);
        if (ref.Source == rsSingle)
            write_target(ref.File, buffer, ref);
        else if (reformatted)
            *reformatted = buffer;
    }
    bool matched = false;
    std::string lastRef;
    bool searched = false;
    auto report = [&](const char* head, const SearchResult& r, int32_t kind) {
        searched = true;
        lastRef = kernel::vb::UCase(r.Color) + std::to_string(r.Move);
        if (r.Color.empty()) return;
        matched = true;
        std::string line = r.Line > 1 ? std::to_string(r.Line) : "";
        add(head + ref.Label + " " + line + lastRef, kind, &ref, r.Line > 1 ? r.Line : 0, lastRef);
    };
    if (Options.SearchPosition)
        report("Board match: ", look_for_board(game_, host_.SearchImage(), Options.BoardIncVary),
               rkBoard);
    if (Options.SearchFilter)
        report("Piece/pawn match: ", look_for_count(game_, filter_, Options.CountIncVary), rkCount);
    if (Options.SearchECO) {
        std::string code = look_for_eco(game_, Options.ECOString);
        if (!code.empty()) {
            matched = true;
            add("ECO match: " + code + " " + ref.Label, rkECO, &ref, 0,
                ref.Source == rsSingle ? "" : (searched ? lastRef : "0"));
        }
    }
    // One save covers however many searches matched. It must precede ClearGame, since save_match
    // writes from the loaded game.
    if (matched && Options.SaveSpecial) save_match(ref);
    game_.ClearGame();
    return true;
}

// Builds the save path. A single game keeps its file name; others go into a folder named after
// their source, extension included: game 42 of games.pgn becomes games.pgn/000042.pgn, and game 7
// of a book's chapter 2 becomes 2_7.pgn. An empty result means the folder could not be made and
// that this has been reported, so callers just return.
std::string cscanrun::target_of(const GameRef& ref) {
    std::string name = file_name_of(ref.File);
    if (ref.Source == rsSingle) return BGenUtil::PathJoin(Options.SavePath, name);
    std::string reason;
    if (!add_folder(Options.SavePath, name, reason)) {
        add(ref.Label + " not saved: the folder " + BGenUtil::PathJoin(Options.SavePath, name) +
            " cannot be made (" + reason + ").");
        return {};
    }
    std::string sub = BGenUtil::PathJoin(Options.SavePath, name);
    if (ref.Source == rsMulti) return BGenUtil::PathJoin(sub, six_digits(ref.Game) + ".pgn");
    return BGenUtil::PathJoin(sub, std::to_string(ref.Chapter) + "_" + std::to_string(ref.Game) +
                                       ".pgn");
}

bool cscanrun::write_target(const std::string& target, const std::string& bytes,
                            const GameRef& ref) {
    if (kernel::ReplaceFileContents(target, bytes)) return true;
    add(ref.Label + " not saved: " + target + " could not be written; it is unchanged.");
    return false;
}

// Copies a game that did not load, using its raw text since there is no valid game to format. For
// a single-game file the bytes come from disk, so the copy is the whole file as it stands.
void cscanrun::save_failure(const std::string& text, const GameRef& ref) {
    std::string target = target_of(ref);
    if (target.empty()) return;
    if (same_file(target, ref.File)) {
        add(ref.Label + " not copied: the save folder target is the file itself.");
        return;
    }
    std::string bytes = text;
    if (ref.Source == rsSingle && !read_bytes(ref.File, bytes)) {
        add(ref.Label + " not copied: the file could not be read.");
        return;
    }
    write_target(target, bytes, ref);
}

void cscanrun::save_match(const GameRef& ref) {
    std::string target = target_of(ref);
    if (target.empty()) return;
    // When the save folder is the scanned folder, a single game's target is its own source.
    // Stopping here keeps the search from overwriting it.
    if (same_file(target, ref.File)) {
        add(ref.Label + " not saved: the save folder target is the file itself.");
        return;
    }
    std::string buffer;
    // Matches are saved in the import format, whatever Options.SaveFormat says; that option
    // applies to the in-place rewrite.
    game_.GetSaveBuffer(buffer, 0, 0, false, kImport);
    write_target(target, buffer, ref);
}

} // namespace gamesieve
