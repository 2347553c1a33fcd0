#!/usr/bin/env bash
# Starts the real program in Xvfb with the first-run marker: the language changer (6630 x 5010 twips at 96 DPI)
# must open instead of the splash, and its Cancel must end the program and leave the marker in place. Started again
# on an Italian desktop, it offers Italiano: Escape keeps the choice open, and Return takes it.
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

launch_prefix=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=it_IT.UTF-8)
start_program
changer=$(window_of_size 442 334 '^Language Changer$') || fail "no language changer appeared on an Italian desktop"
timeout 5 xdotool windowfocus --sync "$changer"
timeout 5 xdotool key Escape
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "Escape ended the program"
timeout 5 xdotool key Return
window_of_size 497 247 >/dev/null || fail "no main window after Return"
cmp -s "$home/LANGUAGE.DRV" "$data/Lang/Italiano/LANGUAGE.DRV" || fail "Return did not take Italiano"
[ ! -f "$home/START.1ST" ] || fail "the first-run marker is still there after the choice"
echo "on an Italian desktop the changer offered Italiano; Escape kept it open, Return took Italiano"
