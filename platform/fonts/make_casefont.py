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

for attr in ("os2_winascent", "os2_windescent", "os2_typoascent", "os2_typodescent",
             "os2_typolinegap", "hhea_ascent", "hhea_descent", "hhea_linegap"):
    setattr(dst, attr, getattr(src, attr))
dst.os2_winascent_add = src.os2_winascent_add
dst.os2_windescent_add = src.os2_windescent_add
dst.hhea_ascent_add = src.hhea_ascent_add
dst.hhea_descent_add = src.hhea_descent_add

dst.generate(target_path)
print("wrote", target_path)
