#!/usr/bin/env bash
# Makes the font of the main window's bold notices (the credits and the wait
# notice shown while a package is read), ParvelondeNotices-Bold.ttf in this
# folder: the Japanese face of Noto Sans CJK Bold cut down to printable ASCII
# and the Japanese characters of those notices, with the layout features a
# line of text uses by default, its outlines turned into TrueType ones, and
# renamed as the licence asks of a changed font (ParvelondeNotices-OFL.txt).
# FreeType reads a TrueType outline several times faster than the original's
# CFF one, and the credits are drawn in the window's first frame. Run it again
# when their Japanese text changes:
#
#   resources/make_notice_font.sh   (needs fonts-noto-cjk and fonttools)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_font=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
# Every character outside ASCII in the string literals of the files that
# make the notices.
characters=$(cat "$here/../src/mainwindow/MainWindowForm.cpp" "$here/../src/mainwindow/DataTabMembers.cpp" \
  | grep -o '"[^"]*"' | LC_ALL=C tr -d '\n"[:print:]')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Face 0 of the collection is the Japanese one.
pyftsubset "$source_font" --font-number=0 --text="$characters" --unicodes=U+0020-007E \
  --output-file="$work/subset.otf"
/usr/bin/python3 - "$work/subset.otf" "$here/ParvelondeNotices-Bold.ttf" <<'PY'
import sys
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

font = TTFont(sys.argv[1])
order = font.getGlyphOrder()
shapes = font.getGlyphSet()

# The cubic outlines as quadratic ones, at most one unit of the 1000-unit em off.
glyf = newTable("glyf")
glyf.glyphOrder = order
glyf.glyphs = {}
for name in order:
    pen = TTGlyphPen(shapes)
    shapes[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
    glyf.glyphs[name] = pen.glyph()
font["loca"] = newTable("loca")
font["glyf"] = glyf
del font["CFF "]
del font["VORG"]
glyf.compile(font)

maxp = newTable("maxp")
maxp.tableVersion = 0x00010000
maxp.maxZones = 1
for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
              "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
    setattr(maxp, field, 0)
font["maxp"] = maxp
font["post"].formatType = 3.0
font["head"].glyphDataFormat = 0
font.sfntVersion = "\000\001\000\000"

names = {1: "Parvelonde Notices", 16: "Parvelonde Notices", 4: "Parvelonde Notices Bold",
         3: "ParvelondeNotices-Bold", 6: "ParvelondeNotices-Bold"}
for record in font["name"].names:
    if record.nameID in names:
        record.string = names[record.nameID]
font.save(sys.argv[2])
PY
echo "wrote $here/ParvelondeNotices-Bold.ttf"
