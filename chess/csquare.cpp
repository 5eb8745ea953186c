/*
 * Keeps one board square in step with its board, its label and the man object that answers
 * questions about it. Man codes come in through UpdateMan or TakeCode, which drop the held man
 * object when the letter changes; the next question fetches the right one from the board. Writes
 * go the other way: Let_Man and the label binding change the board, not the square's own code. A
 * square needs its board before it can answer or change anything about its man, and Setup before
 * it can show a chess font character or a highlight colour.
 */
#include "chess/csquare.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/chesstrace.h"
#include "chess/ichessman.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/itbl.h"
#include "common/blanks.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

#include <array>
#include <cctype>

namespace chess {
namespace {

// Never returns, so callers may use the pointer they have just tested without a further check.
[[noreturn]] void no_object(const char* procedure) {
    kernel::Raise(91, procedure, "Object variable or With block variable not set");
}

// What the chess font is asked for a man code: the man's letter, the empty text for a blank.
std::string font_man(int32_t code) {
    const char c = static_cast<char>(code);
    return c == ' ' ? std::string() : std::string(1, c);
}

std::string upper(std::string s) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Falls back to the shared tracer without a board, so calls on a square not yet bound, or already
// freed, can still be guarded.
inline common::cdebug& csquare::tracer() const {
    return board_ ? board_->Tracer() : ChessTracer();
}

// Expects an upper-case letter from man_letter, so 'n' and 'N' both arrive as 'N' and lead to the
// same object.
ichessman* csquare::get_man_object(int32_t letter) {
    if (!board_) return nullptr;
    switch (letter) {
    case 'K':
        return board_->Get_King();
    case 'Q':
        return board_->Get_Queen();
    case 'R':
        return board_->Get_Rook();
    case 'B':
        return board_->Get_Bishop();
    case 'N':
        return board_->Get_Knight();
    case 'P':
        return board_->Get_Pawn();
    default:
        return nullptr;
    }
}

// Every question about the man starts here. A held object can be kept without checking its kind,
// because TakeCode and Recycle clear it when it may no longer fit.
void csquare::set_mchessman() {
    const int32_t letter = man_letter(man_code_);
    if (letter == kNoLetter || man_object_) return;
    ichessman* man = get_man_object(letter);
    if (!man) return;
    // A man object the board made is bound to it once, unless the binding is traced.
    if (man->Get_Board() != board_ || tracer().Tracing()) man->Initialize(*board_);
    // Stored last: if Initialize throws, the square holds nothing and the next question tries
    // again.
    man_object_ = man;
}

bool csquare::Get_KingInCheckRadial() {
    return common::Guarded(tracer(), texts_->module, "Get_KingInCheckRadial", false, [&]() -> bool {
        set_mchessman();
        return man_object_ ? man_object_->KingInCheckRadial(*this) : false;
    });
}

void csquare::FreeObjects() {
    common::Guarded(tracer(), texts_->module, "FreeObjects", [&] {
        board_ = nullptr;
        control_ = nullptr;
        if (man_object_) {
            ichessman* man = man_object_;
            // Cleared before the call, so the square no longer points at the man even if freeing
            // it throws.
            man_object_ = nullptr;
            man->FreeObjects();
        }
        gameline_ = nullptr;
        game_.reset();
    });
}

void csquare::Setup(igameline* line) {
    common::Guarded(tracer(), texts_->module, "Setup", [&] {
        std::shared_ptr<igame> game = line ? line->Get_Game() : nullptr;
        gameline_ = line;
        game_ = game;
        // Reset first, so a line without a game or table leaves no font from an earlier Setup and
        // Shows() turns false.
        chess_font_ = nullptr;
        if (!game) return;
        itbl* tbl = game->Get_tbl();
        if (tbl) chess_font_ = tbl->Get_ChessFont();
    });
}

void csquare::Setup(igameline* line, const std::shared_ptr<igame>& game, ichessfont* font) {
    common::Guarded(tracer(), texts_->module, "Setup", [&] {
        gameline_ = line;
        game_ = game;
        chess_font_ = game ? font : nullptr;
    });
}

std::string csquare::Get_EligibleSquares() {
    return common::Guarded(
        tracer(), texts_->module, "Get_EligibleSquares", std::string(), [&]() -> std::string {
            set_mchessman();
            return man_object_ ? man_object_->EligibleSquares(*this) : std::string();
        });
}

std::string csquare::Get_PathToKing(const std::string& szKingSquare) {
    return common::Guarded(
        tracer(), texts_->module, "Get_PathToKing", std::string(),
        [&]() -> std::string {
            set_mchessman();
            return man_object_ ? man_object_->PathToKing(texts_->name, szKingSquare)
                               : std::string();
        },
        szKingSquare);
}

void csquare::ExecuteMove(csquare& target) {
    common::Guarded(
        tracer(), texts_->module, "ExecuteMove",
        [&] {
            // An old result is never taken for the answer to this move.
            short_move_.clear();
            move_type_ = 0;
            set_mchessman();
            if (!man_object_) return;
            man_object_->ExecuteMove(*this, target);
            // Copied at once, because squares with the same man letter share this object and a
            // later move from another of them may replace its result.
            short_move_ = man_object_->ShortMove();
            move_type_ = man_object_->MoveType();
        },
        target.texts_->name);
}

std::string csquare::Get_Piece() {
    return common::Guarded(tracer(), texts_->module, "Get_Piece", std::string(),
                           [&]() -> std::string {
                               if (!board_) no_object("Get_Piece");
                               return upper(board_->Get_IXMan(index_));
                           });
}

int32_t csquare::highlight_color() {
    // The square holds its game weakly; locking keeps the game alive while its table is read. A
    // game already gone ends in the same error 91 as a missing table.
    std::shared_ptr<igame> game = game_.lock();
    itbl* tbl = game ? game->Get_tbl() : nullptr;
    itblboard* tb = tbl ? tbl->Get_TblBoard() : nullptr;
    if (!tb) no_object("Get_HighlightColor");
    return tb->Get_HighlightColor();
}

void csquare::Let_SquareControl(isquarelabel* control) {
    common::Guarded(tracer(), texts_->module, "Let_SquareControl", [&] {
        // Must come before the emptying: it may change index_. A label with index 12 first makes
        // this square 12, and then square 12 of the board is emptied.
        if (!take_control(control)) return;
        // The square is emptied as Let_Man("") empties it, by its code when untraced.
        if (board_ && !tracer().Tracing()) {
            board_->Let_IXCode(index_, BStatic::EmptySquareCode);
            board_->SayChanged();
        } else {
            // Also reached without a board, where Let_Man raises error 91.
            Let_Man("");
        }
    });
}

void csquare::BindControl(isquarelabel* control, bool show) {
    common::cdebug& t = tracer();
    // Guarded under the name Let_SquareControl, so traces and errors read the same whichever way
    // the label was bound.
    common::Guarded(t, texts_->module, "Let_SquareControl", [&] {
        if (!take_control(control)) return;
        if (board_ && !t.Tracing())
            board_->EmptySquare(index_, show);
        else
            Let_Man("");
    });
}

bool csquare::ReportCaught(const char* procedure) {
    return common::detail::ReportCaught(tracer(), texts_->module, procedure);
}

void csquare::Let_Man(const std::string& man) {
    common::Guarded(
        tracer(), texts_->module, "Let_Man",
        [&] {
            if (!board_) no_object("Let_Man");
            board_->Let_IXMan(index_, common::TrimBlanks(man));
            board_->SayChanged();
        },
        man);
}

void csquare::show_caption(const std::string& caption) {
    // Needs a label; callers test for one first. The comparison spares the label a write when the
    // caption is unchanged.
    if (control_->Get_Caption() != caption) control_->Let_Caption(caption);
}

void csquare::UpdateMan(int32_t code, bool show) {
    // Untraced, a man that is not shown only changes the square's code.
    if (!show && !tracer().Tracing()) {
        TakeCode(code);
        return;
    }
    common::Guarded(
        tracer(), texts_->module, "UpdateMan",
        [&] {
            // Taken before painting, since the caption is made from man_code_. Going from 'N' to
            // 'n' changes the code and so the caption, but keeps the man object because the letter
            // is the same.
            TakeCode(code);
            if (show && control_ && chess_font_)
                show_caption(chess_font_->Get_FontCharacter(font_man(man_code_)));
        },
        code, show);
}

void csquare::UpdateMan(int32_t code, bool show, FontCaptions* captions) {
    if (!captions) {
        UpdateMan(code, show);
        return;
    }
    common::Guarded(
        tracer(), texts_->module, "UpdateMan",
        [&] {
            TakeCode(code);
            if (show && control_ && chess_font_) show_caption(captions->Of(chess_font_, man_code_));
        },
        code, show);
}

const std::string& FontCaptions::ask(ichessfont* font, int32_t code) {
    if (!font_) font_ = font;
    const bool kept = font == font_ && code >= 0 && code < kKeptCodes;
    if (kept && slot_[code]) return captions_[slot_[code] - 1];
    // Another font, a code outside 0 to 127 or a full table is answered through other_, which the
    // next such call overwrites, so that reference is short-lived. The six man letters in two
    // cases and the blank need 13 of the 16 places.
    if (!kept || count_ == captions_.size())
        return other_ = font->Get_FontCharacter(font_man(code));
    captions_[count_] = font_->Get_FontCharacter(font_man(code));
    // Marked after the font has answered, so a throwing font leaves no false entry. The first
    // character goes to captions_[0] with slot 1, leaving 0 to mean not kept.
    slot_[code] = static_cast<uint8_t>(++count_);
    return captions_[count_ - 1];
}

void csquare::UpdateHighlight() {
    common::Guarded(tracer(), texts_->module, "UpdateHighlight", [&] {
        if (!control_) no_object("UpdateHighlight");
        // The game is consulted only for a highlighted square; a plain one repaints without any
        // game.
        int32_t color = highlight_ ? highlight_color() : color_;
        if (control_->Get_BackColor() != color) control_->Let_BackColor(color);
    });
}

// The index must be 0 to 64 and is not checked. The table lives until the program ends, so squares
// can hold plain pointers into it.
const csquare::Texts* csquare::table_texts(int32_t index) {
    // The texts of the 64 squares (and of no square yet) are made once.
    static const std::array<Texts, 65> kTexts = [] {
        std::array<Texts, 65> t;
        t[0].module = "csquare(0)";
        for (int32_t i = 1; i <= 64; ++i) {
            // For i = 12, 11 / 8 + 1 gives rank 2 and 11 % 8 = 3 gives file 'd', so the name is
            // "d2".
            t[i].rank = std::to_string((i - 1) / 8 + 1);
            t[i].file = std::string(1, static_cast<char>('a' + (i - 1) % 8));
            t[i].name = t[i].file + t[i].rank;
            t[i].module = "csquare(" + std::to_string(i) + ")";
        }
        return t;
    }();
    return &kTexts[index];
}

void csquare::Let_SquareIndex(int32_t index) {
    // File, rank, texts and colour follow from a square index alone.
    if (index == index_ && index >= 1 && index <= 64) return;
    index_ = index;
    // Worked out for an index off the board too: 65 gives rank 9 and file 1, named "a9".
    rank_ = (index - 1) / 8 + 1;
    file_ = (index - 1) % 8 + 1;
    if (index >= 1 && index <= 64) {
        texts_ = table_texts(index);
        // Released after texts_ points into the table, so texts_ never refers to freed texts.
        own_texts_.reset();
    } else {
        auto own = std::make_unique<Texts>();
        own->rank = std::to_string(rank_);
        own->file = std::string(1, static_cast<char>('a' + file_ - 1));
        own->name = own->file + own->rank;
        own->module = "csquare(" + std::to_string(index_) + ")";
        // This frees any earlier own texts, which texts_ may still point at, so texts_ must be set
        // again straight afterwards.
        own_texts_ = std::move(own);
        texts_ = own_texts_.get();
    }
    bool odd_rank = rank_ % 2 == 1;
    bool odd_file = file_ % 2 == 1;
    // Dark when rank and file are both odd or both even: a1 (1, 1) and d2 (2, 4) are dark, e2 (2,
    // 5) is light.
    color_ = (odd_rank == odd_file) ? kDarkSquareColor : kLightSquareColor;
}

} // namespace chess
