#!/usr/bin/env bash
# Starts the real program in Xvfb with the first-run marker: the language changer (6630 x 5010 twips at 96 DPI)
# must open instead of the splash, and its Cancel must end the program and leave the marker in place.
# Usage: first_run.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

cp "$data/START.1ST" "$home/START.1ST"
start_program
changer=$(window_of_size 442 334 '^Language Changer$') || fail "no language changer appeared"
[ -z "$(program_windows '^Corvala')" ] ||
    fail "another window shows beside the language changer"

# Cancel, at the foot of the right-hand panel.
timeout 5 xdotool mousemove --window "$changer" 363 259 click 1
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end on Cancel"
[ -f "$home/START.1ST" ] || fail "Cancel removed the first-run marker"
echo "the language changer $changer opened first; Cancel ended the program and kept the marker"
