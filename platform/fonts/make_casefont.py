#!/usr/bin/python3
# Builds casefont.ttf, the face "Chess Cases": the letters "kqrbnp" draw the White king,
# queen, rook, bishop, knight and pawn, "lwtvmo" the Black ones, taken from the DejaVu
# chess glyphs U+2654..U+265F. Run by hand with fontforge's Python:
#   /usr/bin/python3 make_casefont.py [DejaVuSans.ttf] [out.ttf]
# The generated file is kept in the repository, so the build does not need fontforge.
import os
import sys

import fontforge

LETTERS = "kqrbnplwtvmo"
FIRST_MAN = 0x2654  # WHITE CHESS KING; the twelve men follow in this order

here = os.path.dirname(os.path.abspath(__file__))
source_path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
target_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "casefont.ttf")

src = fontforge.open(source_path)
dst = fontforge.font()
dst.encoding = "UnicodeBmp"
dst.em = src.em
dst.ascent = src.ascent
dst.descent = src.descent
dst.fontname = "ChessCases"
dst.familyname = "Chess Cases"
dst.fullname = "Chess Cases"
dst.weight = "Book"
dst.version = "1.0"
dst.copyright = "Chess men from the DejaVu fonts (Bitstream Vera licence, public domain changes)."
dst.appendSFNTName("English (US)", "SubFamily", "Regular")
dst.appendSFNTName("English (US)", "Preferred Family", "Chess Cases")

def copy_glyph(source_cp, target_cp):
    src.selection.select(source_cp)
    src.copy()
    dst.selection.select(target_cp)
    dst.paste()
    glyph = dst[target_cp]
    glyph.glyphname = fontforge.nameFromUnicode(target_cp)
    glyph.width = src[source_cp].width

copy_glyph(0x20, 0x20)
for i, letter in enumerate(LETTERS):
    copy_glyph(FIRST_MAN + i, ord(letter))

# Vertical metrics fit the men, not DejaVu's text: one em from line top to bottom, the
# men's common box centred in it, no line gap. The values are absolute, not offsets.
y_min = int(min(dst[ord(c)].boundingBox()[1] for c in LETTERS))
y_max = int(max(dst[ord(c)].boundingBox()[3] for c in LETTERS))
margin = (dst.em - (y_max - y_min)) // 2
ascent = y_max + margin
descent = dst.em - ascent
for attr in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add",
             "os2_typodescent_add", "hhea_ascent_add", "hhea_descent_add"):
    setattr(dst, attr, False)
dst.os2_winascent = dst.os2_typoascent = dst.hhea_ascent = ascent
dst.os2_windescent = descent
dst.os2_typodescent = dst.hhea_descent = -descent
dst.os2_typolinegap = dst.hhea_linegap = 0
dst.os2_use_typo_metrics = True

dst.generate(target_path)
print("wrote", target_path)
