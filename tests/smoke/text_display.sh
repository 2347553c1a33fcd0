#!/usr/bin/env bash
# Starts the real program in Xvfb with a saved 0:00:03 count whose end shows a text full screen, presses OK in the
# options dialog and waits for the full-screen text window: it must appear about four seconds later.
# Usage: text_display.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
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
rm -f "$home/START.1ST"
# 3 seconds, the full-screen text effect (saved as 10), no update check; the values end with CR, the last with CR LF.
printf '3\r0\r0\rDigital Readout\r10\r \r \r0\r0\r0\r0\r1\rTime is up\rDejaVu Sans\r48\r0\r16777215\r\n' >"$home/CORVALA.INI"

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

# A visible window called "Corvala" of the given size, waited for up to 30 s.
window_of_size() {
    for _ in $(seq 300); do
        for candidate in $(timeout 5 xdotool search --onlyvisible --name '^Corvala' 2>/dev/null || true); do
            size=$(timeout 5 xdotool getwindowgeometry --shell "$candidate" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
            if [ "$size" = "WIDTH=$1 HEIGHT=$2 " ]; then
                echo "$candidate"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

splash=$(window_of_size 399 200) || fail "no splash window appeared"
timeout 5 xdotool mousemove --window "$splash" 328 158 click 1
main=$(window_of_size 497 247) || fail "no main window appeared"

# The options hot spot (5760, 2880 twips, 615 wide and high), then OK in the options dialog's bottom band.
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open"
timeout 5 xdotool mousemove --window "$options" 683 509 click 1
started=$(date +%s%N)

screen=$(window_of_size 1024 768) || fail "no full-screen text window appeared"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -ge 2500 ] || fail "the text window came after ${elapsed_ms} ms, before the count could end"
echo "the full-screen text window $screen appeared ${elapsed_ms} ms after OK"
