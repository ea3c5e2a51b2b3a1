#!/usr/bin/env bash
# Makes the font of the main window's credits, ParvelondeCredits-Bold.otf in
# this folder: the Japanese face of Noto Sans CJK Bold cut down to printable
# ASCII and the Japanese characters of the credits, renamed as the licence
# asks of a changed font (ParvelondeCredits-OFL.txt). The credits then show
# alike on every desktop, whether or not it has a Japanese font, and cost no
# large font at start. Run it again when the credits' Japanese text changes:
#
#   resources/make_credits_font.sh   (needs fonts-noto-cjk and fonttools)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_font=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
credits=$(grep -o '"[^"]*"' "$here/../src/mainwindow/MainWindowForm.cpp" | tr -d '"\\' | tr -d '[:print:]' | tr -d '\n')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Face 0 of the collection is the Japanese one.
pyftsubset "$source_font" --font-number=0 --text="$credits" --unicodes=U+0020-007E \
  --layout-features='*' --output-file="$work/subset.otf"
/usr/bin/python3 - "$work/subset.otf" "$here/ParvelondeCredits-Bold.otf" <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
names = {1: "Parvelonde Credits", 16: "Parvelonde Credits", 4: "Parvelonde Credits Bold",
         3: "ParvelondeCredits-Bold", 6: "ParvelondeCredits-Bold"}
for record in font["name"].names:
    if record.nameID in names:
        record.string = names[record.nameID]
font["CFF "].cff.fontNames = ["ParvelondeCredits-Bold"]
font.save(sys.argv[2])
PY
echo "wrote $here/ParvelondeCredits-Bold.otf"
