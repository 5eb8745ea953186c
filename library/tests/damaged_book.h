// Books damaged on disk, for the tests of the programs' book loads.
#pragma once

#include "library/covb1.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace booktest {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Rewrites the book at path with the first inverted byte that leaves a library whose
// records do not read (a load's error of the record client); the load's error text, or ""
// when no byte does.
inline std::string DamageARecord(const std::string& path) {
    const std::string whole = ReadBytes(path);
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string bytes = whole;
        bytes[at] = char(~bytes[at]);
        WriteBytes(path, bytes);
        library::covb1 probe;
        if (probe.LoadBook(path, true) == library::covb1::kNotABook &&
            probe.Get_ErrorText().find("is damaged: ") != std::string::npos)
            return probe.Get_ErrorText();
    }
    return {};
}

// The games of chapter c of a made book: legal, each unlike the others, so that the
// chapter's record stays large when compressed.
inline std::string ChapterGames(int32_t chapter, int32_t games) {
    static const char* const openings[] = {"e4 e5 2. Nf3 Nc6", "d4 d5 2. c4 e6",
                                           "c4 e5 2. Nc3 Nf6", "Nf3 d5 2. g3 Nf6",
                                           "e4 c5 2. Nf3 d6",  "d4 Nf6 2. c4 g6"};
    std::string text;
    for (int32_t g = 1; g <= games; ++g) {
        const std::string n = std::to_string(chapter) + "." + std::to_string(g);
        text += "[Event \"Chapter " + n + "\"]\r\n[White \"Player " +
                std::to_string(g * 37 % 101 + chapter) + "\"]\r\n[Black \"Player " +
                std::to_string(g * 53 % 97 + 2 * chapter) + "\"]\r\n[Result \"*\"]\r\n\r\n1. " +
                openings[(g + chapter) % 6] + " {seen " + std::to_string(g * 7919 % 10007) +
                " times, " + std::to_string((g * g * 31 + chapter) % 9973) + " won} *\r\n\r\n";
    }
    return text;
}

// A book of the given chapters of made games, saved at path; the chapters' texts as the
// book holds them.
inline std::vector<std::string>
MakeBook(const std::string& path, const std::vector<std::string>& titles, int32_t gamesEach) {
    library::covb1 book;
    book.NewBook();
    book.Let_BookTitle("Repertoire");
    for (size_t c = 0; c < titles.size(); ++c) {
        const auto chapter = int32_t(c);
        book.Let_ChapterTitle(book.AddChapter(chapter), titles[c]);
        book.Let_ChapterGamesBuffer(chapter + 1, ChapterGames(chapter + 1, gamesEach));
    }
    std::vector<std::string> texts;
    for (int32_t c = 1; c <= book.Get_Chapters(); ++c)
        texts.push_back(book.Get_ChapterGamesBuffer(c));
    return book.SaveBook(path) == 0 ? texts : std::vector<std::string>{};
}

// Zeroes bytes of the file at path, centred on its middle (a stretch of a disk overwritten).
inline void ZeroTheMiddle(const std::string& path, size_t bytes) {
    std::string whole = ReadBytes(path);
    const size_t from = whole.size() > bytes ? (whole.size() - bytes) / 2 : 0;
    for (size_t i = from; i < from + bytes && i < whole.size(); ++i)
        whole[i] = '\0';
    WriteBytes(path, whole);
}

} // namespace booktest
