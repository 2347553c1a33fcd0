#!/usr/bin/env bash
# Shows the main window under a headless Weston (Wayland) and checks, on Weston's own screenshot, that the
# window shows and that its red outside is not drawn: the desktop shows through the corners.
# Usage: wayland_window.sh <main-window program> <data folder>. Exit code 77 (skipped) when Weston cannot start.
set -euo pipefail
program=$1
data=$2

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        timeout 5 tail --pid="$pid" -f /dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

skip() {
    echo "skipped: $*"
    exit 77
}
fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/window.log" ] && sed 's/^/window: /' "$work/window.log" >&2
    exit 1
}

command -v weston >/dev/null || skip "weston is not installed"
command -v weston-screenshooter >/dev/null || skip "weston-screenshooter is not installed"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/home"
cp -r "$data/." "$work/home/"
rm -f "$work/home/START.1ST"

# --debug lets the screenshooter in. No panel: its clock changes the desktop by itself once a minute, and a
# screenshot after that change would take the clock for part of the window.
printf '[shell]\npanel-position=none\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --debug --width=800 --height=600 \
    --socket=corvala-smoke >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/corvala-smoke" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/corvala-smoke" ] || skip "weston could not start: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"
export WAYLAND_DISPLAY=corvala-smoke

# Prints the name of a fresh screenshot of the whole output.
screenshot() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
    ls "$work"/wayland-screenshot-*.png 2>/dev/null
}

sleep 1
desktop=$work/desktop.png
mv "$(screenshot)" "$desktop" || skip "weston takes no screenshots"

(cd "$work/home" && QT_QPA_PLATFORM=wayland exec timeout 150 "$program" "$work/home") >"$work/window.log" 2>&1 &
pids+=($!)

# The window is what changed on the desktop: its outline spans 497 x 247 pixels at 96 DPI, and the corners of
# that rectangle lie outside the outline, where the desktop must show once the window has settled.
check() {
    /usr/bin/python3 - "$desktop" "$1" <<'PY'
import sys
from PIL import Image, ImageChops
desktop = Image.open(sys.argv[1]).convert("RGB")
shot = Image.open(sys.argv[2]).convert("RGB")
box = ImageChops.difference(desktop, shot).getbbox()
if not box or box[2] - box[0] < 400:
    sys.exit(f"the main window does not show (changed area {box})")
left, top = box[0], box[1]
corner = shot.getpixel((left + 1, top + 1))
if corner[0] > 200 and corner[1] < 60 and corner[2] < 60:
    sys.exit(f"the corner outside the outline is drawn in the mask colour {corner}")
if corner != desktop.getpixel((left + 1, top + 1)):
    sys.exit(f"the corner outside the outline is {corner}, not the desktop's")
print(f"under Wayland: window at {box}, its corner shows the desktop {corner}")
PY
}

shot=$work/shot.png
# A busy machine takes seconds for a screenshot: the wait is bounded by time, not by a number of tries.
deadline=$((SECONDS + 90))
while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.2
    taken=$(screenshot) || continue
    mv "$taken" "$shot"
    check "$shot" >/dev/null 2>&1 && break
done
[ -f "$shot" ] || fail "no screenshot could be taken"
[ -n "${CORVALA_SCREENSHOT:-}" ] && cp "$shot" "$CORVALA_SCREENSHOT"
check "$shot" || fail "see above"
