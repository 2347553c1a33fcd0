#!/usr/bin/env bash
# Kills the real program (kill -9) at a random moment while it writes a file over and over: CORVALA.INI (Save in
# the options, a check box changed between saves), SKIN.INI (Apply in the skins manager, Ember and Metal in turn)
# and LANGUAGE.DRV (a language change, English and Italiano in turn). After every kill the file must be whole:
# the previous or the new one. A save after the kills removes the temporaries that the killed saves left.
# Usage: crash_safe_files.sh <corvala executable> <data folder> [ROUNDS]. Exit code 77 (skipped) when Xvfb or
# xdotool is missing.
. "$(dirname "$0")/xvfbprogram.sh"

command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
rounds=${3:-3}

# Points in the windows, in pixels at 96 DPI.
open_options() { timeout 5 xdotool mousemove --window "$1" 404 212 click 1; }
save_options() { timeout 5 xdotool mousemove --window "$1" 60 509 click 1; }
toggle_no_update_check() { timeout 5 xdotool mousemove --window "$1" 390 436 click 1; }
open_skins() { timeout 5 xdotool mousemove --window "$1" 268 509 click 1; }
apply_skin() { timeout 5 xdotool mousemove --window "$1" 541 175 click 1; }
open_languages() { timeout 5 xdotool mousemove --window "$1" 666 116 click 1; }
apply_language() { timeout 5 xdotool mousemove --window "$1" 363 131 click 1; }

# Enters the n-th folder under the top of a folder list (the skins, the language packages) from the keyboard.
enter_folder() {
    local window=$1 n=$2 keys=(Home)
    for _ in $(seq "$n"); do
        keys+=(Down)
    done
    timeout 5 xdotool windowfocus --sync "$window"
    timeout 5 xdotool mousemove --window "$window" 120 "$3" click 1 key "${keys[@]}" Return
}

options_window() {
    local main
    main=$(continue_to_main_window)
    open_options "$main"
    window_of_size 744 535 || fail "the options dialog did not open"
}

kill_program() {
    local corvala
    corvala=$(program_process) || fail "the program is not running"
    kill -9 "$corvala"
    wait "$program_pid" 2>/dev/null || true
}

# A file's inode: QSaveFile renames a new file over the old one, so a new inode means a finished write.
inode() { stat -c %i "$1" 2>/dev/null || echo none; }

# Kills the program a random 0 to 3 s after the writer in the background first replaced the file, so that the kill
# falls among real writes however slow the machine is; then ends the writer.
kill_while() {
    local writer=$1 file=$2 before=$3
    for _ in $(seq 300); do
        [ "$(inode "$file")" != "$before" ] && break
        sleep 0.1
    done
    if [ "$(inode "$file")" = "$before" ]; then
        kill "$writer" 2>/dev/null || true
        fail "$(basename "$file") was never written"
    fi
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    kill_program
    kill "$writer" 2>/dev/null || true
    wait "$writer" 2>/dev/null || true
}

# The file must be byte for byte one of the expected files.
expect_one_of() {
    local file=$1
    shift
    for expected in "$@"; do
        cmp -s "$file" "$expected" && return 0
    done
    fail "$(basename "$file") is neither the previous nor the new file: $(od -c "$file" | head -n 5)"
}

# CORVALA.INI: the two files a save writes, with the box off and on.
start_program
options=$(options_window)
save_options "$options"
for _ in $(seq 100); do
    [ -s "$home/CORVALA.INI" ] && break
    sleep 0.1
done
cp "$home/CORVALA.INI" "$work/settings-a" 2>/dev/null || fail "Save wrote no CORVALA.INI"
toggle_no_update_check "$options"
save_options "$options"
for _ in $(seq 100); do
    cmp -s "$home/CORVALA.INI" "$work/settings-a" || break
    sleep 0.1
done
cp "$home/CORVALA.INI" "$work/settings-b"
cmp -s "$work/settings-a" "$work/settings-b" && fail "the check box did not change the saved file"
kill_program

for round in $(seq "$rounds"); do
    start_program
    options=$(options_window)
    before=$(inode "$home/CORVALA.INI")
    (while true; do
        toggle_no_update_check "$options"
        save_options "$options"
    done) >/dev/null 2>&1 &
    kill_while $! "$home/CORVALA.INI" "$before"
    expect_one_of "$home/CORVALA.INI" "$work/settings-a" "$work/settings-b"
done
echo "CORVALA.INI whole after $rounds kills during repeated saves"

for round in $(seq "$rounds"); do
    start_program
    options=$(options_window)
    before=$(inode "$home/SKIN.INI")
    (for n in $(seq 100); do
        open_skins "$options"
        manager=$(window_of_size 609 496) || exit
        enter_folder "$manager" $((n % 2 + 1)) 300
        # The manager shows a skin's details a second after its folder is entered; Apply waits for them.
        sleep 1.2
        apply_skin "$manager"
        window_of_size 744 535 >/dev/null || exit
    done) >/dev/null 2>&1 &
    kill_while $! "$home/SKIN.INI" "$before"
    printf 'Ember\r\n' >"$work/skin-ember"
    printf 'Metal\r\n' >"$work/skin-metal"
    expect_one_of "$home/SKIN.INI" "$work/skin-ember" "$work/skin-metal"
done
echo "SKIN.INI whole after $rounds kills during repeated skin changes"

for round in $(seq "$rounds"); do
    start_program
    main=$(continue_to_main_window)
    before=$(inode "$home/LANGUAGE.DRV")
    (for n in $(seq 100); do
        open_options "$main"
        options=$(window_of_size 744 535) || exit
        open_languages "$options"
        changer=$(window_of_size 442 334 .) || exit
        enter_folder "$changer" $((n % 2 + 1)) 260
        sleep 0.3
        apply_language "$changer"
        main=$(window_of_size 497 247) || exit
    done) >/dev/null 2>&1 &
    kill_while $! "$home/LANGUAGE.DRV" "$before"
    expect_one_of "$home/LANGUAGE.DRV" "$data/Lang/English/LANGUAGE.DRV" "$data/Lang/Italiano/LANGUAGE.DRV"
done
echo "LANGUAGE.DRV whole after $rounds kills during repeated language changes"

# A save after the kills leaves no temporary of CORVALA.INI behind.
touch "$home/CORVALA.INI.Ab12Z9"
start_program
options=$(options_window)
save_options "$options"
for _ in $(seq 100); do
    [ -z "$(find "$home" -maxdepth 1 -name 'CORVALA.INI.??????')" ] && break
    sleep 0.1
done
left=$(find "$home" -maxdepth 1 -name 'CORVALA.INI.??????')
[ -z "$left" ] || fail "a save left these temporaries: $left"
echo "a save removes the temporaries of interrupted saves"
