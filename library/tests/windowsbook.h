// A book as the suite's Windows version wrote it: every text in Windows-1252.
#pragma once

#include "library/covb1cgl.h"
#include "library/msrimage.h"

#include <gtest/gtest.h>

#include <string>

namespace library::testing {

// One chapter, titled chapterTitle, of the games given.
inline void WriteWindowsBook(const std::string& path, const std::string& chapterTitle,
                             const std::string& games) {
    covb1cgl storage;
    storage.Let_Compress(true);
    storage.Let_BookTitle("Caf\xE9 Open");
    storage.Let_CGLFormat("OVB1");
    storage.Let_Copyright("");
    ASSERT_EQ(storage.CreateCGL(path, ""), 0);
    ASSERT_EQ(storage.AddColumn("Data"), 0);
    storage.Let_Col("Data");
    storage.Let_Row("Book");
    std::string ini = "[Chapters]\r\nChapters=1\r\nTitle0001=" + chapterTitle + "\r\n";
    storage.Let_MsrString(MakeCglImage(ini + std::string(2000, ' '), true));
    storage.Let_Row("Remarks");
    storage.Let_DataString(std::string(500, ' '));
    storage.Let_Row("CHAP0001");
    storage.Let_MsrString(MakeCglImage(games, true));
    storage.CloseCGL();
}

} // namespace library::testing
