// Writes the sample book that ships beside the library program, so that a first start
// shows a book: make_sample_book PATH.
#include "library/covb1.h"

#include <cstdio>

namespace {

// Two games in one buffer: a blank line ends each tag section and each move text. Between them
// they hold a comment in braces and a variation in parentheses.
const char* const kOpenGames =
    "[Event \"Casual game\"]\r\n[Site \"London\"]\r\n[Date \"1851.06.21\"]\r\n"
    "[White \"Anderssen, Adolf\"]\r\n[Black \"Kieseritzky, Lionel\"]\r\n"
    "[Title \"The Immortal Game\"]\r\n[Result \"1-0\"]\r\n\r\n"
    "1. e4 e5 2. f4 exf4 3. Bc4 Qh4+ 4. Kf1 b5 5. Bxb5 Nf6 6. Nf3 Qh6 7. d3 Nh5 "
    "8. Nh4 Qg5 9. Nf5 c6 10. g4 Nf6 11. Rg1 cxb5 12. h4 Qg6 13. h5 Qg5 14. Qf3 Ng8 "
    "15. Bxf4 Qf6 16. Nc3 Bc5 17. Nd5 Qxb2 18. Bd6 Bxg1 {the bishop takes the rook} "
    "19. e5 Qxa1+ 20. Ke2 Na6 21. Nxg7+ Kd8 22. Qf6+ Nxf6 23. Be7# 1-0\r\n\r\n"
    "[Event \"Casual game\"]\r\n[Site \"Paris\"]\r\n[Date \"1858.11.02\"]\r\n"
    "[White \"Morphy, Paul\"]\r\n[Black \"Duke Karl / Count Isouard\"]\r\n"
    "[Title \"The Opera Game\"]\r\n[Result \"1-0\"]\r\n\r\n"
    "1. e4 e5 2. Nf3 d6 3. d4 Bg4 (3... exd4 4. Nxd4) 4. dxe5 Bxf3 5. Qxf3 dxe5 "
    "6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6 9. Bg5 b5 10. Nxb5 cxb5 11. Bxb5+ Nbd7 "
    "12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ Nxb8 17. Rd8# 1-0\r\n";

// The game starts from the FEN position, not the usual one: "2R5" puts the white rook on c1, which
// is why 1. Rd1+ can be the first move.
const char* const kEndings =
    "[Event \"Study\"]\r\n[White \"Lucena position\"]\r\n[Black \"?\"]\r\n"
    "[Title \"Building a bridge\"]\r\n[SetUp \"1\"]\r\n"
    "[FEN \"1K1k4/1P6/8/8/8/8/r7/2R5 w - - 0 1\"]\r\n[Result \"1-0\"]\r\n\r\n"
    "1. Rd1+ Ke7 2. Rd4 Rb2 3. Kc7 Rc2+ 4. Kb6 Rb2+ 5. Kc6 Rc2+ 6. Rc4 1-0\r\n";

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_book PATH\n");
        return 2;
    }
    library::covb1 book;
    book.NewBook();
    book.Let_BookTitle("Sample games");
    // AddChapter returns the key by which the chapter is filled. The first chapter is added after
    // "", the second after the key of the first, which sets their order.
    std::string open = book.AddChapter("");
    book.Let_ChapterTitle(open, "Famous attacks");
    book.Let_ChapterGamesBuffer(open, kOpenGames);
    std::string endings = book.AddChapter(open);
    book.Let_ChapterTitle(endings, "Rook endings");
    book.Let_ChapterGamesBuffer(endings, kEndings);
    int32_t result = book.SaveBook(argv[1]);
    book.FreeObjects();
    if (result != 0)
        std::fprintf(stderr, "make_sample_book: %s not written (%d)\n", argv[1], result);
    // Every save error becomes 1, which keeps 2 for wrong usage; a raw code such as 256 could
    // reach the shell as 0.
    return result == 0 ? 0 : 1;
}
