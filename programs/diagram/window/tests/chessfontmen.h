// A check for the hosts of a diagram window: its men are drawn in the chess font of the
// default chess-font table ("Chess Cases", the white king as "k"), never as bare letters.
#pragma once

#include "programs/diagram/window/fdiagram.h"
#include "ui/font.h"

#include <gtest/gtest.h>

#include <string>

namespace diagramtest {

inline void ExpectMenInChessFont(diagram::fDiagram& window) {
    std::string image = window.BoardImage();
    size_t king = image.find('K');
    ASSERT_NE(king, std::string::npos) << "no white king on " << image;
    ui::Label& square = window.kTableControls.kSquareLabel[int16_t(king)];
    EXPECT_EQ(square.Caption(), "k");
    EXPECT_EQ(square.FontName(), ui::InstalledFontName("Chess Cases"));
    EXPECT_EQ(window.kBoxLabel[0].Caption(), "k");
    EXPECT_EQ(window.kBoxLabel[6].Caption(), "l");
}

} // namespace diagramtest
