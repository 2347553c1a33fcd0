#!/usr/bin/env bash
# Runs a 1-second count whose end saves the screen and switches off, 20 times, in Xvfb (white root) with the
# openbox window manager and a fake systemctl: every saved capture must be the bare white screen, without a pixel
# of the program's windows. Exit code 77 (skipped) when Xvfb, openbox or ImageMagick is missing.
# Usage: capture.sh <corvala executable> <data folder>.
. "$(dirname "$0")/xvfbprogram.sh"
command -v openbox >/dev/null || { echo "openbox is not installed: skipped"; exit 77; }
[ -x /usr/bin/convert ] || { echo "imagemagick is not installed: skipped"; exit 77; }

mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s/switched"\n' "$work" >"$work/bin/systemctl"
chmod +x "$work/bin/systemctl"

# 1 second, switch off (saved as 3), save the screen, no update check.
printf '1\r0\r0\rDigital Readout\r3\r \r \r0\r0\r0\r1\r1\r\n' >"$home/CORVALA.INI"

start_display -wr
openbox >/dev/null 2>&1 &
pids+=($!)

for run in $(seq 20); do
    rm -f "$home/snapshot.bmp" "$work/switched"
    (cd "$home" && PATH="$work/bin:$PATH" XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb exec timeout 60 "$program") \
        >"$work/corvala.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
    main=$(window_of_size 497 247) || fail "run $run: no main window appeared"
    # The options hot spot, then OK in the options dialog, which starts the count.
    timeout 5 xdotool mousemove --window "$main" 404 212 click 1
    options=$(window_of_size 744 535) || fail "run $run: the options dialog did not open"
    timeout 5 xdotool mousemove --window "$options" 683 509 click 1
    for _ in $(seq 100); do
        [ -s "$work/switched" ] && break
        sleep 0.1
    done
    [ -s "$work/switched" ] || fail "run $run: the count did not switch off"
    # The number of colours and the first pixel's.
    colours=$(/usr/bin/convert "$home/snapshot.bmp" -format '%k %[hex:p{0,0}]' info:) || fail "run $run: no readable capture"
    [ "$colours" = "1 FFFFFF" ] || fail "run $run: the capture holds more than the white screen: $colours"
    kill "$program_pid"
    timeout 5 tail --pid="$program_pid" -f /dev/null || true
done
echo "20 captures at the end of a count, each the bare screen"
