#!/usr/bin/env bash
# Starts the real program in Xvfb and its presets by key and by command: key 1 on the main window starts the first
# shipped preset ("Tea", 4 minutes, the sound) and the caption names it; --preset starts one by name, a name without
# a preset is refused with exit status 1; CORVALA.INI is never written.
# Usage: presets.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

command_in_home() {
    (cd "$work" && DISPLAY= XDG_RUNTIME_DIR=$work/runtime timeout 20 "$program" "$@")
}

printf '10\r0\r0\rDigital Readout\r2\r \r \r0\r0\r0\r0\r1\r\r\r\r\r\r\n' >"$home/CORVALA.INI"
cp "$home/CORVALA.INI" "$work/saved.ini"
start_program
main=$(continue_to_main_window)
timeout 5 xdotool windowfocus --sync "$main" key 1
for _ in $(seq 50); do
    title=$(xdotool getwindowname "$main")
    [[ $title == *Tea* ]] && break
    sleep 0.1
done
[[ $title == *Tea* ]] || fail "after key 1 the caption is '$title'"
status=$(command_in_home --status)
[[ $status =~ ^counting\ 00:0(4:00|3:5[0-9])\ sound$ ]] || fail "after key 1 --status printed '$status'"
echo "key 1: '$title', $status"

if answer=$(command_in_home --preset Nope 2>&1); then
    fail "--preset Nope was not refused: '$answer'"
fi
[[ $answer == *'There is no preset called "Nope".'* ]] || fail "--preset Nope answered '$answer'"
command_in_home --preset focus >/dev/null || fail "--preset focus was refused"
status=$(command_in_home --status)
[[ $status =~ ^counting\ 00:(25:00|24:5[0-9])\ sound$ ]] || fail "after --preset focus --status printed '$status'"
echo "--preset Nope: $answer; --preset focus: $status"
cmp -s "$home/CORVALA.INI" "$work/saved.ini" || fail "starting presets changed CORVALA.INI"
