#!/usr/bin/env bash
# Starts the real program in Xvfb with a saved 0:00:02 count whose end switches the computer off, and a systemctl
# first in PATH that always fails. The count is started under a password; after the warning that the computer could
# not be switched off, the small lock window (1575 x 375 twips at 96 DPI) must be the only window in view.
# Usage: lock_refused_switch_off.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/systemctl"
chmod +x "$work/bin/systemctl"
export PATH="$work/bin:$PATH"

# 2 seconds, the switch-off effect (saved as 3), no update check.
printf '2\r0\r0\rDigital Readout\r3\r \r \r0\r0\r0\r0\r1\r \rDejaVu Sans\r48\r0\r16777215\r\n' >"$home/CORVALA.INI"
start_program
main=$(continue_to_main_window)

# The options hot spot; then the password option, the password and OK.
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open"
timeout 5 xdotool windowfocus --sync "$options"
timeout 5 xdotool mousemove --window "$options" 386 216 click 1
timeout 5 xdotool mousemove --window "$options" 600 254 click 1
timeout 5 xdotool type --window "$options" 'Open 4 me'
timeout 5 xdotool mousemove --window "$options" 683 509 click 1
lock=$(window_of_size 105 25) || fail "the lock window did not appear"

# The warning: the one window in view beside the lock.
warning=
for _ in $(seq 300); do
    warning=$(program_windows | grep -vx "$lock" | head -n 1 || true)
    [ -n "$warning" ] && break
    sleep 0.1
done
[ -n "$warning" ] || fail "no warning appeared at the end of the count"
# Return answers the warning; on a busy machine a key may come before the focus, so it is pressed again until the
# warning has gone.
for attempt in $(seq 10); do
    # Only into the warning: a stray Return would reach the lock window.
    timeout 5 xdotool windowfocus --sync "$warning" 2>/dev/null && timeout 5 xdotool key Return
    for _ in $(seq 30); do
        program_windows | grep -qx "$warning" || break 2
        sleep 0.1
    done
    [ "$attempt" -lt 10 ] || fail "the warning did not close on Return"
done
# A click that expands the lock window: once it shows expanded, whatever the program did before is on the screen.
timeout 5 xdotool mousemove --window "$lock" 50 12 click 1
expanded=$(window_of_size 339 232) || fail "the lock window did not expand for the password"
[ "$expanded" = "$lock" ] || fail "another window of the lock's expanded size: $expanded"
in_view=$(program_windows)
[ "$in_view" = "$lock" ] || fail "after the warning these windows are in view: $in_view (the lock window is $lock)"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "after the refused switch-off only the lock window $lock is in view"
