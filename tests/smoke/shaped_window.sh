#!/usr/bin/env bash
# Starts the real program in Xvfb (xcb platform) in a program folder laid out from data/ and checks that the
# main window is cut to its skin: a point of the red corner lies outside the window, the clock inside.
# Usage: shaped_window.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

start_program
window=$(continue_to_main_window)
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
