#!/usr/bin/env bash
# Starts the real program in Xvfb with count commands. A count started by a command leaves
# the options alone: Save in the options dialog writes CORVALA.INI as it was. A command given with the first-run
# language choice waits for it and runs once the main window shows.
# Usage: command_settings.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

status_of_count() {
    local status
    for _ in $(seq 50); do
        status=$(cd "$work" && DISPLAY= XDG_RUNTIME_DIR=$work/runtime timeout 20 "$program" --status) && break
        sleep 0.1
    done
    echo "$status"
}

# 10 seconds and a sound in the settings; the command asks for 10 minutes and the full-screen text.
printf '10\r0\r0\rDigital Readout\r1\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n' >"$home/CORVALA.INI"
cp "$home/CORVALA.INI" "$work/saved.ini"
touch -d @1000000000 "$home/CORVALA.INI"
start_program --start 10m --effect text
main=$(continue_to_main_window)
status=$(status_of_count)
[[ $status =~ ^counting\ 00:(10:00|09:5[0-9])\ text$ ]] || fail "--status printed '$status'"

# The options dialog (11160 x 8025 twips at 96 DPI) by its key on the main window, then its Save command.
timeout 5 xdotool windowfocus --sync "$main" key o
options=$(window_of_size 744 535 '.') || fail "the options dialog did not open"
timeout 5 xdotool mousemove --window "$options" 60 509 click 1
for _ in $(seq 50); do
    [ "$(stat -c %Y "$home/CORVALA.INI")" != 1000000000 ] && break
    sleep 0.1
done
[ "$(stat -c %Y "$home/CORVALA.INI")" != 1000000000 ] || fail "Save wrote no CORVALA.INI"
cmp -s "$home/CORVALA.INI" "$work/saved.ini" ||
    fail "Save after --start 10m --effect text wrote $(od -c "$home/CORVALA.INI" | head -3)"
status=$(status_of_count)
[[ $status =~ ^counting\ 00:(10:00|09:[0-5][0-9])\ text$ ]] || fail "after Save --status printed '$status'"
echo "--start 10m --effect text, then Save: CORVALA.INI as it was; the count goes on: $status"
kill "$program_pid"
timeout 10 tail --pid="$program_pid" -f /dev/null || true

# The first run: a driver in the language folder itself, so that OK can be pressed at once.
cp "$data/START.1ST" "$home/START.1ST"
cp "$home/Lang/English/LANGUAGE.DRV" "$home/Lang/English.drv"
start_program --start 10m --effect blink
changer=$(window_of_size 442 334 '^Language Changer$') || fail "no language changer appeared"
timeout 5 xdotool mousemove --window "$changer" 363 131 click 1
window_of_size 497 247 >/dev/null || fail "no main window appeared after the language choice"
status=$(status_of_count)
[[ $status =~ ^counting\ 00:(10:00|09:5[0-9])\ blink$ ]] || fail "after the language choice --status printed '$status'"
echo "--start 10m --effect blink with the first-run language choice: $status"
