// One square of a board: its number, file, rank and name, the man on it and its label in the
// board table. Questions about the man go to the board's man object of that kind.
#pragma once

#include "chess/bstatic.h"
#include "chess/itbl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace common {
class cdebug;
}

namespace chess {

class CBoard;
class ichessman;
class igame;
class igameline;

// The captions a chess font gives the man codes, each asked of the font once: for a board
// that paints many labels at once, while the font stays as it is.
class FontCaptions {
public:
    // The font's character for the man of the code (the empty text for a blank); the font of
    // the first call is the one whose characters are kept.
    const std::string& Of(ichessfont* font, int32_t code) {
        if (font == font_ && code >= 0 && code < kKeptCodes && slot_[code])
            return captions_[slot_[code] - 1];
        return ask(font, code);
    }

private:
    const std::string& ask(ichessfont* font, int32_t code);

    static constexpr int32_t kKeptCodes = 128; // the codes whose characters are kept
    ichessfont* font_ = nullptr;
    std::array<uint8_t, kKeptCodes> slot_{}; // 1 + where a code's character is, 0 for none
    std::array<std::string, 16> captions_;
    size_t count_ = 0;
    std::string other_; // a character not kept
};

// Back colours of a square that is not highlighted.
inline constexpr int32_t kDarkSquareColor = 12632256;  // 0xC0C0C0
inline constexpr int32_t kLightSquareColor = 16777215; // 0xFFFFFF

class csquare {
public:
    csquare() = default;
    csquare(const csquare&) = delete;
    csquare& operator=(const csquare&) = delete;

    // False when no man object serves the square.
    bool Get_KingInCheckRadial();
    // Lets go of board, label, man object (freeing it), line and game.
    void FreeObjects();
    // Takes the line, its game and the chess font of the game's table.
    void Setup(igameline* line);
    // Setup with the line's game and its chess font found already (the board's 64 squares
    // share them).
    void Setup(igameline* line, const std::shared_ptr<igame>& game, ichessfont* font);
    bool Get_HighlightSquare() const { return highlight_; }
    // Stores the flag; paints nothing.
    void Let_HighlightSquare(bool value) { highlight_ = value; }
    int32_t Get_MoveType() const { return move_type_; }
    const std::string& Get_ShortMove() const { return short_move_; }
    std::string Get_EligibleSquares();
    std::string Get_PathToKing(const std::string& szKingSquare);
    // Has the man object judge the move to the target; the square keeps its short move and
    // move type (both cleared when no man stands here).
    void ExecuteMove(csquare& target);
    int32_t Get_File() const { return file_; }
    const std::string& Get_ANFile() const { return texts_->file; }
    int32_t Get_Rank() const { return rank_; }
    const std::string& Get_ANRank() const { return texts_->rank; }
    // The board's man here in upper case; empty for an empty square.
    std::string Get_Piece();
    // 1 White, 2 Black, 0 empty.
    int32_t Get_ManColor() const { return BStatic::ManColorFromCode(man_code_); }
    isquarelabel* Get_SquareControl() const { return control_; }
    // Binds the label: takes its index, paints its back colour, empties the square.
    void Let_SquareControl(isquarelabel* control);
    // The same for a board that binds its squares at once and knows whether its labels
    // follow (show).
    void BindControl(isquarelabel* control, bool show);
    // The steps of BindControl and UpdateMan for a board that makes them in place, untraced:
    // what goes wrong is thrown to the board, which reports it as the square's procedure
    // would have (ReportCaught) and throws it on when that procedure would have.
    // Takes the label, its index and paints its back colour; false for no label.
    bool TakeControl(isquarelabel* control) { return take_control(control); }
    // UpdateMan(code, true, &captions) of a square that Shows().
    void PaintMan(int32_t code, FontCaptions& captions) {
        TakeCode(code);
        show_caption(captions.Of(chess_font_, man_code_));
    }
    // True when the error goes on to the caller (the trace writer stops on errors).
    bool ReportCaught(const char* procedure);
    // One character: the man letter, a blank for an empty square.
    std::string Get_Man() const { return std::string(1, static_cast<char>(man_code_)); }
    // Puts a man on the square through the board and marks the board changed.
    void Let_Man(const std::string& man);
    int32_t Get_AscMan() const { return man_code_; }
    // A new man code from the board; the label follows when show is set.
    void UpdateMan(int32_t code, bool show);
    // UpdateMan for a board that sets many squares at once: the caption of the code is asked
    // of captions, which keeps what the chess font said; captions may be null.
    void UpdateMan(int32_t code, bool show, FontCaptions* captions);
    // UpdateMan(code, false) of an untraced board: the code alone changes, and the man object
    // goes when the man's letter changes.
    void TakeCode(int32_t code) {
        if (code == man_code_) return;
        if (man_letter(code) != man_letter(man_code_)) man_object_ = nullptr;
        man_code_ = code;
    }
    // Whether UpdateMan with show set paints the label.
    bool Shows() const { return control_ && chess_font_; }
    // Paints the label in the highlight colour or the square colour.
    void UpdateHighlight();
    // UpdateHighlight for a board that repaints all its squares (traced: whether the board
    // traces): untraced, a square with its label and no highlight repaints in place.
    void RepaintHighlight(bool traced) {
        if (!control_ || highlight_ || traced)
            UpdateHighlight();
        else if (control_->Get_BackColor() != color_)
            control_->Let_BackColor(color_);
    }
    CBoard* Get_Board() const { return board_; }
    void Let_Board(CBoard* board) { board_ = board; }
    const std::string& Get_ANSquare() const { return texts_->name; }
    // Sets the index (1..64) and derives file, rank, names and colour.
    void Let_SquareIndex(int32_t index);
    // The square as a new one of its board at that index (no label, no man object) holding
    // code, set up for the line as Setup does; font is the one Setup gives the square
    // (nullptr without a game).
    void Recycle(int32_t index, int32_t code, igameline* line, const std::shared_ptr<igame>& game,
                 ichessfont* font) {
        control_ = nullptr;
        man_code_ = code;
        man_object_ = nullptr;
        if (!short_move_.empty()) short_move_.clear();
        move_type_ = 0;
        gameline_ = line;
        // The same game is not taken again.
        if (game_.owner_before(game) || game.owner_before(game_)) game_ = game;
        chess_font_ = font;
        highlight_ = false;
        if (index != index_) Let_SquareIndex(index);
    }
    int32_t Get_SquareIndex() const { return index_; }
    // "csquare(12)".
    std::string Get_Module() const { return texts_->module; }
    // The square's colour when not highlighted.
    int32_t Get_SquareColor() const { return color_; }
    // The man object now held (nullptr until a question needs one).
    ichessman* Get_ManObject() const { return man_object_; }

private:
    friend class CBoard; // makes its squares anew and lets go of them
    void set_mchessman();
    ichessman* get_man_object(int32_t letter);
    static constexpr int32_t kNoLetter = -1;
    // The letter of a man code in upper case, kNoLetter for a blank: the squares of one
    // letter share a man object, whatever the colour.
    static int32_t man_letter(int32_t code) {
        const char c = static_cast<char>(code);
        if (c == ' ') return kNoLetter;
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c);
    }
    // Takes the label, its index and paints its back colour; false for no label.
    bool take_control(isquarelabel* control) {
        control_ = control;
        if (!control_) return false;
        const int32_t index = control_->Get_Index();
        if (index >= 1 && index <= 64 && index != index_) Let_SquareIndex(index);
        control_->Let_BackColor(highlight_ ? highlight_color() : color_);
        return true;
    }
    void show_caption(const std::string& caption);
    common::cdebug& tracer() const;
    int32_t highlight_color();

    CBoard* board_ = nullptr;
    isquarelabel* control_ = nullptr;
    int32_t index_ = 0;
    int32_t man_code_ = 32;
    int32_t rank_ = 0;
    int32_t file_ = 0;
    ichessman* man_object_ = nullptr;
    std::string short_move_;
    int32_t move_type_ = 0;
    igameline* gameline_ = nullptr;
    std::weak_ptr<igame> game_;
    ichessfont* chess_font_ = nullptr;
    int32_t color_ = 0;
    bool highlight_ = false;
    // The square's texts: its name, rank digit, file letter and "csquare(n)".
    struct Texts {
        std::string rank, file, name, module;
    };
    static const Texts* table_texts(int32_t index);
    const Texts* texts_ = table_texts(0);
    std::unique_ptr<Texts> own_texts_; // for an index off the board
};

} // namespace chess
