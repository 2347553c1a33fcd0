#!/usr/bin/env bash
# Plants CORVALA.INI in the program folder as a symbolic link to the user's notes outside it: Save in the options
# must replace the link by a file of the program folder's own and leave the notes as they were. Then the same
# folder, made writable by everyone, is refused as the program folder with its message.
# Usage: planted_links.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb or xdotool is
# missing.
. "$(dirname "$0")/xvfbprogram.sh"

command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }

printf 'the user'"'"'s notes\n' >"$work/notes.txt"
cp "$work/notes.txt" "$work/notes-before"
ln -s "$work/notes.txt" "$home/CORVALA.INI"

start_program
main=$(continue_to_main_window)
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open"
timeout 5 xdotool mousemove --window "$options" 60 509 click 1
for _ in $(seq 100); do
    [ -L "$home/CORVALA.INI" ] || break
    sleep 0.1
done
[ -L "$home/CORVALA.INI" ] && fail "Save left CORVALA.INI a link"
[ -f "$home/CORVALA.INI" ] || fail "Save left no CORVALA.INI"
cmp -s "$work/notes.txt" "$work/notes-before" || fail "Save wrote through the link: $(od -c "$work/notes.txt" | head -n 3)"
grep -q $'\r' "$home/CORVALA.INI" || fail "CORVALA.INI is not a settings file: $(od -c "$home/CORVALA.INI" | head -n 3)"
kill "$(program_process)"
wait "$program_pid" 2>/dev/null || true
echo "Save replaced the planted link by a settings file and left the notes outside alone"

chmod o+w "$home"
start_program --folder "$home"
for _ in $(seq 100); do
    grep -q "Other users can write" "$work/corvala.log" && break
    sleep 0.1
done
grep -q "Other users can write" "$work/corvala.log" || fail "a folder everyone may write to was not refused"
kill "$(program_process)" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
echo "a program folder everyone may write to is refused with its message"
