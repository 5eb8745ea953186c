// The game line's movetext writer: the line read off its move list cell by cell in grid
// order, in the export form (one line, no move numbers) or the import form (move numbers,
// comments ending their line, variations on lines of their own).
#include "chess/cfen.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "chess/textglyphs.h"
#include "common/cdebug.h"
#include "kernel/textcode.h"
#include "kernel/vbruntime.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chess {

namespace {
constexpr const char* kModule = "cgameline";

// The texts of the variations of a save, written ahead of the main line's, the last line
// first: a variation's own variations come after it, so that writing a line finds the texts
// of its variations made rather than writing them within its own, one level of nesting in
// another (9998 levels would overflow the stack).
// A variation's text kept in pieces: its own text, and the texts of its variations put in
// at their places rather than copied in, so that a variation nested deep is not moved once
// a level. A piece's place counts from the first non-blank of the text, which only loses
// blanks at its start while the line is written.
struct splice {
    size_t at = 0;
    size_t rope = 0; // in lines_ahead::ropes
    size_t skipFront = 0, skipBack = 0;
};
struct rope {
    std::string flat;
    std::vector<splice> splices;
    size_t size = 0; // of the whole text
};

struct lines_ahead {
    int32_t format = 0;
    std::unordered_map<const cgameline*, rope> texts;
    std::vector<rope> ropes; // the variations put into the texts
    bool keepNext = false;   // the next line written keeps its pieces in kept
    rope kept;               // the pieces of the line last written ahead
    rope taken;              // the pieces of the variation last taken
};
thread_local lines_ahead* ahead = nullptr;

// Whether no trace shows what a save reads: then the order in which the lines are written is
// not seen.
bool untraced(cgameline& line, CGame& game) {
    return !line.Tracer().Tracing() && !game.Tracer().Tracing() &&
           !common::TracerRef(BStatic::Tracer).get().Tracing();
}
const std::string kCrLf = "\r\n";
constexpr size_t kWidth = 80;

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool starts_with(const std::string& s, const std::string& head) {
    return s.compare(0, head.size(), head) == 0;
}
int32_t number_of(const std::string& text) {
    return static_cast<int32_t>(kernel::vb::Val(text));
}

// The glyphs that follow a move, each after a blank.
std::string glyphs_of(CMoveDetail& record) {
    const std::string glyphs = record.Get_Glyphs();
    return glyphs.empty() ? glyphs : " " + glyphs;
}

// The opinion and the glyphs that follow a move: an opinion that readers take glued to the
// move as it is ("!?"), another one made of glyphs written as text ("=", "!!!") as those
// glyphs, so that no reader refuses the move.
std::string annotations_of(CMoveDetail& record) {
    std::string opinion = record.Get_Opinion();
    if (!opinion.empty() && !IsMoveSuffix(opinion))
        if (std::string nags = OpinionAsGlyphs(opinion); !nags.empty()) opinion = std::move(nags);
    return opinion + glyphs_of(record);
}

// The SAN text as written: the executor's " ep" after an en passant capture is left out,
// so that every reader takes the move as one token.
std::string move_text(const std::string& pgnMove) {
    std::string s = pgnMove;
    size_t ep = s.find(" ep");
    if (ep != std::string::npos) s.erase(ep, 3);
    return s;
}
} // namespace

std::string movetext::CommentText(const std::string& comment) {
    std::string s = Trim(comment);
    for (char& c : s)
        if (c == '}') c = ')';
    return s;
}

std::string movetext::save_import_breakline(const std::string& text) {
    std::string out;
    append_import_breakline(out, text);
    return out;
}

void movetext::append_import_breakline(std::string& out, std::string_view text) {
    // Each line is measured and cut from what is left, never copying the rest.
    std::string_view rest = TrimView(text);
    out.reserve(out.size() + rest.size() + rest.size() / 16);
    while (!rest.empty()) {
        // The width counts characters: a UTF-8 character is one.
        if (rest.size() <= kWidth || kernel::LeftChars(rest, kWidth).size() == rest.size()) {
            out += rest;
            break;
        }
        size_t cut = rest.rfind(' ', kernel::LeftChars(rest, kWidth - 1).size());
        if (cut == std::string_view::npos) {
            // A word longer than the width stands whole on a line of its own: a break inside
            // it would read back as two words.
            cut = rest.find(' ');
            if (cut == std::string_view::npos) {
                out += rest;
                break;
            }
        }
        out += TrimView(rest.substr(0, cut + 1));
        out += kCrLf;
        rest = TrimView(rest.substr(cut));
    }
}

std::string movetext::crlf_right(const std::string& text) {
    if (text.size() < 3 || !ends_with(text, kCrLf)) return Trim(text) + kCrLf;
    return text;
}

// Blanks removed from both ends of text, in place.
static void trim_in_place(std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
}

// A record's comment as it stands: read through its getter while the record traces (held
// keeps the copy then), else in place.
static const std::string& comment_of(CMoveDetail& record, std::string& held) {
    if (!record.Traced()) return record.Comment();
    held = record.Get_Comment();
    return held;
}

// Appends CommentText(comment) between braces, the comment broken into lines in the import
// form: without a copy of the comment on the way.
static void append_braced(std::string& text, std::string_view comment, bool import) {
    text += '{';
    const size_t from = text.size();
    if (import) {
        movetext::append_import_breakline(text, comment);
    } else {
        // Room for what follows it too, as the import form's line ends leave.
        text.reserve(text.size() + comment.size() + comment.size() / 16 + 1);
        text += movetext::TrimView(comment);
    }
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '}', ')');
    text += '}';
}

// text += piece, in the piece's own storage when the piece is the longer: a long variation is
// not copied into the text of each line it is nested in.
static void append_taking(std::string& text, std::string&& piece) {
    if (piece.size() <= text.size()) {
        text += piece;
        return;
    }
    piece.insert(0, text);
    text.swap(piece);
}

// Whether a piece follows the import form's text without a blank.
static bool tight_after(const std::string& text) {
    return ends_with(text, kCrLf) || ends_with(text, "..") || ends_with(text, ".") ||
           ends_with(text, "(") || ends_with(text, "(*");
}

// A piece without the blanks at its ends after the import form's text, and a blank before
// it unless the text ends tight; nothing for an empty piece.
static void append_piece(std::string& text, std::string_view raw) {
    const std::string_view piece = movetext::TrimView(raw);
    if (piece.empty()) return;
    if (!tight_after(text)) text += ' ';
    text += piece;
}

// A move in the import form: its SAN text, opinion and glyphs (its number and dots first for
// a Black move that opens a text line), and its comment between braces ending the line. Kept
// out of the writer's own frame, which a variation nested in the line stacks once a level.
[[gnu::noinline]] static void append_import_move(std::string& text, CMoveDetail& md, bool black,
                                                 const std::string& numberText) {
    std::string piece = movetext::Trim(move_text(md.Get_PGNMove())) + annotations_of(md);
    std::string held;
    const std::string_view comment = movetext::TrimView(comment_of(md, held));
    if (black && ends_with(text, kCrLf)) piece = numberText + ".." + piece;
    if (comment.empty()) {
        append_piece(text, piece);
        return;
    }
    // The move, its comment and the line end as one piece, written into the text as it is
    // made.
    if (!tight_after(text)) text += ' ';
    const size_t first = piece.find_first_not_of(' ');
    if (first != std::string::npos) {
        text.append(piece, first);
        text += ' ';
    }
    append_braced(text, comment, true);
    text += kCrLf;
}

// A move in the export form after a blank: its SAN text, opinion and glyphs, and its comment
// between braces; nothing for a move without text. Kept out of the writer's own frame, as
// append_import_move.
[[gnu::noinline]] static void append_export_move(std::string& text, CMoveDetail& md) {
    std::string piece = move_text(md.Get_PGNMove());
    size_t blank = piece.find(' ');
    if (blank != std::string::npos) piece.resize(blank);
    piece = movetext::Trim(piece) + annotations_of(md);
    std::string held;
    const std::string_view comment = movetext::TrimView(comment_of(md, held));
    if (comment.empty()) {
        if (!movetext::TrimView(piece).empty()) text += " " + piece;
        return;
    }
    text += ' ';
    text += piece;
    text += ' ';
    append_braced(text, comment, false);
}

// text = crlf_right(text), without a copy of a text that grows as the line is written.
static void end_line(std::string& text) {
    if (text.size() >= 3 && ends_with(text, kCrLf)) return;
    trim_in_place(text);
    text += kCrLf;
}

// A variation's text in the import form after the text of its line, on lines of its own
// between its parentheses; nothing for an empty one. Kept out of the writer's own frame, as
// append_import_move.
// A variation's text as the import form puts it between its parentheses: without the line
// end it begins with and the blanks at its start, ending its own line; false for an empty one.
static bool shape_import_variation(std::string& v) {
    if (v.size() > 2 && starts_with(v, kCrLf)) {
        v.erase(0, 2);
        trim_in_place(v);
    }
    if (v.empty()) return false;
    // A variation that ends its own line (a comment, an inner variation) gets no empty line
    // before its ")": readers take an empty line for the end of a game.
    if (v.size() < 3 || !ends_with(v, kCrLf)) {
        trim_in_place(v);
        v += kCrLf;
    }
    v.erase(0, v.find_first_not_of(' '));
    return true;
}

[[gnu::noinline]] static void append_import_variation(std::string& text, std::string v,
                                                      bool threat) {
    if (!shape_import_variation(v)) return;
    end_line(text);
    text += (threat ? "(*" : "(") + kCrLf;
    v += ")" + kCrLf;
    if (!tight_after(text)) text += ' ';
    append_taking(text, std::move(v));
}

// The whole text of a line kept in pieces, put together once, without recursion, in the
// storage of its longest piece: a long comment is not held twice.
static std::string flatten(rope& root) {
    struct frame {
        rope* r;
        size_t next, from, end;
    };
    // visit(r, from, end) for each run of text in order.
    const auto walk_text = [&root](auto visit) {
        std::vector<frame> stack{{&root, 0, 0, root.flat.size()}};
        while (!stack.empty()) {
            frame& f = stack.back();
            if (f.next == f.r->splices.size()) {
                visit(*f.r, f.from, f.end);
                stack.pop_back();
                continue;
            }
            const splice& s = f.r->splices[f.next++];
            visit(*f.r, f.from, s.at);
            f.from = s.at;
            rope& inner = ahead->ropes[s.rope];
            stack.push_back({&inner, 0, s.skipFront, inner.flat.size() - s.skipBack});
        }
    };
    rope* longest = &root;
    walk_text([&](rope& r, size_t, size_t) {
        if (r.flat.size() > longest->flat.size()) longest = &r;
    });
    // The runs before the longest piece's first and after its last.
    std::string before, after;
    bool seen = false;
    size_t from = 0, end = 0, runs = 0;
    walk_text([&](rope& r, size_t f, size_t e) {
        if (&r == longest) {
            if (!seen) from = f;
            seen = true;
            end = e;
            ++runs;
        } else {
            (seen ? after : before).append(r.flat, f, e - f);
        }
    });
    if (runs != 1) {
        // The longest piece has pieces of its own in it: each run is written in turn.
        std::string out;
        out.reserve(root.size);
        walk_text([&](rope& r, size_t f, size_t e) { out.append(r.flat, f, e - f); });
        return out;
    }
    std::string out = std::move(longest->flat);
    out.erase(end);
    out.erase(0, from);
    out.insert(0, before);
    out += after;
    return out;
}

namespace {
// A line's writer during a save written ahead: it takes the texts of its variations in
// pieces and puts them into its own text as pieces. Outside such a save it does nothing.
class piece_writer {
public:
    explicit piece_writer(int32_t format) {
        if (!ahead || ahead->format != format) return;
        state_ = std::make_unique<state>();
        state_->keep = ahead->keepNext;
        ahead->keepNext = false;
    }
    bool on() const { return state_ != nullptr; }

    // The variation just taken by variation_text, its text being text.
    static rope take(std::string&& text) {
        rope r = std::move(ahead->taken);
        ahead->taken = {};
        r.flat = std::move(text);
        if (r.splices.empty()) r.size = r.flat.size();
        return r;
    }
    // text += the variation's text less skipFront characters at its start and skipBack at
    // its end.
    void put(std::string& text, rope&& r, size_t skipFront, size_t skipBack) {
        const size_t lead = std::min(text.size(), text.find_first_not_of(' '));
        state_->size += r.size - skipFront - skipBack;
        state_->splices.push_back({text.size() - lead, ahead->ropes.size(), skipFront, skipBack});
        ahead->ropes.push_back(std::move(r));
    }
    // The line's text, trimmed at both ends: whole, or in pieces for the save to take.
    [[gnu::noinline]] std::string finish(std::string&& text) {
        if (!state_ || (state_->splices.empty() && !state_->keep)) return std::move(text);
        rope r{std::move(text), std::move(state_->splices), 0};
        r.size = state_->size + r.flat.size();
        if (!state_->keep) return flatten(r);
        std::string flat = std::move(r.flat);
        ahead->kept = std::move(r);
        return flat;
    }

private:
    // Held apart: the writer's frame stacks once a level when a variation is written
    // within its line.
    struct state {
        bool keep = false;
        std::vector<splice> splices;
        size_t size = 0;
    };
    std::unique_ptr<state> state_;
};

// What append_import_variation makes of a variation kept in pieces, read off the ends of its
// own text: the characters left out at its start and end, and what follows it. False when
// that reaches a piece put into it (then the text is put together and written whole).
enum class cut { none, pieces, whole };
cut import_variation_cut(const rope& r, size_t& skipFront, size_t& skipBack, std::string& tail) {
    const size_t head = r.splices.front().at, back = r.flat.size() - r.splices.back().at;
    size_t n = r.size;
    bool ok = true;
    auto front = [&](size_t i) {
        if (skipFront + i >= head) ok = false;
        return ok ? r.flat[skipFront + i] : '\0';
    };
    auto last = [&](size_t i) {
        if (skipBack + i >= back) ok = false;
        return ok ? r.flat[r.flat.size() - 1 - skipBack - i] : '\0';
    };
    auto trim_front = [&] {
        while (ok && n > 0 && front(0) == ' ')
            ++skipFront, --n;
    };
    auto trim = [&] {
        trim_front();
        while (ok && n > 0 && last(0) == ' ')
            ++skipBack, --n;
    };
    if (n > 2 && front(0) == '\r' && front(1) == '\n') {
        skipFront += 2;
        n -= 2;
        trim();
    }
    if (!ok) return cut::whole;
    if (n == 0) return cut::none;
    if (n < 3 || !(last(1) == '\r' && last(0) == '\n')) {
        trim();
        tail = kCrLf;
    }
    tail += ")" + kCrLf;
    trim_front();
    return ok ? cut::pieces : cut::whole;
}
} // namespace

// append_import_variation with a variation kept in pieces.
[[gnu::noinline]] static void put_import_variation(std::string& text, piece_writer& w,
                                                   std::string&& taken, bool threat) {
    rope r = piece_writer::take(std::move(taken));
    size_t skipFront = 0, skipBack = 0;
    std::string tail;
    cut c = r.splices.empty() ? cut::whole : import_variation_cut(r, skipFront, skipBack, tail);
    if (c == cut::whole) {
        std::string v = r.splices.empty() ? std::move(r.flat) : flatten(r);
        if (!shape_import_variation(v)) return;
        r = rope{std::move(v), {}, 0};
        r.size = r.flat.size();
        skipFront = skipBack = 0;
        tail = ")" + kCrLf;
        c = cut::pieces;
    }
    if (c == cut::none) return;
    end_line(text);
    text += (threat ? "(*" : "(") + kCrLf;
    if (!tight_after(text)) text += ' ';
    w.put(text, std::move(r), skipFront, skipBack);
    text += tail;
}

// A variation's text in the export form after the text of its line, kept in pieces; nothing
// for an empty one.
[[gnu::noinline]] static void put_export_variation(std::string& text, piece_writer& w,
                                                   std::string&& taken, bool threat) {
    rope r = piece_writer::take(std::move(taken));
    if (r.size == 0) return;
    text += threat ? " (*" : " (";
    w.put(text, std::move(r), 0, 0);
    text += ')';
}

// The start of a line's text in the import form: from its start, the line's comment and
// glyphs; from a move, that move's number (and dots for Black's). Kept out of the writer's
// own frame, as append_import_move.
[[gnu::noinline]] static void start_import_text(std::string& text, int32_t& number,
                                                std::string& numberText, int32_t row, int32_t col,
                                                const std::string& comment,
                                                const std::string& glyphs, imovelist* records) {
    if (row == 0 && col == 0) {
        if (!movetext::TrimView(comment).empty()) {
            text = kCrLf;
            append_braced(text, comment, true);
        }
        if (!glyphs.empty()) text += " " + glyphs;
    } else if (records) {
        imovecell* numberCell = records->MoveCell(row, 0);
        number = numberCell ? number_of(numberCell->Text()) : 0;
        numberText = std::to_string(number) + ".";
        text = kCrLf + numberText + (col == 2 ? ".." : "");
    }
}

// A number cell's move number taken as the number of the moves that follow; false for a
// spawn row's "---" and for the number already taken.
[[gnu::noinline]] static bool take_number(imovecell& cell, int32_t& number,
                                          std::string& numberText) {
    const std::string t = cell.Text();
    if (starts_with(t, "---") || number_of(t) == number) return false;
    numberText = t;
    number = number_of(t);
    return true;
}

std::string movetext::crlf_left(const std::string& text) {
    if (text.size() < 3 || !starts_with(text, kCrLf)) return kCrLf + Trim(text);
    return text;
}

// The text of the variation named by a spawn cell's record; empty when the record names no
// line of the game.
std::string cgameline::variation_text(CMoveDetail& record, int32_t format, bool& threat) {
    std::shared_ptr<CGame> game = game_.lock();
    if (!game || !record.Get_VaryLine()) return {};
    std::shared_ptr<cgameline> line = game->GamelineKeyToLine(record.Get_VaryLineKey());
    if (!line || line.get() == this) return {};
    threat = line->Get_IsThreat();
    if (ahead) ahead->taken = {};
    if (ahead && ahead->format == format)
        if (const auto made = ahead->texts.find(line.get()); made != ahead->texts.end()) {
            std::string text = std::move(made->second.flat);
            ahead->taken = std::move(made->second);
            ahead->texts.erase(made);
            return text;
        }
    return line->Get_MoveText(0, 0, format);
}

// Visits the cells from (row, col) to the last cell in grid order; a start past the last
// cell visits none.
// The viewer's raw list also ends at its first position without a cell.
template <class Visit>
static void walk(imovelist& list, int32_t row, int32_t col, bool stopAtGap, Visit visit) {
    const int32_t lastRow = list.LastGridRow(), lastCol = list.LastGridCol();
    for (int32_t r = row; r <= lastRow; ++r)
        for (int32_t c = (r == row ? col : 0); c <= 2; ++c) {
            if (r == lastRow && c > lastCol) return;
            imovecell* cell = list.MoveCell(r, c);
            if (cell)
                visit(r, c, *cell);
            else if (stopAtGap)
                return;
        }
}

std::string cgameline::save_buffer_export(int32_t row, int32_t col) {
    piece_writer pieces(pqxpfExport);
    std::string text;
    if (row == 0 && col == 0) {
        if (!movetext::TrimView(comment_).empty()) append_braced(text, comment_, false);
        if (!glyphs_.empty()) text += " " + glyphs_;
    }
    if (!records()) return movetext::Trim(text);
    // The pieces are written into the text as they come: a long comment or variation is
    // not copied on its way.
    walk(*records(), row, col, viewer_, [&](int32_t, int32_t, imovecell& cell) {
        std::shared_ptr<CMoveDetail> md = cell.MoveDetail();
        if (holds_move(cell) && md) {
            append_export_move(text, *md);
        } else if (cell.CellType() == ctSpawn && md) {
            bool threat = false;
            // A variation still waiting for its first move is not written: "()" reads as
            // no variation at best.
            std::string v = variation_text(*md, pqxpfExport, threat);
            if (pieces.on()) {
                put_export_variation(text, pieces, std::move(v), threat);
                return;
            }
            if (v.empty()) return;
            v.insert(0, threat ? " (*" : " (");
            v += ')';
            append_taking(text, std::move(v));
        }
    });
    trim_in_place(text);
    return pieces.finish(std::move(text));
}

std::string cgameline::save_buffer_import(int32_t row, int32_t col) {
    piece_writer pieces(pqxpfImport);
    std::string text;
    int32_t number = 0;
    std::string numberText;
    start_import_text(text, number, numberText, row, col, comment_, glyphs_, records());
    if (!records()) return movetext::Trim(text);
    // A new move number, and the dots of a first move by Black, open their text line only
    // when a move follows.
    bool pending = false, dots = false;
    auto open_number = [&] {
        if (pending) {
            pending = false;
            end_line(text);
            append_piece(text, numberText);
        }
        if (dots) {
            dots = false;
            append_piece(text, "..");
        }
    };
    walk(*records(), row, col, viewer_, [&](int32_t r, int32_t c, imovecell& cell) {
        std::shared_ptr<CMoveDetail> md = cell.MoveDetail();
        switch (holds_move(cell) ? ctMove : cell.CellType()) {
        case ctNumber:
            if (take_number(cell, number, numberText)) pending = true;
            return;
        case ctDots:
            if (r == 1 && c == 1) dots = true;
            return;
        case ctMove:
            if (!md) return;
            open_number();
            append_import_move(text, *md, c == 2, numberText);
            return;
        case ctSpawn: {
            if (!md || !md->Get_VaryLine()) return;
            bool threat = false;
            std::string v = variation_text(*md, pqxpfImport, threat);
            if (pieces.on())
                put_import_variation(text, pieces, std::move(v), threat);
            else
                append_import_variation(text, std::move(v), threat);
            return;
        }
        default:
            return;
        }
    });
    trim_in_place(text);
    return pieces.finish(std::move(text));
}

std::string cgameline::Get_PositionFENString(int32_t row, int32_t col) {
    return common::Guarded(
        Tracer(), kModule, "Get_PositionFENString", std::string(),
        [&] {
            if (row <= 0 || !records()) return std::string();
            imovecell* cell = records()->MoveCell(row, col);
            std::shared_ptr<CMoveDetail> md = cell ? cell->MoveDetail() : nullptr;
            if (!md) return std::string();
            imovecell* numberCell = records()->MoveCell(row, 0);
            cfen fen(&Tracer());
            fen.Let_B64Board(BStatic::BoardArrayToImage(md->Get_BeforeBoard()));
            fen.Let_CastlingFlags(md->Get_CastlingFlags(mdbaBefore));
            fen.Let_ColorToMove(col == 1 ? 1 : 2);
            std::string ep = md->Get_EPSquare(mdbaBefore);
            fen.Let_EPSquare(ep == "-" ? std::string() : ep);
            fen.Let_FiftyMoveClock(0);
            fen.Let_FullMoves(
                cfen::WrittenFullMoves(numberCell ? number_of(numberCell->Text()) : 0));
            std::string tag = fen.Get_FENString();
            return tag == kDefaultFENTag ? std::string() : tag;
        },
        row, col);
}

// A line's text written ahead of the save, kept in pieces for the line it is a variation of.
[[gnu::noinline]] static void write_ahead(cgameline& line, int32_t format) {
    ahead->keepNext = true;
    std::string flat = line.Get_MoveText(0, 0, format);
    ahead->keepNext = false;
    rope r = std::move(ahead->kept);
    ahead->kept = {};
    r.flat = std::move(flat);
    if (r.splices.empty()) r.size = r.flat.size();
    ahead->texts.emplace(&line, std::move(r));
}

std::string cgameline::Get_MoveText(int32_t row, int32_t col, int32_t format) {
    return common::Guarded(
        Tracer(), kModule, "Get_MoveText", std::string(),
        [&] {
            const auto write = [&] {
                return format == pqxpfExport ? save_buffer_export(row, col)
                                             : save_buffer_import(row, col);
            };
            std::shared_ptr<CGame> game = game_.lock();
            // A traced save writes each variation as it meets it, for the trace to show.
            if (ahead || !game || !untraced(*this, *game) || game->Get_GameLines() < 2 ||
                !Get_IsMain())
                return write();
            // Held apart: a line written on its own writes its variations within it, this
            // frame stacking once a level.
            const std::unique_ptr<lines_ahead> made = std::make_unique<lines_ahead>();
            made->format = format;
            ahead = made.get();
            const struct done {
                ~done() { ahead = nullptr; }
            } unset;
            for (int32_t i = game->Get_GameLines(); i >= 1; --i)
                if (std::shared_ptr<cgameline> line = game->Get_GameLine(i);
                    line && line.get() != this)
                    write_ahead(*line, format);
            return write();
        },
        row, col, format);
}

std::string cgameline::Get_SaveBuffer(int32_t row, int32_t col, int32_t format) {
    return common::Guarded(
        Tracer(), kModule, "Get_SaveBuffer", std::string(),
        [&] {
            std::string text;
            const std::string tag = Get_PositionFENString(row, col);
            if (!tag.empty()) {
                const char* gap = format == pqxpfExport ? " " : kCrLf.c_str();
                text.append(kSetupTag).append(gap).append(tag).append(gap);
            }
            return text.append(Get_MoveText(row, col, format));
        },
        row, col, format);
}

} // namespace chess
