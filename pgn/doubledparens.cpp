#include "pgn/doubledparens.h"

#include "pgn/pgnlexer.h"
#include "pgn/pgntext.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pgn::pgntext {

namespace {

constexpr size_t npos = std::string_view::npos;

// What a word before a line's first move is.
enum class Word { Number, Glyph, Move };

bool ends_word(char c) {
    return c == ' ' || c == '{' || c == '(' || c == ')';
}

Word word_kind(std::string_view w) {
    // Most words are moves that begin with a letter.
    const char lower = static_cast<char>(w[0] | 0x20);
    if (lower >= 'a' && lower <= 'z')
        return w == "N" || w == "RR" || w == "inf" ? Word::Glyph : Word::Move;
    const auto all = [&w](auto pred) {
        for (char c : w)
            if (!pred(static_cast<unsigned char>(c))) return false;
        return true;
    };
    if (all([](unsigned char c) { return (c >= '0' && c <= '9') || c == '.'; }))
        return Word::Number;
    if (w[0] == '$' || w == "N" || w == "RR" || w == "inf") return Word::Glyph;
    if (w == "--") return Word::Move; // a null move
    if (all([](unsigned char c) { return std::strchr("!?+#=-/~", c) != nullptr || c >= 0x80; }))
        return Word::Glyph;
    return Word::Move;
}

size_t word_end(std::string_view t, size_t i) {
    size_t e = i + 1;
    while (e < t.size() && !ends_word(t[e]))
        ++e;
    return e;
}

// Where the lead of a variation (what stands before its first move) that begins at i ends:
// at a "(", a ")", a move or the end; data: a comment or a glyph was passed.
size_t lead_end(std::string_view t, size_t i, bool& data) {
    data = false;
    while (i < t.size()) {
        const char c = t[i];
        if (c == ' ' || c == '*') {
            ++i;
        } else if (c == '{') {
            const size_t close = t.find('}', i);
            if (close == npos) return t.size();
            data = true;
            i = close + 1;
        } else if (c == '(' || c == ')') {
            return i;
        } else if (c >= '0' && c <= '9') {
            // Most variations open with a move number and a move.
            size_t e = i + 1;
            while (e < t.size() && ((t[e] >= '0' && t[e] <= '9') || t[e] == '.'))
                ++e;
            if (e < t.size() && !ends_word(t[e])) return i; // "1.e4"
            i = e;
        } else if (const char lower = static_cast<char>(c | 0x20);
                   lower >= 'a' && lower <= 'z' && c != 'N' && c != 'R' && c != 'i') {
            return i;
        } else {
            const size_t e = word_end(t, i);
            const Word kind = word_kind(t.substr(i, e - i));
            if (kind == Word::Move) return i;
            data = data || kind == Word::Glyph;
            i = e;
        }
    }
    return i;
}

// Whether the "(" at open may stand in the game's lead: read back from it, nothing but blanks,
// comments, move numbers and glyphs stand between it and the tag pairs or the start. Most
// games have a move right before their first "(".
bool in_the_games_lead(std::string_view t, size_t open) {
    size_t i = open;
    while (i > 0) {
        const char c = t[i - 1];
        if (c == ' ' || c == '*') {
            --i;
        } else if (c == '}') {
            const size_t brace = t.rfind('{', i - 1);
            if (brace == npos) return false;
            i = brace;
        } else if (c == ']') {
            return i >= 2 && t[i - 2] == '"'; // the tag pairs' end
        } else {
            size_t b = i - 1;
            while (b > 0 && !ends_word(t[b - 1]) && t[b - 1] != '}')
                --b;
            if (word_kind(t.substr(b, i - b)) == Word::Move) return false;
            i = b;
        }
    }
    return true;
}

// The characters of move numbers and the blanks between them.
struct number_or_blank {
    constexpr number_or_blank() {
        for (char c : std::string_view("0123456789. "))
            at[static_cast<unsigned char>(c)] = true;
    }
    bool at[256] = {};
};
constexpr number_or_blank kNumberOrBlank;

// Where the run of move numbers and blanks that begins at i ends.
size_t number_run_end(std::string_view t, size_t i) {
#if defined(__SSE2__)
    // Sixteen characters at one look: a move number and the blank after it fit in them.
    if (i + 16 <= t.size()) {
        __m128i block;
        std::memcpy(&block, t.data() + i, sizeof block);
        // A digit is above "/" and below ":".
        const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8('/')),
                                             _mm_cmplt_epi8(block, _mm_set1_epi8(':')));
        const __m128i run =
            _mm_or_si128(digits, _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('.')),
                                              _mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
        const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(run)) & 0xFFFFu;
        if (other != 0) return i + static_cast<size_t>(std::countr_zero(other));
        i += 16;
    }
#endif
    while (i < t.size() && kNumberOrBlank.at[static_cast<unsigned char>(t[i])])
        ++i;
    return i;
}

// Whether the text may hold a shape to mend: a "(" in the game's lead, or one that another
// opens or that a ")" closes after comments or glyphs alone. Linear: each "(" is looked at
// up to its first move.
bool may_hold_shapes(std::string_view t) {
    const char* const p = t.data();
    const void* first = std::memchr(p, '(', t.size());
    if (!first) return false;
    // The look for the next "(" begins at the first.
    size_t from = static_cast<size_t>(static_cast<const char*>(first) - p);
    if (in_the_games_lead(t, from)) return true;
    bool data = false;
    size_t at = 0;
    while (from < t.size()) {
        const void* hit = std::memchr(p + from, '(', t.size() - from);
        if (!hit) return false;
        const size_t open = static_cast<size_t>(static_cast<const char*>(hit) - p);
        // Most variations open with a move number and a move: at one look.
        size_t q = number_run_end(t, open + 1);
        if (q < t.size()) {
            const char c = t[q];
            const char lower = static_cast<char>(c | 0x20);
            // A knight's or a rook's move, unlike the glyphs "N" and "RR", has a square or
            // a file after its letter.
            const char next = q + 1 < t.size() ? t[q + 1] : ' ';
            const bool piece_move = (c == 'N' || c == 'R') && !ends_word(next) && next != 'R';
            if ((lower >= 'a' && lower <= 'z' && c != 'N' && c != 'R' && c != 'i') || piece_move) {
                from = q;
                continue;
            }
        }
        at = lead_end(t, open + 1, data);
        if (at < t.size() && (t[at] == '(' || (t[at] == ')' && data))) return true;
        from = at > open ? at : open + 1;
    }
    return false;
}

// The mended text as a rope of pieces of the text and single characters, built as the
// parentheses close; the text is written out once at the end.
class Mender {
public:
    explicit Mender(std::string_view text) : t_(text) {}

    // False when nothing is to be mended (or a "(" is never closed): the text stays.
    bool Mend(std::string& out);

private:
    struct Seg {
        size_t from, to; // [from, to) of the text; from == npos: the character to
        int32_t next;
    };
    struct Rope {
        int32_t head = -1, tail = -1;
        bool empty() const { return head < 0; }
    };
    // A text of the lead (a comment, a glyph, a move number) or a variation.
    struct Item {
        bool var = false;
        bool data = false;   // a text: a comment or a glyph, which is kept where it goes
        bool star = false;   // a variation: a threat
        bool intact = false; // a variation: as it stands in the text, [open, close]
        size_t open = 0, close = 0;
        Rope rope; // a text; a variation's moves and comments, without parentheses and star
        int32_t next = -1;
    };
    struct List {
        int32_t head = -1, tail = -1;
    };
    struct Frame {
        size_t open = npos; // its "(", npos for the game
        bool lead = true;   // no move met yet
        bool star = false;
        size_t star_at = npos;
        bool changed = false; // something in it is mended
        bool has_var = false; // its lead holds a variation
        bool had_var = false; // a variation stood in its lead
        List items;           // its lead
        size_t run = npos;    // the start of its text not yet in body
        Rope body;            // from its first move on
        // The game only: the text of its first move and the comments and glyphs after it,
        // where the variations of its lead go.
        bool after_first = false;
        size_t first = npos;
        Rope head;
    };

    // The game's first move and what stays with it, up to to (its blanks left out).
    Rope head_to(size_t from, size_t to) {
        while (to > from && t_[to - 1] == ' ')
            --to;
        return text(from, to);
    }
    Rope text(size_t from, size_t to) {
        if (from >= to) return {};
        segs_.push_back({from, to, -1});
        const auto at = static_cast<int32_t>(segs_.size() - 1);
        return {at, at};
    }
    Rope lit(char c) {
        segs_.push_back({npos, static_cast<unsigned char>(c), -1});
        const auto at = static_cast<int32_t>(segs_.size() - 1);
        return {at, at};
    }
    static void append(std::vector<Seg>& segs, Rope& a, Rope b) {
        if (b.empty()) return;
        if (a.empty()) {
            a = b;
            return;
        }
        segs[static_cast<size_t>(a.tail)].next = b.head;
        a.tail = b.tail;
    }
    void append(Rope& a, Rope b) { append(segs_, a, b); }
    // a, a blank and b.
    void join(Rope& a, Rope b) {
        if (b.empty()) return;
        if (!a.empty()) append(a, lit(' '));
        append(a, b);
    }

    int32_t new_item(const Item& item) {
        items_.push_back(item);
        return static_cast<int32_t>(items_.size() - 1);
    }
    void push(List& list, int32_t item) {
        items_[static_cast<size_t>(item)].next = -1;
        if (list.head < 0)
            list.head = item;
        else
            items_[static_cast<size_t>(list.tail)].next = item;
        list.tail = item;
    }
    // The items in order (the list's links are reused by the caller).
    std::vector<int32_t> items_of(const List& list) const {
        std::vector<int32_t> all;
        for (int32_t k = list.head; k >= 0; k = items_[static_cast<size_t>(k)].next)
            all.push_back(k);
        return all;
    }
    // An item as it is written.
    Rope written(int32_t k) {
        Item& item = items_[static_cast<size_t>(k)];
        if (!item.var) return item.rope;
        if (item.intact) return text(item.open, item.close + 1);
        Rope r = lit('(');
        if (item.star) append(r, lit('*'));
        append(r, item.rope);
        append(r, lit(')'));
        return r;
    }
    void to_body(Frame& f, size_t to) {
        if (f.run != npos) append(f.body, text(f.run, to));
        f.run = npos;
    }
    void add_text(Frame& f, size_t from, size_t to, bool data) {
        Item item;
        item.data = data;
        item.rope = text(from, to);
        push(f.items, new_item(item));
    }
    // The lead of f has ended at the move at i.
    void first_move(Frame& f, size_t i) {
        f.lead = false;
        if (f.open == npos) {
            f.after_first = true;
            f.first = i;
        } else {
            f.run = i;
        }
    }
    // The variations of a lead with the texts between them, and the texts before the first
    // (front) and after the last (back); the texts between two go to the end of the first.
    void split_lead(const List& lead, std::vector<int32_t>& vars, Rope& front, Rope& back) {
        std::vector<int32_t> after; // the texts after the last variation so far
        for (int32_t k : items_of(lead)) {
            Item& item = items_[static_cast<size_t>(k)];
            if (!item.var) {
                if (vars.empty())
                    join(front, item.rope);
                else
                    after.push_back(k);
                continue;
            }
            if (!vars.empty()) append_texts(vars.back(), after);
            after.clear();
            vars.push_back(k);
        }
        for (int32_t k : after)
            join(back, items_[static_cast<size_t>(k)].rope);
    }
    // Comments and glyphs put at the end of a variation (move numbers go).
    void append_texts(int32_t var, const std::vector<int32_t>& texts) {
        for (int32_t k : texts) {
            const Item& item = items_[static_cast<size_t>(k)];
            if (!item.data) continue;
            Item& v = items_[static_cast<size_t>(var)];
            v.intact = false;
            join(v.rope, item.rope);
        }
    }
    void close(Frame& f, size_t at);
    void finish(Frame& game, Rope& out);

    std::string_view t_;
    std::vector<Seg> segs_;
    std::vector<Item> items_;
    std::vector<Frame> stack_;
    size_t opened_ = 0;
};

// f's ")" is at at: what it stands for goes to the frame that holds it.
void Mender::close(Frame& f, size_t at) {
    to_body(f, at);
    List made; // what it stands for
    bool changed = f.changed;
    if (f.has_var) {
        changed = true;
        std::vector<int32_t> vars;
        Rope front, back;
        split_lead(f.items, vars, front, back);
        if (!f.lead) {
            // Its leading variations before it, it with its lead's texts and its moves.
            Item rest;
            rest.var = true;
            rest.star = f.star;
            join(front, back);
            join(front, f.body);
            rest.rope = front;
            for (int32_t k : vars)
                push(made, k);
            push(made, new_item(rest));
        } else {
            // The first variation opens with its texts; the texts after the last end it.
            Item& first = items_[static_cast<size_t>(vars.front())];
            if (!front.empty() || (f.star && !first.star)) first.intact = false;
            first.star = first.star || f.star;
            join(front, first.rope);
            first.rope = front;
            Item& last = items_[static_cast<size_t>(vars.back())];
            if (!back.empty()) last.intact = false;
            join(last.rope, back);
            for (int32_t k : vars)
                push(made, k);
        }
    } else if (f.lead) {
        // Comments and glyphs alone stand for themselves; a variation of nothing that is kept
        // (numbers, a star) is passed over as the loader passes it over.
        Rope kept;
        for (int32_t k : items_of(f.items))
            if (items_[static_cast<size_t>(k)].data)
                join(kept, items_[static_cast<size_t>(k)].rope);
        if (!kept.empty()) {
            Item item;
            item.data = true;
            item.rope = kept;
            push(made, new_item(item));
            changed = true;
        } else if (f.had_var) {
            changed = true; // variations of nothing in it: it goes with them
        }
    } else {
        Item var;
        var.var = true;
        var.star = f.star;
        if (!changed) {
            var.intact = true;
            var.open = f.open;
            var.close = at;
            // Its moves and comments, the star taken out.
            if (f.star) {
                var.rope = text(f.open + 1, f.star_at);
                append(var.rope, text(f.star_at + 1, at));
            } else {
                var.rope = text(f.open + 1, at);
            }
        } else {
            Rope r;
            for (int32_t k : items_of(f.items))
                join(r, items_[static_cast<size_t>(k)].rope);
            join(r, f.body);
            var.rope = r;
        }
        push(made, new_item(var));
    }
    const size_t open = f.open;
    stack_.pop_back();
    Frame& parent = stack_.back();
    parent.changed = parent.changed || changed;
    if (parent.lead) {
        parent.had_var = true;
        for (int32_t k : items_of(made)) {
            if (items_[static_cast<size_t>(k)].var) parent.has_var = true;
            push(parent.items, k);
        }
        return;
    }
    if (!changed) return; // the parent's text runs on over it
    to_body(parent, open);
    Rope r = lit(' ');
    Rope between;
    for (int32_t k : items_of(made))
        join(between, written(k));
    append(r, between);
    append(r, lit(' '));
    append(parent.body, r);
    parent.run = at + 1;
}

// The game's text as mended, once its end is reached.
void Mender::finish(Frame& game, Rope& out) {
    if (game.after_first) {
        game.head = head_to(game.first, t_.size());
        game.after_first = false;
    } else {
        to_body(game, t_.size());
    }
    if (game.has_var && !game.lead) {
        // Its leading variations after its first move.
        std::vector<int32_t> vars;
        Rope front, back;
        split_lead(game.items, vars, front, back);
        join(front, back);
        join(front, game.head);
        for (int32_t k : vars)
            join(front, written(k));
        join(front, game.body);
        out = front;
        return;
    }
    for (int32_t k : items_of(game.items))
        join(out, written(k));
    join(out, game.head);
    join(out, game.body);
}

bool Mender::Mend(std::string& out) {
    const std::string_view t = t_;
    const size_t n = t.size();
    stack_.emplace_back();
    bool no_tags = false; // a "[" that no pair closes: the ones after it are no tags
    size_t i = 0;
    while (i < n) {
        Frame& f = stack_.back();
        const char c = t[i];
        const bool top = stack_.size() == 1;
        if (c == ')' && !top) {
            close(f, i);
            ++i;
            continue;
        }
        if (c == '(') {
            if (f.after_first) {
                f.head = head_to(f.first, i);
                f.after_first = false;
                f.run = i;
            }
            // More variations than a game may have: the load refuses it as it stands.
            if (++opened_ > static_cast<size_t>(kMaxLineBuffers)) return false;
            Frame child;
            child.open = i;
            stack_.push_back(child);
            ++i;
            continue;
        }
        if (!f.lead && !f.after_first) {
            // Moves and what follows them: comments and tag pairs are passed whole.
            if (c == '{') {
                const size_t close_at = t.find('}', i);
                i = close_at == npos ? n : close_at + 1;
            } else if (c == '[' && !no_tags) {
                const size_t at = pass1::matching_tag_bracket(t.substr(i));
                no_tags = at == 0;
                i += at == 0 ? 1 : at;
            } else {
                ++i;
            }
            continue;
        }
        if (c == ' ') {
            ++i;
            continue;
        }
        // A piece of the lead, or after the game's first move.
        size_t e = i + 1;
        bool data = false, move = false, star = false;
        if (c == '{') {
            const size_t close_at = t.find('}', i);
            e = close_at == npos ? n : close_at + 1;
            data = true;
        } else if (c == '[' && !no_tags) {
            const size_t at = pass1::matching_tag_bracket(t.substr(i));
            no_tags = at == 0;
            if (at == 0)
                move = true;
            else
                e = i + at;
            data = true;
        } else if (c == '*') {
            star = true;
        } else if (c == ')') {
            move = true; // no variation's: text
        } else {
            e = word_end(t, i);
            const Word kind = word_kind(t.substr(i, e - i));
            move = kind == Word::Move;
            data = kind == Word::Glyph;
        }
        if (f.after_first) {
            // The game's first move's comments and glyphs stay with it.
            if (data && !move && c != '[') {
                i = e;
                continue;
            }
            f.head = head_to(f.first, i);
            f.after_first = false;
            f.run = i;
            continue;
        }
        if (move) {
            first_move(f, i);
            if (f.after_first) i = e;
            continue;
        }
        if (star && !top && f.items.head < 0 && !f.star) {
            f.star = true;
            f.star_at = i;
        } else {
            add_text(f, i, e, data);
        }
        i = e;
    }
    // A "(" never closed: the loader meets it as it stands.
    if (stack_.size() != 1) return false;
    Frame& game = stack_.back();
    Rope rope;
    finish(game, rope);
    if (!game.changed && !(game.has_var && !game.lead)) return false;
    out.clear();
    out.reserve(t.size() + 16);
    for (int32_t k = rope.head; k >= 0; k = segs_[static_cast<size_t>(k)].next) {
        const Seg& s = segs_[static_cast<size_t>(k)];
        if (s.from == npos)
            out += static_cast<char>(s.to);
        else
            out.append(t.substr(s.from, s.to - s.from));
    }
    return true;
}

} // namespace

void mend_variation_shapes(std::string& text) {
    if (!may_hold_shapes(text)) return;
    std::string mended;
    if (Mender(text).Mend(mended)) text = std::move(mended);
}

} // namespace pgn::pgntext
