#!/usr/bin/env bash
# Makes the font of the main window's bold notices (the credits and the wait
# notice shown while a package is read), ParvelondeNotices-Bold.otf in this
# folder: the Japanese face of Noto Sans CJK Bold cut down to printable ASCII
# and the Japanese characters of those notices, renamed as the licence asks
# of a changed font (ParvelondeNotices-OFL.txt). Run it again when their
# Japanese text changes:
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
  --layout-features='*' --output-file="$work/subset.otf"
/usr/bin/python3 - "$work/subset.otf" "$here/ParvelondeNotices-Bold.otf" <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
names = {1: "Parvelonde Notices", 16: "Parvelonde Notices", 4: "Parvelonde Notices Bold",
         3: "ParvelondeNotices-Bold", 6: "ParvelondeNotices-Bold"}
for record in font["name"].names:
    if record.nameID in names:
        record.string = names[record.nameID]
font["CFF "].cff.fontNames = ["ParvelondeNotices-Bold"]
font.save(sys.argv[2])
PY
echo "wrote $here/ParvelondeNotices-Bold.otf"
