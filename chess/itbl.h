// What the chess model needs of the display tables of the control that shows a game: the
// board table with its square labels and the chess font. The display tables implement these
// over the window layer; tests record what the board does with them. The control owns them;
// the model keeps plain pointers.
#pragma once

#include <cstdint>
#include <string>

namespace chess {

// The label that shows one board square.
class isquarelabel {
public:
    virtual ~isquarelabel() = default;
    virtual int32_t Get_Index() = 0;
    virtual std::string Get_Caption() = 0;
    virtual void Let_Caption(const std::string& caption) = 0;
    virtual int32_t Get_BackColor() = 0; // 0x00BBGGRR
    virtual void Let_BackColor(int32_t color) = 0;
};

class ichessfont {
public:
    virtual ~ichessfont() = default;
    // The font's character for a man text (first character of the trimmed text among
    // "KQRBNPkqrbnp"); the empty text for a blank or an unknown man.
    virtual std::string Get_FontCharacter(const std::string& man) = 0;
};

// The board part of the table (CTblBoard).
class itblboard {
public:
    virtual ~itblboard() = default;
    // The label of TblSquare(square).kBoardSquare; a square outside the table raises an
    // out-of-range error.
    virtual isquarelabel* Get_BoardSquare(int32_t square) = 0;
    virtual void Let_LineLocked(bool locked) = 0;
    virtual int32_t Get_HighlightColor() = 0;
    // A stamp of the square labels: a new one whenever a square's label or a label's back
    // colour may have changed, so that a board may know them unchanged since it last set
    // them. 0: the table keeps none.
    virtual uint64_t Get_LabelStamp() { return 0; }
};

// The table root of the control (ctbl).
class itbl {
public:
    virtual ~itbl() = default;
    virtual itblboard* Get_TblBoard() = 0;
    virtual ichessfont* Get_ChessFont() = 0;
};

} // namespace chess
