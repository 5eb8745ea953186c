// Books damaged on disk, for the tests of the programs' book loads.
#pragma once

#include "library/covb1.h"

#include <cstdint>
#include <fstream>
#include <functional>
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

namespace booktest {

// The book the damages are done to: five chapters of 150 made games each, which fill its
// data area in about equal parts.
inline const std::vector<std::string>& FixtureTitles() {
    static const std::vector<std::string> titles{"Open", "Semi-open", "Closed", "Flank", "Gambits"};
    return titles;
}

inline std::vector<std::string> MakeFixtureBook(const std::string& path) {
    return MakeBook(path, FixtureTitles(), 150);
}

// A field of the library's header.
inline size_t HeaderField(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
        v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return v;
}

// Where the data area begins and ends (after the header and the password record).
inline size_t DataStart(const std::string& bytes) {
    return 2104 + HeaderField(bytes, 12);
}
inline size_t DataEnd(const std::string& bytes) {
    return HeaderField(bytes, 52);
}

inline void Overwrite(std::string& bytes, size_t at, size_t count, char with) {
    for (size_t i = at; i < at + count && i < bytes.size(); ++i)
        bytes[i] = with == 0 ? '\0' : char(with ^ char(i * 37));
}

// A damage done to the fixture book's file, and what of the book still opens.
struct Damage {
    std::string name;
    std::function<void(std::string&)> apply;
    // Whether what still reads opens (read-only); else the book is refused as damaged.
    bool opens = true;
    std::vector<int32_t> lost; // chapters whose games are lost
    bool titleLost = false;
    // What the load says is lost: the text after "The book PATH is damaged: ".
    std::string said;
};

inline std::string ChaptersLost(const std::string& chapters) {
    return "the games of " + chapters +
           " could not be read. The rest of the book reads; it opens read-only.";
}

inline const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages{
        {"64 bytes overwritten inside chapter 2's record",
         [](std::string& b) {
             Overwrite(b, DataStart(b) + (DataEnd(b) - DataStart(b)) * 3 / 10, 64, 'x');
         },
         true,
         {2},
         false,
         ChaptersLost("chapter 2 \"Semi-open\"")},
        {"8 KB zeroed at 16 KB",
         [](std::string& b) { Overwrite(b, 16384, 8192, 0); },
         true,
         {3, 4, 5},
         false,
         ChaptersLost("chapters 3 \"Closed\", 4 \"Flank\" and 5 \"Gambits\"")},
        {"8 KB zeroed at 4 KB",
         [](std::string& b) { Overwrite(b, 4096, 8192, 0); },
         true,
         {1, 2, 3},
         false,
         ChaptersLost("chapters 1 \"Open\", 2 \"Semi-open\" and 3 \"Closed\"")},
        {"cut short at two thirds",
         [](std::string& b) { b.resize(b.size() * 2 / 3); },
         true,
         {4, 5},
         false,
         ChaptersLost("chapters 4 \"Flank\" and 5 \"Gambits\"")},
        {"cut at the end of its data (its index lost)",
         [](std::string& b) { b.resize(DataEnd(b)); },
         true,
         {},
         false,
         "the header or the index of its file could not be read, but all of the book reads; it "
         "opens read-only."},
        {"its index overwritten",
         [](std::string& b) { Overwrite(b, DataEnd(b) + 8, 64, 'i'); },
         true,
         {},
         false,
         "the header or the index of its file could not be read, but all of the book reads; it "
         "opens read-only."},
        {"its header zeroed",
         [](std::string& b) { Overwrite(b, 0, 2104, 0); },
         true,
         {},
         true,
         "its title and copyright text could not be read. The rest of the book reads; it opens "
         "read-only."},
        {"its title and copyright record overwritten",
         [](std::string& b) { Overwrite(b, 56 + 30, 64, 't'); },
         true,
         {},
         true,
         "its title and copyright text could not be read. The rest of the book reads; it opens "
         "read-only."},
        {"its password record overwritten",
         [](std::string& b) { Overwrite(b, 2104 + 8, 64, 'p'); },
         true,
         {},
         false,
         "the header or the index of its file could not be read, but all of the book reads; it "
         "opens read-only."},
        {"its header zeroed and the file cut short at two thirds",
         [](std::string& b) {
             b.resize(b.size() * 2 / 3);
             Overwrite(b, 0, 2104, 0);
         },
         true,
         {1, 2, 3, 4, 5},
         true,
         "its title and copyright text could not be read; " +
             ChaptersLost("chapters 1 \"Open\", 2 \"Semi-open\", 3 \"Closed\", 4 \"Flank\" and 5 "
                          "\"Gambits\"")},
        {"its book row overwritten",
         [](std::string& b) { Overwrite(b, DataStart(b) + 90, 64, 'b'); },
         false,
         {},
         false,
         "its table of chapters could not be read, so none of it can be opened."},
        {"cut inside its header",
         [](std::string& b) { b.resize(1000); },
         false,
         {},
         false,
         "its table of chapters could not be read, so none of it can be opened."},
    };
    return damages;
}

} // namespace booktest
