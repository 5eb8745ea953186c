#!/usr/bin/env python3
"""Writes hostile PGN shapes, one file each, into OUTDIR, for pgn_roundtrip: deep nesting, 5 MB
comments in every place, NAGs, ";" and "%" lines, odd tags, line ends, encodings, nul moves,
unclosed braces and parentheses. Usage: make_shapes.py OUTDIR
"""
import os, sys
out = sys.argv[1]
os.makedirs(out, exist_ok=True)
H = b'[Event "shape"]\r\n[Site "?"]\r\n[Result "*"]\r\n\r\n'
def w(name, data):
    with open(os.path.join(out, name + ".pgn"), "wb") as f:
        f.write(data)
BIG = (b"a word or two of the analysis " * (5 * 1024 * 1024 // 30 + 1))[: 5 * 1024 * 1024]
def nest(n, extra=b""):
    return H + b"1. e4 e5" + b" (" + extra + b"1... c5" + (b" (" + extra + b"1... c5") * (n - 1) + b")" * n + b" *\r\n"
for n in (100, 2000, 9000):
    w("nest%d" % n, nest(n))
    w("nest%d_comment" % n, nest(n, b"{c} "))
# nesting with moves after each inner variation, and siblings
def nest_moves(n):
    s = b"1. e4 e5 2. Nf3"
    s += b" (2. Nc3 Nc6" * n + b" 3. Bb5)" * n
    return H + s + b" Nc6 3. Bb5 *\r\n"
w("nest_moves300", nest_moves(300))
w("nest_moves2000", nest_moves(2000))
w("siblings", H + b"1. e4 e5" + b" (1... c5)" * 3000 + b" 2. Nf3 *\r\n")
w("c5m_main", H + b"1. e4 {" + BIG + b"} e5 2. Nf3 Nc6 *\r\n")
w("c5m_var", H + b"1. e4 e5 (1... c5 {" + BIG + b"} 2. Nf3) 2. Nf3 Nc6 *\r\n")
w("c5m_var_last", H + b"1. e4 e5 2. Nf3 (2. d4 {" + BIG + b"}) *\r\n")
w("c5m_before_var", H + b"1. e4 e5 ({" + BIG + b"} 1... c5 2. Nf3) 2. Nf3 Nc6 *\r\n")
w("c5m_before_first", H + b"{" + BIG + b"} 1. e4 e5 *\r\n")
w("c5m_after_last", H + b"1. e4 e5 2. Nf3 {" + BIG + b"} *\r\n")
w("c5m_after_result", H + b"1. e4 e5 2. Nf3 * {" + BIG + b"}\r\n")
w("c5m_crlf_inside", H + b"1. e4 {" + BIG.replace(b"analysis ", b"analysis\r\n") + b"} e5 *\r\n")
w("c5m_semicolon", H + b"1. e4 ;" + BIG + b"\r\n e5 *\r\n")
w("c5m_unclosed", H + b"1. e4 {" + BIG + b"\r\n")
w("c5m_nested_var", H + b"1. e4 e5 (1... c5 (1... e6 {" + BIG + b"} 2. d4) 2. Nf3) 2. Nf3 *\r\n")
cycle = b"Nf3 Nf6 Ng1 Ng8 "
def longline(n):
    return b" ".join(b"%d. %s %s" % (i + 1, [b"Nf3", b"Ng1"][i % 2], [b"Nf6", b"Ng8"][i % 2]) for i in range(n))
w("long_var", H + b"1. e4 e5 (" + longline(5000).replace(b"1. Nf3", b"1... Nf6", 0) + b") *\r\n")
w("long_var_last", H + b"1. d4 (" + longline(8000) + b") 1... d5 *\r\n")
w("long_main", H + longline(10000) + b" *\r\n")
w("long_var_comments", H + b"1. d4 (" + longline(3000).replace(b"Nf6 ", b"Nf6 {x} ") + b") 1... d5 *\r\n")
w("nags", H + b"$1 1. e4 $1 $2 e5 $14 ( $5 1... c5 $3 $0 ) $7 2. Nf3! Nc6?? $255 $256 $999 3. Bb5!? a6?! $10 (3... Nf6 $22) $13 * $4\r\n")
w("nags_before_var", H + b"1. e4 e5 ($1 1... c5) ($2 {c} 1... e6 $3) 2. Nf3 $146 *\r\n")
w("semicolon", H + b"1. e4 ; comment {brace inside\r\n e5 ; another ( paren\r\n2. Nf3 (2. d4 ; ) tricky }\r\n d5 ;end\r\n) Nc6 ; last without newline *")
w("semicolon_end", H + b"1. e4 e5 * ; trailing")
w("percent", b"%escape at start\r\n" + H + b"1. e4\r\n%escape in moves (1. d4\r\ne5 (1... c5\r\n%in variation )\r\n2. Nf3) 2. Nf3 *\r\n%after\r\n")
w("percent_tags", b'[Event "x"]\r\n%between tags\r\n[Result "*"]\r\n\r\n1. e4 *\r\n')
w("quotes", b'[Event "a \\"quoted\\" event"]\r\n[Site "back\\\\slash"]\r\n[White "has ] bracket"]\r\n[Black "unclosed]\r\n[Round "{brace} (paren) ;semi"]\r\n[Result "*"]\r\n\r\n1. e4 "quote in moves" e5 {"q"} *\r\n')
w("tags_odd", b'[Event"nospace"]\r\n[ Site  "spaces" ]\r\n[Date "2020.01.01"] [Round "1"]\r\n[Result "1-0"]\r\n[Empty ""]\r\n\r\n1. e4 1-0\r\n')
g = H + b"1. e4 e5 (1... c5 {c}) 2. Nf3 {x} Nc6 *\r\n"
w("lf", g.replace(b"\r\n", b"\n"))
w("cr", g.replace(b"\r\n", b"\r"))
w("mixed_ends", b'[Event "m"]\n[Result "*"]\r\n\n1. e4 e5\r2. Nf3 {a\nb\r\nc} Nc6\n*\r\n')
w("no_moves_star", H + b"*\r\n")
w("no_moves_none", H)
w("no_moves_result", b'[Event "x"]\r\n[Result "1-0"]\r\n\r\n1-0\r\n')
w("no_moves_comment", H + b"{just a comment} *\r\n")
w("no_tags", b"1. e4 e5 2. Nf3 *\r\n")
w("empty", b"")
w("blank", b"\r\n\r\n  \r\n")
w("after_result", H + b"1. e4 e5 * trailing text here (garbage) {c} 2. d4\r\n")
w("after_result_game", H + b"1. e4 e5 1-0 0-1\r\n")
w("unclosed_brace", H + b"1. e4 {never closed e5 2. Nf3 *\r\n")
w("unclosed_paren", H + b"1. e4 (1. d4 d5 e5 *\r\n")
w("unclosed_paren_deep", H + b"1. e4 (1. d4 (1. c4 (1. Nf3 e5 *\r\n")
w("extra_close", H + b"1. e4 ) e5 ) 2. Nf3 *\r\n")
w("paren_in_brace", H + b"1. e4 (1. d4 {a ) b ( c} d5 {)}) e5 ({(} 1... c5 {)} ) *\r\n")
w("brace_in_paren_unclosed", H + b"1. e4 (1. d4 {a ) b) e5 *\r\n")
w("cp1252", b'[Event "Caf\xe9 \x93q\x94 \x80"]\r\n[Result "*"]\r\n\r\n1. e4 {na\xefve \xe9t\xe9 \x96 dash} e5 (1... c5 {\xfc}) *\r\n')
w("utf8", '[Event "Café Жуков ♔"]\r\n[Result "*"]\r\n\r\n1. e4 {naïve été — ♞} e5 (1... c5 {ü 日本}) *\r\n'.encode())
w("utf8_bom", b"\xef\xbb\xbf" + '[Event "Café"]\r\n[Result "*"]\r\n\r\n1. e4 {é} *\r\n'.encode())
w("utf8_bad", b'[Event "x\xc3"]\r\n[Result "*"]\r\n\r\n1. e4 {\xe2\x82 broken \xff\xfe} *\r\n')
w("nul_moves", H + b"1. e4 -- 2. d4 -- 3. -- e5 (3... Z0 4. Nf3) *\r\n")
w("nul_bytes", H + b"1. e4 {a\x00b} e5\x00 2. Nf3 *\r\n")
w("nul_in_tag", b'[Event "a\x00b"]\r\n[Result "*"]\r\n\r\n1. e4 *\r\n')
w("illegal", H + b"1. e4 e5 2. Ke3 Nc6 *\r\n")
w("illegal_in_var", H + b"1. e4 e5 (1... Ke7) 2. Nf3 *\r\n")
w("setup", b'[Event "s"]\r\n[SetUp "1"]\r\n[FEN "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"]\r\n[Result "*"]\r\n\r\n1. e4 Kd7 (1... Ke7 2. Ke2) 2. Ke2 *\r\n')
w("setup_black", b'[Event "s"]\r\n[SetUp "1"]\r\n[FEN "4k3/4p3/8/8/8/8/4P3/4K3 b - - 0 12"]\r\n[Result "*"]\r\n\r\n12... e5 (12... e6 13. e4) 13. e4 *\r\n')
w("threat", H + b"1. e4 e5 2. Nf3 (2... Nc6) Nc6 *\r\n")
w("castle_promo", H + b"1. e4 d5 2. exd5 c6 3. dxc6 Nf6 4. cxb7 Nbd7 5. bxa8=Q Qc7 6. Qxa7 e5 7. Nf3 Bd6 8. Be2 O-O 9. O-O Qc5 10. Qa8 Qc1 11. Rxc1 *\r\n")
w("tabs_spaces", H.replace(b"\r\n\r\n", b"\r\n   \t\r\n") + b"1.e4\te5  2.Nf3\t\tNc6   *  \r\n")
w("move_numbers_odd", H + b"1.e4 1...e5 2 . Nf3 2... Nc6 3.Bb5 *\r\n")
w("multi_odd", b"".join([H + b"1. e4 {", H + b"1. d4 (1. c4 ", H + b"1. e4 e5 *\r\n", b'[Event "x"]\r\n', H + b"1. Nf3 *\r\n\r\n\r\n"]))
w("deep_big_mix", H + b"1. e4 e5" + (b" ({pre} 1... c5 $1 {post} ; semi ( ) \r\n") * 500 + b")" * 500 + b" 2. Nf3 *\r\n")
w("long_tagline", b"[" * 200000 + b"\r\n")
w("long_tag_value", b'[Event "' + b"x" * 1000000 + b'"]\r\n[Result "*"]\r\n\r\n1. e4 *\r\n')
