#!/usr/bin/env bash
# Starts the real program in Xvfb (xcb platform) in a program folder laid out from data/ and checks that the
# main window is cut to its skin: a point of the red corner lies outside the window, the clock inside.
# Usage: shaped_window.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
set -euo pipefail
program=$1
data=$2

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi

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

fail() {
    echo "FAILED: $*"
    [ -f "$work/corvala.log" ] && sed 's/^/corvala: /' "$work/corvala.log"
    exit 1
}

home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$data/." "$home/"
# The normal start, not the first-run language choice.
rm -f "$home/START.1ST"

Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")

(cd "$home" && XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb exec timeout 60 "$program") >"$work/corvala.log" 2>&1 &
pids+=($!)

# The splash (5985 x 3000 twips) comes first; its continue command skips the update check, which would wait
# for the version document of a web address that this machine may not reach.
splash=
for _ in $(seq 300); do
    for candidate in $(timeout 5 xdotool search --onlyvisible --name '^Corvala$' 2>/dev/null || true); do
        size=$(timeout 5 xdotool getwindowgeometry --shell "$candidate" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
        [ "$size" = "WIDTH=399 HEIGHT=200 " ] && splash=$candidate
    done
    [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || fail "no splash window appeared"
timeout 5 xdotool mousemove --window "$splash" 328 158 click 1

# The main window: 7455 x 3705 twips at 96 DPI.
window=
for _ in $(seq 300); do
    for candidate in $(timeout 5 xdotool search --onlyvisible --name '^Corvala$' 2>/dev/null || true); do
        size=$(timeout 5 xdotool getwindowgeometry --shell "$candidate" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
        [ "$size" = "WIDTH=497 HEIGHT=247 " ] && window=$candidate
    done
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no main window appeared"
eval "$(timeout 5 xdotool getwindowgeometry --shell "$window")"

# The window under a screen point, as the X server finds it through the window's shape.
window_at() {
    timeout 5 xdotool mousemove "$1" "$2"
    timeout 5 xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'
}

inside=$(window_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
[ "$inside" = "$window" ] || fail "the middle of the window is not part of it (found $inside, window $window)"
corner=$(window_at $((X + 1)) $((Y + 1)))
[ "$corner" != "$window" ] || fail "the red corner is part of the window: it is not shaped"
echo "shaped: the corner lies outside window $window, its middle inside"
