#!/usr/bin/env bash
# Starts the real program in Xvfb on a private session bus with a count command: after the splash the count runs
# and its full-screen text comes about four seconds later. Then a longer count is steered by a second start of the
# program: --status reads it without a display, --add changes the caption at once.
# Usage: command_line.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

# 10 seconds and a sound in the settings; the command asks for 3 seconds and the full-screen text.
printf '10\r0\r0\rDigital Readout\r1\r \r \r0\r0\r0\r0\r1\rTime is up\rDejaVu Sans\r48\r0\r16777215\r\n' >"$home/CORVALA.INI"
start_program --start 3s --effect text
continue_to_main_window >/dev/null
started=$(date +%s%N)
window_of_size 1024 768 >/dev/null || fail "no full-screen text window appeared"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -ge 2500 ] || fail "the text window came after ${elapsed_ms} ms, before the count could end"
echo "--start 3s --effect text: the full-screen text appeared ${elapsed_ms} ms after the main window"
kill "$program_pid"
timeout 10 tail --pid="$program_pid" -f /dev/null || true

steer() {
    (cd "$work" && XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@")
}
start_program --start 10m --effect text
main=$(continue_to_main_window)
for _ in $(seq 50); do
    status=$(DISPLAY= steer --status) && break
    sleep 0.1
done
# The count has run for however long the machine took to get here.
[[ $status =~ ^counting\ 00:(10:00|0[0-9]:[0-5][0-9])\ text$ ]] || fail "--status printed '$status'"
echo "--status without a display: $status"

steer --add 1m >/dev/null || fail "--add 1m was refused"
# Only the added minute takes the 10-minute count past 10:00; the caption reaches the display a moment after the
# answer.
for _ in $(seq 100); do
    caption=$(timeout 5 xdotool getwindowname "$main")
    shown=${caption##*| }
    [[ $shown =~ ^00:(10:(0[1-9]|[1-5][0-9])|11:00)$ ]] && break
    sleep 0.1
done
[[ $shown =~ ^00:(10:(0[1-9]|[1-5][0-9])|11:00)$ ]] || fail "after --add 1m the caption reads '$caption'"
echo "--add 1m: the caption reads '$caption'"

set +e
steer --add 25x >/dev/null 2>&1
usage=$?
set -e
[ "$usage" -eq 2 ] || fail "--add 25x ended with $usage, not 2"
