#!/usr/bin/env bash
# Starts the real program in Xvfb on a private session bus with a count command: after the splash the count runs
# and its full-screen text comes about four seconds later. Then a longer count is steered by a second start of the
# program without a display: --status reads it, --add changes the caption at once. With no program running, a
# command that needs a count answers at once, a start without a display says why, and of two starts 0.05 s apart
# one program runs and the other hands its command to it.
# Usage: command_line.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

# 10 seconds and a sound in the settings; the command asks for 3 seconds and the full-screen text.
printf '10\r0\r0\rDigital Readout\r1\r \r \r0\r0\r0\r0\r1\rTime is up\rDejaVu Sans\r48\r0\r16777215\r\n' >"$home/CORVALA.INI"
start_program --start 3s --effect text
# A start with a count goes on past the splash by itself.
window_of_size 497 247 >/dev/null || fail "no main window appeared"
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
main=$(window_of_size 497 247) || fail "no main window appeared"
for _ in $(seq 50); do
    status=$(DISPLAY= steer --status) && break
    sleep 0.1
done
# The count has run for however long the machine took to get here.
[[ $status =~ ^counting\ 00:(10:00|0[0-9]:[0-5][0-9])\ text$ ]] || fail "--status printed '$status'"
echo "--status without a display: $status"

DISPLAY= steer --add 1m >/dev/null || fail "--add 1m without a display was refused"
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
kill "$program_pid"
timeout 10 tail --pid="$program_pid" -f /dev/null || true

# Status, its output and its standard error of a command run with the arguments given.
run() {
    set +e
    steer "$@" >"$work/out" 2>"$work/err"
    ran=$?
    set -e
}
for command in --pause --resume --restart "--add 1m"; do
    # shellcheck disable=SC2086
    run $command
    [ "$ran" -eq 1 ] && grep -qF "No count is running." "$work/err" \
        || fail "corvala $command with none running ended with $ran: $(cat "$work/err")"
done
echo "--pause, --resume, --restart, --add with none running: 'No count is running.', status 1"

DISPLAY= run --start 1m
[ "$ran" -eq 1 ] && grep -qF "needs a display" "$work/err" \
    || fail "--start 1m without a display ended with $ran: $(cat "$work/err")"
echo "--start 1m without a display: status 1, '$(grep -F "needs a display" "$work/err")'"

# Two starts 0.05 s apart: one takes the name and runs, the other hands its command over and ends.
racers=()
for duration in 10m 20m; do
    (cd "$home" && XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb exec timeout 60 "$program" --start "$duration") \
        >"$work/race-$duration.log" 2>&1 &
    racers+=($!)
    pids+=($!)
    sleep 0.05
done
for _ in $(seq 300); do
    kill -0 "${racers[0]}" 2>/dev/null && kill -0 "${racers[1]}" 2>/dev/null || break
    sleep 0.1
done
running=0
for racer in "${racers[@]}"; do
    if kill -0 "$racer" 2>/dev/null; then
        running=$((running + 1))
    else
        wait "$racer" || fail "the start that lost the race ended with $?: $(cat "$work"/race-*.log)"
    fi
done
[ "$running" -eq 1 ] || fail "$running programs run after two starts 0.05 s apart"
status=$(DISPLAY= steer --status) || fail "--status after the race ended with $?"
[[ $status =~ ^counting\  ]] || fail "--status after the race printed '$status'"
echo "two starts 0.05 s apart: one program runs, the other handed its command over: $status"
