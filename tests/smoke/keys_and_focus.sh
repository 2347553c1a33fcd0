#!/usr/bin/env bash
# The keyboard alone, in Xvfb under the openbox window manager, with keys typed to whatever window has the focus:
# Return goes on from the splash; in the options, a focused duration bar moves with Home, Page Up, Left, Right, Up
# and Down, and Return starts a sound count set after its effect; Space then pauses the count and P resumes it. A
# second run ends a count with the full-screen text, which Escape closes.
# Usage: keys_and_focus.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb or openbox is missing.
. "$(dirname "$0")/xvfbprogram.sh"
command -v openbox >/dev/null || { echo "openbox is not installed: skipped"; exit 77; }

start_display
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

stop_program() {
    kill "$program_pid"
    timeout 5 tail --pid="$program_pid" -f /dev/null || true
}

# Waits up to 10 s for the window to have the keyboard focus.
wait_for_focus() {
    for _ in $(seq 100); do
        [ "$(timeout 5 xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Prints the main window's caption once it shows the count configured as $1, waited for up to 10 s.
counting_caption() {
    local caption
    for _ in $(seq 100); do
        caption=$(timeout 5 xdotool getwindowname "$main" 2>/dev/null || true)
        case $caption in *"$1: | "*) echo "$caption"; return 0 ;; esac
        sleep 0.1
    done
    return 1
}

# No time and the sound effect saved (so the effect comes before the time), with the update check on: this folder
# has no version to compare, so the splash waits for its continue command.
printf '0\r0\r0\rDigital Readout\r1\r%s\r \r0\r0\r0\r0\r0\r\r\r\r\r\r\n' "$home/Bell.wav" >"$home/CORVALA.INI"
start_program
splash=$(window_of_size 399 200) || fail "no splash window appeared"
wait_for_focus "$splash" || fail "the splash did not take the focus"
timeout 5 xdotool key Return
main=$(window_of_size 497 247) || fail "Return on the splash did not go on to the main window"

# The options hot spot; then a click on the seconds bar gives it the focus (and may move it).
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open"
timeout 5 xdotool mousemove --window "$options" 318 338 click 1
# 0, 10, 9, 10, 11, 10 seconds; Return presses OK.
timeout 5 xdotool key --delay 100 Home Page_Up Left Right Up Down Return
counting_caption 00:00:10 >/dev/null || fail "Return did not start a 10-second count: $(xdotool getwindowname "$main")"

# After the start the focus is on pause, so Space pauses: the caption then stands still.
wait_for_focus "$main" || fail "the main window did not take the focus back from the options"
timeout 5 xdotool key space
sleep 1.5
paused=$(xdotool getwindowname "$main")
sleep 2.5
[ "$(xdotool getwindowname "$main")" = "$paused" ] || fail "Space did not pause the count: $paused, then $(xdotool getwindowname "$main")"
timeout 5 xdotool key p
for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$main")" != "$paused" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowname "$main")" != "$paused" ] || fail "P did not resume the count"
stop_program

# Two seconds ending with the full-screen text, no update check.
printf '2\r0\r0\rDigital Readout\r10\r \r \r0\r0\r0\r0\r1\rTime is up\rDejaVu Sans\r48\r0\r16777215\r\n' >"$home/CORVALA.INI"
start_program
main=$(window_of_size 497 247) || fail "no main window appeared in the second run"
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open in the second run"
timeout 5 xdotool mousemove --window "$options" 683 509 click 1
screen=$(window_of_size 1024 768) || fail "no full-screen text window appeared"
wait_for_focus "$screen" || fail "the full-screen text did not take the focus"
timeout 5 xdotool key Escape
for _ in $(seq 50); do
    [ "$(window_now 1024 768)" = "$screen" ] || break
    sleep 0.1
done
[ "$(window_now 1024 768)" != "$screen" ] || fail "Escape did not close the full-screen text"
echo "Return, the duration keys, Space, P and Escape did their work with the focus where the program put it"
