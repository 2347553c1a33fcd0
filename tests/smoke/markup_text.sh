#!/usr/bin/env bash
# Starts the real program in Xvfb with a language driver whose splash text is markup naming a picture in an endless
# device. The splash must show the line as text, as wide as its characters, and the program must stay small: markup
# read as such would load the picture and read the device for as long as memory lasts.
# Usage: markup_text.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

# The splash text is line 130, counted from 0.
/usr/bin/python3 - "$home/LANGUAGE.DRV" <<'PY'
import sys
path = sys.argv[1]
lines = open(path, 'rb').read().split(b'\r\n')
lines[130] = b'<img src="/dev/zero">'
open(path, 'wb').write(b'\r\n'.join(lines))
PY
start_program
splash=$(window_of_size 399 200) || fail "no splash window appeared"
corvala=$(program_process) || fail "the program is not running"
# Painted by now: the window maps only after its first layout, which is when markup would read the picture.
sleep 1
peak_kib=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$corvala/status")
[ -n "$peak_kib" ] || fail "the program ended"
[ "$peak_kib" -lt 65536 ] || fail "the program grew to $peak_kib KiB"

/usr/bin/import -window "$splash" "$work/splash.png" || fail "the splash could not be captured"
# The description label (7, 4, 385 x 57) shows white text on the dark picture: the columns that hold white pixels.
width=$(/usr/bin/python3 - "$work/splash.png" <<'PY'
import sys
from PIL import Image
label = Image.open(sys.argv[1]).convert('RGB').crop((7, 4, 392, 61))
columns = [x for x in range(label.width) if any(min(label.getpixel((x, y))) > 200 for y in range(label.height))]
print(columns[-1] - columns[0] + 1 if columns else 0)
PY
)
# 21 characters of an 8-point font: far wider than a picture's placeholder.
[ "$width" -ge 100 ] || fail "the splash text is $width pixels wide, not the line's characters"
echo "the markup line shows as text $width pixels wide; the program peaked at $peak_kib KiB"
