# Sourced by scripts/test-windows --gui, inside its throwaway prefix and private Xvfb: the portable Windows
# program under wine. The splash, whose product text appears once Finvex (the real COM server) has read the
# installed program's version; the shaped main window (a corner shows the desktop); a 3-second count with the
# full-screen text effect that ends with the text window. Screenshots go to $SHOTS when it is set.
portable=$(find "$app_build" -maxdepth 1 -type d -name 'corvala-*-windows-x64' | head -n 1)
home=$work/Corvala
cp -r "$portable/." "$home/"
# The normal start, not the first-run language choice.
rm -f "$home/START.1ST"
# 3 s, the full-screen text effect (saved as 10), no update check; the values end with CR, the last with CR LF.
printf '3\r0\r0\rDigital Readout\r10\r \r \r0\r0\r0\r0\r1\rTime is up\rDejaVu Sans\r48\r0\r16777215\r\n' \
    >"$home/CORVALA.INI"

check "regsvr32 registers the portable finvex.dll" wine_run regsvr32 /s "$(windows_path "$home/finvex.dll")"

step_started=$(date +%s%N)
step_ms() { echo $((($(date +%s%N) - step_started) / 1000000)); }
shot() { # NAME: the screen, when screenshots are asked for, with the time the step took
    [ -n "${SHOTS:-}" ] || return 0
    mkdir -p "$SHOTS"
    /usr/bin/import -window root "$SHOTS/$1.png" 2>/dev/null || true
    echo "# screenshot $SHOTS/$1.png after $(step_ms) ms"
}
# A visible window of the program whose size is within a few pixels of WIDTH x HEIGHT (wine may add a frame),
# waited for up to 60 s.
window_near() {
    local candidate WIDTH=0 HEIGHT=0
    for _ in $(seq 600); do
        for candidate in $(timeout 5 xdotool search --onlyvisible --classname 'corvala.exe' 2>/dev/null || true); do
            eval "$(timeout 5 xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
            if [ "$WIDTH" -ge "$1" ] && [ "$WIDTH" -le $(($1 + 12)) ] && [ "$HEIGHT" -ge "$2" ] &&
                [ "$HEIGHT" -le $(($2 + 40)) ]; then
                echo "$candidate"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}
# Clicks at a point of a window's client area of WIDTH x HEIGHT, wherever wine's frame puts it.
click_in() { # WINDOW WIDTH HEIGHT X Y
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    local border=$(((WIDTH - $2) / 2))
    timeout 5 xdotool mousemove --window "$1" $(($4 + border)) $(($5 + HEIGHT - $3 - border)) click 1
}
visible_windows() { timeout 5 xdotool search --onlyvisible --classname 'corvala.exe' 2>/dev/null | wc -l; }

(cd "$home" && exec wine corvala.exe) >"$work/corvala.log" 2>&1 &
program_pid=$!

splash=$(window_near 399 200) || true
if [ -n "$splash" ]; then
    pass "the splash shows ($(step_ms) ms after the start)"
else
    fail "the splash shows"
fi
shot splash
# The product text becomes the splash's tooltip only once the control has read the program's version.
if [ -n "$splash" ]; then
    before=$(visible_windows)
    # Once more a moment later: a move while wine is still mapping the splash can be lost.
    timeout 5 xdotool mousemove --window "$splash" 100 60 sleep 0.3 mousemove --window "$splash" 101 61
    tooltip_shown() {
        for _ in $(seq 50); do
            [ "$(visible_windows)" -gt "$before" ] && return 0
            sleep 0.1
        done
        return 1
    }
    check "the splash read the installed version through finvex.dll (its product text shows)" tooltip_shown
    shot splash-version
    step_started=$(date +%s%N)
    # The splash's continue command.
    timeout 5 xdotool mousemove --window "$splash" 328 158 click 1
fi

main=$(window_near 497 247) || true
if [ -n "$main" ]; then
    pass "the main window shows ($(step_ms) ms after continue)"
else
    fail "the main window shows"
fi
shot main
if [ -n "$main" ]; then
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$main")"
    window_at() {
        timeout 5 xdotool mousemove "$1" "$2"
        timeout 5 xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'
    }
    corner_is_desktop() { [ "$(window_at $((X + 1)) $((Y + 1)))" != "$main" ]; }
    middle_is_window() { [ "$(window_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))" = "$main" ]; }
    check "the main window is shaped: its corner shows the desktop" corner_is_desktop
    check "the main window is shaped: its middle is the window" middle_is_window

    # The options hot spot, then OK in the options dialog's bottom band.
    step_started=$(date +%s%N)
    timeout 5 xdotool mousemove --window "$main" 404 212 click 1
    options=$(window_near 744 535) || true
    if [ -n "$options" ]; then
        pass "the options dialog opens ($(step_ms) ms)"
        shot options
        click_in "$options" 744 535 683 509
        step_started=$(date +%s%N)
        screen=$(window_near 1024 768) || true
        elapsed=$(step_ms)
        if [ -n "$screen" ] && [ "$elapsed" -ge 2500 ]; then
            pass "the 3-second count ends with the full-screen text window (${elapsed} ms after OK)"
        else
            fail "the 3-second count ends with the full-screen text window (${elapsed} ms, window '${screen}')"
        fi
        sleep 1
        shot text-effect
    else
        fail "the options dialog opens"
    fi
fi
kill "$program_pid" 2>/dev/null || true
