#!/usr/bin/env python3
"""Writes a multi-game PGN file of pseudo-random legal games for the load benchmark.

Usage: make_games.py OUTPUT [GAMES] [SEED] [long]

Each game has the Seven Tag Roster and an ECO tag, about 60 plies, a few variations (some
nested) and comments, in the import form with CR LF line ends. With "long" each game has 320
plies and, as a long annotated game has, some 230 variations and 200 comments (seed 1: 231
and 197).
"""
import random
import sys

FILES = "abcdefgh"
KNIGHT = [(1, 2), (2, 1), (2, -1), (1, -2), (-1, -2), (-2, -1), (-2, 1), (-1, 2)]
KING = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)]
ROOK = [(1, 0), (-1, 0), (0, 1), (0, -1)]
BISHOP = [(1, 1), (1, -1), (-1, 1), (-1, -1)]


class Position:
    def __init__(self):
        self.board = {}
        back = "RNBQKBNR"
        for f in range(8):
            self.board[(f, 0)] = back[f]
            self.board[(f, 1)] = "P"
            self.board[(f, 6)] = "p"
            self.board[(f, 7)] = back[f].lower()
        self.white = True
        self.castling = set("KQkq")
        self.ep = None

    def copy(self):
        p = Position.__new__(Position)
        p.board = dict(self.board)
        p.white = self.white
        p.castling = set(self.castling)
        p.ep = self.ep
        return p

    def own(self, man, white):
        return man is not None and man.isupper() == white

    def attacked(self, sq, by_white):
        f, r = sq
        b = self.board
        pawn = "P" if by_white else "p"
        dr = -1 if by_white else 1
        for df in (-1, 1):
            if b.get((f + df, r + dr)) == pawn:
                return True
        for df, dr2 in KNIGHT:
            if b.get((f + df, r + dr2)) == ("N" if by_white else "n"):
                return True
        for df, dr2 in KING:
            if b.get((f + df, r + dr2)) == ("K" if by_white else "k"):
                return True
        for dirs, men in ((ROOK, "RQ"), (BISHOP, "BQ")):
            for df, dr2 in dirs:
                x, y = f + df, r + dr2
                while 0 <= x < 8 and 0 <= y < 8:
                    m = b.get((x, y))
                    if m:
                        if m.isupper() == by_white and m.upper() in men:
                            return True
                        break
                    x, y = x + df, y + dr2
        return False

    def king(self, white):
        k = "K" if white else "k"
        for sq, m in self.board.items():
            if m == k:
                return sq

    def in_check(self, white):
        return self.attacked(self.king(white), not white)

    def pseudo(self):
        w = self.white
        b = self.board
        out = []
        for (f, r), m in list(b.items()):
            if not self.own(m, w):
                continue
            kind = m.upper()
            if kind == "P":
                d = 1 if w else -1
                start, last = (1, 7) if w else (6, 0)
                if (f, r + d) not in b:
                    out.append(((f, r), (f, r + d)))
                    if r == start and (f, r + 2 * d) not in b:
                        out.append(((f, r), (f, r + 2 * d)))
                for df in (-1, 1):
                    t = (f + df, r + d)
                    if 0 <= t[0] < 8 and ((t in b and not self.own(b[t], w)) or t == self.ep):
                        out.append(((f, r), t))
            elif kind in "NK":
                for df, dr in (KNIGHT if kind == "N" else KING):
                    t = (f + df, r + dr)
                    if 0 <= t[0] < 8 and 0 <= t[1] < 8 and not self.own(b.get(t), w):
                        out.append(((f, r), t))
            else:
                dirs = ROOK if kind == "R" else BISHOP if kind == "B" else ROOK + BISHOP
                for df, dr in dirs:
                    x, y = f + df, r + dr
                    while 0 <= x < 8 and 0 <= y < 8:
                        if self.own(b.get((x, y)), w):
                            break
                        out.append(((f, r), (x, y)))
                        if (x, y) in b:
                            break
                        x, y = x + df, y + dr
        rank = 0 if w else 7
        if not self.in_check(w):
            if ("K" if w else "k") in self.castling and (5, rank) not in b and (6, rank) not in b \
                    and not self.attacked((5, rank), not w) and b.get((7, rank)) == ("R" if w else "r"):
                out.append(("O-O", None))
            if ("Q" if w else "q") in self.castling and all((x, rank) not in b for x in (1, 2, 3)) \
                    and not self.attacked((3, rank), not w) and b.get((0, rank)) == ("R" if w else "r"):
                out.append(("O-O-O", None))
        return out

    def play(self, move, promote="Q"):
        p = self.copy()
        w = self.white
        rank = 0 if w else 7
        p.ep = None
        if move[0] in ("O-O", "O-O-O"):
            k, rf, rt = ((6, 7, 5) if move[0] == "O-O" else (2, 0, 3))
            del p.board[(4, rank)]
            del p.board[(rf, rank)]
            p.board[(k, rank)] = "K" if w else "k"
            p.board[(rt, rank)] = "R" if w else "r"
            p.castling -= set("KQ" if w else "kq")
        else:
            fr, to = move
            m = p.board.pop(fr)
            if m.upper() == "P" and to == self.ep:
                del p.board[(to[0], fr[1])]
            if m.upper() == "P" and abs(to[1] - fr[1]) == 2:
                p.ep = (fr[0], (fr[1] + to[1]) // 2)
            if m.upper() == "P" and to[1] in (0, 7):
                m = promote if w else promote.lower()
            p.board[to] = m
            for sq, right in (((4, 0), "KQ"), ((0, 0), "Q"), ((7, 0), "K"),
                              ((4, 7), "kq"), ((0, 7), "q"), ((7, 7), "k")):
                if fr == sq or to == sq:
                    p.castling -= set(right)
        p.white = not w
        return p

    def legal(self):
        return [m for m in self.pseudo() if not self.play(m).in_check(self.white)]

    def san(self, move, legal):
        if move[0] in ("O-O", "O-O-O"):
            text = move[0]
        else:
            fr, to = move
            m = self.board[fr].upper()
            dest = FILES[to[0]] + str(to[1] + 1)
            capture = to in self.board or (m == "P" and to == self.ep)
            if m == "P":
                text = (FILES[fr[0]] + "x" if capture else "") + dest
                if to[1] in (0, 7):
                    text += "=Q"
            else:
                others = [o for o in legal if o != move and o[1] == to and o[0] not in ("O-O", "O-O-O")
                          and self.board[o[0]].upper() == m]
                q = ""
                if others:
                    if all(o[0][0] != fr[0] for o in others):
                        q = FILES[fr[0]]
                    elif all(o[0][1] != fr[1] for o in others):
                        q = str(fr[1] + 1)
                    else:
                        q = FILES[fr[0]] + str(fr[1] + 1)
                text = m + q + ("x" if capture else "") + dest
        after = self.play(move)
        if after.in_check(after.white):
            text += "#" if not after.legal() else "+"
        return text


COMMENTS = ["good move", "the main idea", "White is better", "Black has counterplay",
            "a known line", "interesting", "the only move", "M\xfcller's idea"]


# The chances of a variation and of a comment after a move.
RATES = {"variation": 0.05, "comment": 0.04}


def moves_text(pos, plies, number, rng, depth):
    """Movetext of up to plies random moves from pos; the move number of the first move."""
    parts = []
    for i in range(plies):
        legal = pos.legal()
        if not legal:
            break
        move = rng.choice(legal)
        san = pos.san(move, legal)
        if pos.white:
            parts.append("%d. %s" % (number, san))
        elif i == 0:
            parts.append("%d... %s" % (number, san))
        else:
            parts.append(san)
        if depth < 2 and i > 0 and len(legal) > 1 and rng.random() < RATES["variation"]:
            alt = rng.choice([m for m in legal if m != move])
            alt_san = pos.san(alt, legal)
            head = ("%d. %s" % (number, alt_san)) if pos.white else ("%d... %s" % (number, alt_san))
            after = pos.play(alt)
            rest = moves_text(after, rng.randint(1, 4), number + (0 if pos.white else 1), rng, depth + 1)
            parts.append("(" + (head + " " + rest).strip() + ")")
        if rng.random() < RATES["comment"]:
            parts.append("{" + rng.choice(COMMENTS) + "}")
        if not pos.white:
            number += 1
        pos = pos.play(move)
    return " ".join(parts)


def long_moves(rng):
    """Movetext of a game that lasts the full 320 plies (random games that end sooner are
    drawn again)."""
    while True:
        text = moves_text(Position(), 320, 1, rng, 0)
        if main_plies(text) >= 320:
            return text


def main_plies(text):
    """The plies of the main line of a movetext."""
    depth, plies = 0, 0
    for word in text.replace("(", " ( ").replace(")", " ) ").split():
        if word == "(":
            depth += 1
        elif word == ")":
            depth -= 1
        elif depth == 0 and not word[0].isdigit() and not word.startswith("{"):
            plies += 1
    return plies


def game_text(n, rng, long=False):
    result = rng.choice(["1-0", "0-1", "1/2-1/2", "*"])
    tags = [("Event", "Benchmark %d" % (n // 100)), ("Site", "Orvanta"), ("Date", "2026.12.31"),
            ("Round", str(n + 1)), ("White", "Player %d" % rng.randint(1, 500)),
            ("Black", "Player %d" % rng.randint(1, 500)), ("Result", result),
            ("ECO", "%s%02d" % (rng.choice("ABCDE"), rng.randint(0, 99)))]
    head = "".join('[%s "%s"]\r\n' % t for t in tags)
    moves = long_moves(rng) if long else moves_text(Position(), rng.randint(50, 70), 1, rng, 0)
    body = moves + " " + result
    lines, line = [], ""
    for word in body.split(" "):
        if line and len(line) + 1 + len(word) > 79:
            lines.append(line)
            line = word
        else:
            line = (line + " " + word) if line else word
    lines.append(line)
    return head + "\r\n" + "\r\n".join(lines) + "\r\n\r\n"


def main():
    out = sys.argv[1]
    games = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 20261231)
    long = len(sys.argv) > 4 and sys.argv[4] == "long"
    if long:
        RATES.update(variation=0.45, comment=0.22)
    with open(out, "wb") as f:
        for n in range(games):
            f.write(game_text(n, rng, long).encode("cp1252"))


if __name__ == "__main__":
    main()
