#!/usr/bin/env bash
# Starts the real program in Xvfb with a saved 0:00:03 count whose end shows a text full screen, presses OK in the
# options dialog and waits for the full-screen text window: it must appear about four seconds later.
# Usage: text_display.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

# 3 seconds, the full-screen text effect (saved as 10), no update check; the values end with CR, the last with CR LF.
printf '3\r0\r0\rDigital Readout\r10\r \r \r0\r0\r0\r0\r1\rTime is up\rDejaVu Sans\r48\r0\r16777215\r\n' >"$home/CORVALA.INI"
start_program
main=$(continue_to_main_window)

# The options hot spot (5760, 2880 twips, 615 wide and high), then OK in the options dialog's bottom band.
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open"
timeout 5 xdotool mousemove --window "$options" 683 509 click 1
started=$(date +%s%N)

screen=$(window_of_size 1024 768) || fail "no full-screen text window appeared"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -ge 2500 ] || fail "the text window came after ${elapsed_ms} ms, before the count could end"
echo "the full-screen text window $screen appeared ${elapsed_ms} ms after OK"
