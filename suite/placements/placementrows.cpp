#include "suite/placements/placementrows.h"

#include "library/cgamefile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace placements {
namespace {

namespace fs = std::filesystem;

// A row: its name, the tags beyond the roster's own (a set-up position), its movetext, and
// whether it may be traced too.
struct Row {
    const char* name;
    const char* tags;
    std::string moves;
    bool traced = true;
    // A game cut at a move: the load's message, and the movetext read before the move.
    const char* message = "";
    const char* read = "";
    // What the movetext must come back as, when it reads other than it is written; the text
    // before the tag pairs.
    std::string expected = {};
    std::string before = {};
};

// Words for a comment of about the given size.
std::string words(size_t size) {
    static const char* const kWords[] = {"White", "keeps", "the",   "pressure", "on",
                                         "d5",    "while", "Black", "regroups", "slowly"};
    std::string text;
    for (size_t i = 0; text.size() < size; ++i)
        text += std::string(kWords[i % 10]) + (i % 23 == 22 ? "\n" : " ");
    return text + "end";
}

// A comment of at least 256 KB: the size from which a line's comment takes over its buffer.
std::string huge_comment() {
    return "{" + words(300 * 1024) + "}";
}

// Sibling variations of Black's second move, each with a comment: with more than 1,024, more
// lines than a game keeps spare boards for.
std::string many_siblings(int count) {
    std::string text = "1. e4 e5 2. Nf3 Nc6 ";
    for (int i = 1; i <= count; ++i)
        text += "(2... d6 {try " + std::to_string(i) + "} 3. d4) ";
    return text + "3. Bb5 *";
}

// A main line of knight shuffles, long enough for the places of its variations to be looked up
// by key, with variations late in it.
std::string long_line() {
    std::string text;
    for (int n = 1; n <= 120; n += 2) {
        text += std::to_string(n) + ". Nf3 Nf6 " + std::to_string(n + 1) + ". Ng1 ";
        if (n % 30 == 29)
            text += "(" + std::to_string(n + 1) + ". Nc3 {or " + std::to_string(n) + "} Ng8) ";
        text += std::to_string(n + 1) + "... Ng8 ";
    }
    return text + "*";
}

std::string with_roster(const Row& row) {
    std::string result = "*";
    for (const char* r : {"1-0", "0-1", "1/2-1/2"})
        if (row.moves.size() >= std::string(r).size() &&
            row.moves.compare(row.moves.size() - std::string(r).size(), std::string::npos, r) == 0)
            result = r;
    return row.before + "[Event \"" + row.name +
           "\"]\n[Site \"Placements\"]\n[Date \"2027.01.02\"]\n" +
           "[Round \"1\"]\n[White \"White\"]\n[Black \"Black\"]\n[Result \"" + result + "\"]\n" +
           row.tags + "\n" + row.moves + "\n\n";
}

// A trace writes every step of a load: more than a few dozen variations or a text of more than
// 64 KB take minutes traced (under ASan), so those are sent through untraced only.
bool traces_in_time(const std::string& text) {
    return text.size() <= 64 * 1024 && std::count(text.begin(), text.end(), '(') <= 40;
}

// The movetext a row must come back with, and the roster's tags it must keep.
placements::Expected expected(const Row& row) {
    return {
        row.expected,
        {std::string("[Event \"") + row.name + "\"]", "[White \"White\"]", "[Black \"Black\"]"}};
}

std::string test_name(const std::string& text) {
    std::string name;
    for (char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

const char* const kBlackToMove =
    "[SetUp \"1\"]\n"
    "[FEN \"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\"]\n";
const char* const kPromotions = "[SetUp \"1\"]\n[FEN \"3r3k/4P3/8/8/8/8/6p1/K7 w - - 0 1\"]\n";

} // namespace

std::vector<Source> PlacementRows() {
    const Row rows[] = {
        // Where a comment has been lost: before a variation's first move.
        {"comment_opening_a_variation", "",
         "1. e4 e5 2. Nf3 ({Also good is} 2. d4 exd4) 2... Nc6 3. Bb5 a6 *"},
        {"two_comments_opening_a_variation", "",
         "1. e4 e5 2. Nf3 ({Also good is} {and sharper} 2. d4 exd4) 2... Nc6 *"},
        {"nested_variations_opening_with_comments", "",
         "1. e4 e5 2. Nf3 ({Also good is} 2. d4 exd4 ({Or} 2... d6 3. dxe5 ({Quieter is} 3. Nf3)"
         " 3... dxe5) 3. Qxd4) 2... Nc6 *"},
        {"sibling_variations_opening_with_comments", "",
         "1. e4 e5 2. Nf3 ({First} 2. d4 exd4) ({Second} 2. Bc4 Nf6) ({Third} 2. Nc3) 2... Nc6 *"},
        {"variation_of_a_Black_move_opening_with_a_comment", "",
         "1. e4 e5 ({The Sicilian} 1... c5 2. Nf3 d6) 2. Nf3 *"},
        {"game_and_variation_starting_with_Black_to_move", kBlackToMove,
         "1... e5 ({Or} 1... c5 2. Nf3) 2. Nf3 Nc6 *"},
        {"variation_of_the_first_move_opening_with_a_comment", "",
         "1. e4 ({Or} 1. d4 d5) ({Or else} 1. c4) 1... e5 *"},
        {"empty_comment_opening_a_variation", "", "1. e4 e5 2. Nf3 ({} 2. d4) 2... Nc6 *"},
        // Comments in variations of one move, and after a first move with variations.
        {"comment_in_a_variation_of_one_move", "", "1. e4 (1. d4 {Closed}) 1... e5 *"},
        {"comments_around_a_variation_of_one_move", "",
         "1. e4 e5 2. Nf3 Nc6 3. Bb5 ({Or} 3. Bc4? { Also played! }) 3... a6 *"},
        {"comment_after_a_first_move_with_variations", "",
         "1. e4 e5 2. Nf3 (2. d4 ({Or} 2. c4) {The centre}) 2... Nc6 *"},
        {"semicolon_comment_opening_a_variation", "",
         "1. e4 e5 2. Nf3 (; Also good is\n2. d4 exd4) 2... Nc6 *"},
        // The other places of comments and glyphs.
        {"comments_after_NAGs", "",
         "1. e4 $1 {best by test} e5 $2 {weak} 2. Nf3!? {a comment after a glyph} (2. d4 $6 "
         "{dubious} exd4 $14) 2... Nc6 $10 *"},
        {"glyphs_alone_and_comments_alone", "",
         "1. e4 $1 e5 {only a comment} 2. Nf3 $13 $36 Nc6 {one} {two} 3. Bb5 *"},
        {"comment_at_a_variations_end", "",
         "1. e4 e5 2. Nf3 (2. d4 exd4 {and Black is fine}) 2... Nc6 *"},
        {"comment_after_a_variation", "",
         "1. e4 e5 2. Nf3 (2. d4 exd4) {back to the game} 2... Nc6 *"},
        {"comment_before_the_result", "", "1. e4 e5 2. Nf3 Nc6 {The game was drawn here} 1/2-1/2"},
        {"comment_before_the_games_first_move", "",
         "{A quiet opening} 1. e4 e5 2. Nf3 (2. d4 {or}) 2... Nc6 *"},
        {"long_comment", "",
         "1. e4 {" + words(3000) + "} e5 2. Nf3 (2. d4 {" + words(2000) + "}) 2... Nc6 *"},
        {"long_comment_opening_a_variation", "",
         "1. e4 e5 2. Nf3 ({" + words(3000) + "} 2. d4) 2... Nc6 *"},
        // The speed work's shortcuts: a long comment that takes over its line's buffer, in
        // the main line and opening a variation; a long last variation made in its source's
        // storage.
        {"huge_comment_taking_over_its_buffer", "", "1. e4 " + huge_comment() + " e5 2. Nf3 *"},
        {"huge_comment_opening_a_variation", "",
         "1. e4 e5 2. Nf3 (" + huge_comment() + " 2. d4 exd4) 2... Nc6 *"},
        {"huge_last_variation_in_its_sources_storage", "",
         "1. e4 e5 2. Nf3 (2. d4 " + huge_comment() + ") 2... Nc6 *"},
        {"huge_comment_before_the_games_first_move", "", huge_comment() + " 1. e4 (1. d4 {or}) *"},
        // Owed boards and owed move texts: variations whose first move castles, takes en
        // passant or promotes, long move texts, moves that name their square of departure.
        {"variations_opening_on_castling_and_en_passant", "",
         "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O (4. c3 {or} Nf6) 4... Nf6 5. d4 exd4 6. e5 d5 "
         "7. Bb3 (7. exd6 {taking en passant} Qxd6) 7... Ne4 8. Nxd4 (8. Re1 {castled} O-O) *"},
        {"promotions_with_capture_and_check", kPromotions,
         "1. exd8=Q+ (1. e8=Q+ {or} Rxe8 2. Kb2) 1... Kg7 2. Kb2 g1=N (2... g1=Q {queening} "
         "3. Qd4+ Kh7) 3. Qd4+ Kh6 *"},
        {"moves_naming_their_square_of_departure", "",
         "1. Nf3 Nf6 2. Nc3 Nc6 3. Nd4 Nd5 4. Ndb5 (4. Ncb5 {or} Ncb4) 4... Ndb4 *"},
        // Spare boards and cells: more variations than a game keeps boards for; a long line
        // whose variations are found by key.
        {"more_variations_than_spare_boards", "", many_siblings(1100), false},
        {"variations_late_in_a_long_line", "", long_line()},
        // Games cut at a move that cannot be played: what was read before it, variations and
        // comments of the main line and of variations alike, comes back in every save.
        {"game_cut_at_an_illegal_move_after_variations", "",
         "1. e4 (1. d4 {a} d5) e5 {b} 2. Nf3 (2. Bc4 {c}) Nc6 3. Bb5 Qxh9 4. O-O *", true,
         "Move B3 'Qxh9' is illegal.",
         "1. e4 (1. d4 {a} d5) e5 {b} 2. Nf3 (2. Bc4 {c}) Nc6 3. Bb5 *"},
        {"variation_cut_at_an_illegal_move_before_later_variations", "",
         "1. e4 e5 (1... c5 {open} 2. Kd3 {x} Nc6) 2. Nf3 (2. Bc4 {c} Nf6) Nc6 $1 {d} *", true,
         "Move 1W2 'Kd3' is illegal.",
         "1. e4 e5 (1... c5 {open}) 2. Nf3 (2. Bc4 {c} Nf6) Nc6 $1 {d} *"},
        {"game_and_variation_cut_with_a_variation_read_inside_it", "",
         "1. e4 e5 2. Nf3 (2. Nc3 Nf6 ({or} 2... Nc6 {n} 3. f4) 3. Ke3 Bb4) Nc6 3. Bb5 Ke6 "
         "(3... a6 {later}) 4. O-O *",
         true, "Move B3 'Ke6' is illegal.",
         "1. e4 e5 2. Nf3 (2. Nc3 Nf6 ({or} 2... Nc6 {n} 3. f4)) Nc6 3. Bb5 *"},
        {"game_cut_at_a_variation_whose_first_move_is_illegal", "",
         "1. e4 (1. d4 {a} d5) e5 (1... Ke7 {x}) 2. Nf3 (2. Nc3) *", true,
         "Move 2W2 'Ke7' is illegal.", "1. e4 (1. d4 {a} d5) e5 *"},
        {"game_cut_at_a_move_that_is_no_move", kBlackToMove,
         "1... e5 ({Or} 1... c5 2. Nf3) 2. Nf3 Nc6 3. Zz9 Bc5 *", true, "Move W3 'Zz9' is illegal.",
         "1... e5 ({Or} 1... c5 2. Nf3) 2. Nf3 Nc6 *"},
        // Shapes other programs and people write. Comments before the tag pairs.
        {"comment_before_the_tag_pairs", "", "1. e4 e5 (1... c5 {or}) 2. Nf3 *", true, "", "",
         "{A note before the tags} 1. e4 e5 (1... c5 {or}) 2. Nf3 *", "{A note before the tags}\n"},
        {"semicolon_comment_before_the_tag_pairs", "", "1. e4 e5 2. Nf3 *", true, "", "",
         "{A note before the tags} 1. e4 e5 2. Nf3 *", "; A note before the tags\n"},
        // Marks standing apart from their move.
        {"marks_standing_apart_from_their_moves", "",
         "1. e4 !? e5 ?? 2. Nf3 ! Nc6 ?! 3. Bb5 !! a6 ? (3... Nf6 !? 4. O-O) 4. Ba4 = Nf6 *", true,
         "", "",
         "1. e4 $5 e5 $4 2. Nf3 $1 Nc6 $6 3. Bb5 $3 a6 $2 (3... Nf6 $5 4. O-O) 4. Ba4 $10 Nf6 *"},
        // Glyphs written as text glued to their moves; checks and promotions stay.
        {"glyphs_glued_to_their_moves", "",
         "1. e4 e5 2. Nf3=+ Nc6+- 3. Bb5+= a6-/+ 4. Ba4+/- Nf6-+ (4... b5=+ 5. Bb3) 5. O-O+/= "
         "Be7=/+ 6. Re1= b5\xE2\x88\x9E 7. Bb3\xC2\xB1 d6\xE2\x88\x93 8. c3~ O-O *",
         true, "", "",
         "1. e4 e5 2. Nf3 $15 Nc6 $18 3. Bb5 $14 a6 $17 4. Ba4 $16 Nf6 $19 (4... b5 $15 5. Bb3) "
         "5. O-O $14 Be7 $15 6. Re1 $10 b5 $13 7. Bb3 $16 d6 $17 8. c3 $13 O-O *"},
        {"glyphs_glued_to_promotions_and_checks", kPromotions, "1. e8=Q+= Rxe8 2. Kb2 g1=Q~ *",
         true, "", "", "1. e8=Q $14 Rxe8 2. Kb2 g1=Q $13 *"},
        // Opinions that readers refuse glued to their moves, written as their glyphs.
        {"opinions_readers_refuse_glued", "", "1. e4!!! e5=! 2. Nf3?!? (2. d4=) Nc6 *", true, "",
         "", "1. e4 $3 $1 e5 $10 $1 2. Nf3 $6 $2 (2. d4 $10) Nc6 *"},
        // Results glued to the last move.
        {"win_glued_to_the_last_move", "", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf71-0", true, "",
         "", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7 1-0"},
        {"draw_glued_to_the_last_move", "", "1. e4 e5 2. Nf3 Nc61/2-1/2", true, "", "",
         "1. e4 e5 2. Nf3 Nc6 1/2-1/2"},
        {"loss_glued_to_a_mate", "", "1. f3 e5 2. g4 Qh4#0-1", true, "", "",
         "1. f3 e5 2. g4 Qh4 0-1"},
        // Glyphs written as text standing as words of their own.
        {"text_glyphs_standing_alone", "",
         "1. e4 \xC2\xB1 e5 \xE2\x88\x93 2. Nf3 \xE2\xA9\xB2 Nc6 \xE2\xA9\xB1 3. Bb5 ~ a6 N 4. Ba4 "
         "RR Nf6 "
         "(4... b5 N 5. Bb3 \xC2\xB1) 5. O-O *",
         true, "", "",
         "1. e4 $16 e5 $17 2. Nf3 $14 Nc6 $15 3. Bb5 $13 a6 $146 4. Ba4 $145 Nf6 (4... b5 $146 5. "
         "Bb3 $16) 5. O-O *"},
        // Variations before the first move of their line.
        {"variation_opening_a_variation", "", "1. e4 e5 ((1... c5 {x}) 1... e6 {y}) 2. Nf3 *", true,
         "", "", "1. e4 e5 (1... c5 {x}) (1... e6 {y}) 2. Nf3 *"},
        {"comment_and_variation_alone_in_a_variation", "",
         "1. e4 e5 ({pre} (1... c5 {z})) 2. Nf3 *", true, "", "",
         "1. e4 e5 ({pre} 1... c5 {z}) 2. Nf3 *"},
        {"variation_of_a_comment_alone", "", "1. e4 ({only a comment} $1) e5 *", true, "", "",
         "1. e4 $1 {only a comment} e5 *"},
        {"variation_before_the_games_first_move", "", "{A start} (1. d4 {x}) 1. e4 e5 *", true, "",
         "", "{A start} 1. e4 (1. d4 {x}) e5 *"},
    };
    std::vector<Source> sources;
    for (const Row& row : rows) {
        std::string text = with_roster(row);
        const bool traced = row.traced && traces_in_time(text);
        std::string read = *row.read ? with_roster({row.name, row.tags, row.read}) : "";
        sources.push_back({row.name, std::move(text), traced, row.message, std::move(read), {}});
        if (!row.expected.empty()) sources.back().games.push_back(expected(row));
    }
    // A comment before the second game's tag pairs is that game's.
    const Row first{"first", "", "1. e4 e5 2. Nf3 1-0", true, "", "", "1. e4 e5 2. Nf3 1-0"};
    const Row second{"second",
                     "",
                     "1. d4 d5 *",
                     true,
                     "",
                     "",
                     "{About the second} 1. d4 d5 *",
                     "{About the second}\n"};
    sources.push_back({"comment_before_the_second_games_tag_pairs",
                       with_roster(first) + with_roster(second),
                       true,
                       "",
                       "",
                       {expected(first), expected(second)}});
    // A short game after a long one, in one file: the second takes the first's spares and
    // kept lines.
    const std::string long_then_short =
        with_roster({"long", "", many_siblings(60)}) +
        with_roster({"short", "", "1. e4 e5 2. Nf3 ({Also good is} 2. d4 exd4) 2... Nc6 *"});
    sources.push_back(
        {"short_game_after_a_long_one", long_then_short, traces_in_time(long_then_short)});
    return sources;
}

std::vector<Source> RepositoryFiles() {
    std::vector<std::string> paths;
    const fs::path root = PLACEMENTS_SOURCE_DIR;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() &&
            (name.rfind(".", 0) == 0 || (it.depth() == 0 && name.rfind("build", 0) == 0))) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".pgn")
            paths.push_back(fs::relative(it->path(), root).string());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<Source> sources;
    auto add = [&](const std::string& name, const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const bool traced = traces_in_time(text);
        sources.push_back({test_name(name), std::move(text), traced});
    };
    for (const std::string& path : paths)
        add(path, root / path);
    add("generated_long_games", PLACEMENTS_LONG_GAMES);
    return sources;
}

std::vector<Source> AllSources() {
    std::vector<Source> all = PlacementRows();
    for (Source& s : RepositoryFiles())
        all.push_back(std::move(s));
    return all;
}

void PrintTo(const Source& source, std::ostream* out) {
    *out << source.name;
}

std::vector<std::string> games_of(const std::string& text) {
    library::cgamefile file;
    std::vector<std::string> games;
    if (file.LoadFromBuffer(text) != library::cgamefile::kLoaded) return games;
    for (int32_t g = 1; g <= file.Get_Games(); ++g)
        games.push_back(file.Get_GameBuffer(g));
    return games;
}

} // namespace placements
