#!/usr/bin/env bash
# Makes the program folder read-only under the running program (a read-only bind mount in the program's own mount
# namespace, which holds for root as well), then saves the options, applies a skin and changes the language: each
# gives its warning and leaves its file as it was; the failed language change ends the program with a failure status.
# Usage: read_only_folder.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb or xdotool is
# missing, or when the user may not make a mount namespace (root only).
. "$(dirname "$0")/xvfbprogram.sh"

command -v xdotool >/dev/null || { echo "xdotool is not installed: skipped"; exit 77; }
namespace=(unshare --mount --propagation private)
if [ "$(id -u)" -ne 0 ] || ! "${namespace[@]}" sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0"' "$home" 2>/dev/null; then
    echo "a mount namespace needs root: skipped"
    exit 77
fi
# The program starts in its folder after the bind mount, so that it works in the mounted folder.
launch_prefix=("${namespace[@]}" sh -c 'mount --bind "$0" "$0" && cd "$0" && exec "$@"' "$home")

printf 'Metal\r\n' >"$home/SKIN.INI"
cp "$home/LANGUAGE.DRV" "$work/language-before"
start_program
main=$(continue_to_main_window)
corvala=$(program_process) || fail "the program is not running"
# Written once while the folder is writable, so that the read-only save has a file to keep.
timeout 5 xdotool mousemove --window "$main" 404 212 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not open"
timeout 5 xdotool mousemove --window "$options" 60 509 click 1
for _ in $(seq 100); do
    [ -s "$home/CORVALA.INI" ] && break
    sleep 0.1
done
cp "$home/CORVALA.INI" "$work/settings-before" || fail "Save wrote no CORVALA.INI"
nsenter --target "$corvala" --mount mount -o remount,bind,ro "$home" || fail "could not make the folder read-only"

# Prints the first visible window other than the ones given, waited for up to 30 s.
new_window() {
    local found
    for _ in $(seq 300); do
        found=$(program_windows | grep -vxF "$(printf '%s\n' "$@")" | head -n 1 || true)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Answers a message box with Return and waits until it has gone.
answer() {
    timeout 5 xdotool windowfocus --sync "$1"
    timeout 5 xdotool key Return
    for _ in $(seq 100); do
        program_windows | grep -qx "$1" || return 0
        sleep 0.1
    done
    fail "the message box $1 did not close"
}

# The checkbox changes what a save would write.
timeout 5 xdotool mousemove --window "$options" 390 436 click 1
timeout 5 xdotool mousemove --window "$options" 60 509 click 1
warning=$(new_window "$options" "$main") || fail "no warning after a save in a read-only folder"
cmp -s "$home/CORVALA.INI" "$work/settings-before" || fail "CORVALA.INI changed in a read-only folder"
answer "$warning"
echo "Save in a read-only folder: a warning, CORVALA.INI as it was"

timeout 5 xdotool mousemove --window "$options" 268 509 click 1
manager=$(window_of_size 609 496) || fail "the skins manager did not open"
timeout 5 xdotool windowfocus --sync "$manager"
timeout 5 xdotool mousemove --window "$manager" 120 300 click 1 key Home Down Return
sleep 1.5
timeout 5 xdotool mousemove --window "$manager" 541 175 click 1
warning=$(new_window "$options" "$main" "$manager") || fail "no warning after Apply in a read-only folder"
[ "$(cat "$home/SKIN.INI")" = "$(printf 'Metal\r')" ] || fail "SKIN.INI changed in a read-only folder"
answer "$warning"
echo "Apply in a read-only folder: a warning, SKIN.INI as it was"

timeout 5 xdotool mousemove --window "$manager" 551 479 click 1
options=$(window_of_size 744 535) || fail "the options dialog did not come back"
timeout 5 xdotool mousemove --window "$options" 666 116 click 1
changer=$(window_of_size 442 334 .) || fail "the language changer did not open"
timeout 5 xdotool windowfocus --sync "$changer"
timeout 5 xdotool mousemove --window "$changer" 120 260 click 1 key Home Down Down Return
sleep 0.5
timeout 5 xdotool mousemove --window "$changer" 363 131 click 1
error=$(new_window "$options" "$main" "$changer") || fail "no message after a language change in a read-only folder"
cmp -s "$home/LANGUAGE.DRV" "$work/language-before" || fail "LANGUAGE.DRV changed in a read-only folder"
answer "$error"
for _ in $(seq 100); do
    kill -0 "$corvala" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$corvala" 2>/dev/null && fail "the program goes on after the failed language change"
status=0
wait "$program_pid" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "the program ended with status $status after a fatal message"
echo "a language change in a read-only folder: a message, LANGUAGE.DRV as it was, the program ended with status $status"
