# Sourced by the smoke tests: runs the real program in Xvfb (xcb platform) in a program folder laid out from data/.
# Usage: . xvfbprogram.sh <corvala executable> <data folder>; then prepare "$home", call start_program and use
# window_of_size, program_windows and fail. Each test has its own display and session bus. Exits 77 (skipped) when
# Xvfb is missing.
set -euo pipefail
program=$1
data=$2

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        timeout 5 tail --pid="$pid" -f /dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# On standard error, so that it also shows from inside a command substitution.
fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/corvala.log" ] && sed 's/^/corvala: /' "$work/corvala.log" >&2
    exit 1
}

home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$data/." "$home/"
# The normal start, not the first-run language choice.
rm -f "$home/START.1ST"

# A private session bus on which nothing is activated: whatever services the machine has installed (a notification
# daemon showing its own windows) stay out of the test, and nothing reaches the desktop's own session.
command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (package dbus)"
cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
bus=$(dbus-daemon --config-file="$work/bus.conf" --fork --print-address=1 --print-pid=1) ||
    fail "dbus-daemon did not start"
pids+=("$(sed -n 2p <<<"$bus")")
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")

# Starts Xvfb (1024 x 768 at 96 DPI, with the further Xvfb arguments given), once.
start_display() {
    [ -s "$work/display" ] && return 0
    # Without -noreset the server resets when its last client leaves, and a program started during the reset cannot
    # connect.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -dpi 96 -nolisten tcp "$@" 3>"$work/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=:$(head -n 1 "$work/display")
}

# Starts the display if need be, and the program in $home with the arguments given, behind the command in the array
# launch_prefix if one is set.
start_program() {
    start_display
    (cd "$home" && XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb exec ${launch_prefix[@]+"${launch_prefix[@]}"} \
        timeout 60 "$program" "$@") >"$work/corvala.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
}

# Prints the process id of the program itself, which runs under timeout(1), waited for up to 10 s.
program_process() {
    local child
    for _ in $(seq 100); do
        child=$(pgrep -P "$program_pid" || true)
        if [ -n "$child" ]; then
            echo "$child"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Prints the program's visible windows with a name matching the pattern (any name by default), without waiting.
# Only the program's own: other clients on the display (a window manager, a notification daemon) have windows too.
program_windows() {
    local corvala
    corvala=$(pgrep -P "$program_pid" || true)
    [ -n "$corvala" ] || return 0
    timeout 5 xdotool search --all --onlyvisible --pid "$corvala" --name "${1:-.}" 2>/dev/null || true
}

# Prints the program's visible window of the given size called "Corvala…" (or matching the pattern in $3), if one
# shows now.
window_now() {
    local candidate size
    for candidate in $(program_windows "${3:-^Corvala}"); do
        # A window that closes meanwhile has no geometry.
        size=$( (timeout 5 xdotool getwindowgeometry --shell "$candidate" 2>/dev/null || true) |
            grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
        if [ "$size" = "WIDTH=$1 HEIGHT=$2 " ]; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

# Prints the program's visible window of the given size called "Corvala…" (or matching the pattern in $3), waited
# for up to 30 s.
window_of_size() {
    for _ in $(seq 300); do
        window_now "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Clicks the splash's continue command, which skips the update check (this machine may not reach its address),
# and prints the main window (7455 x 3705 twips at 96 DPI) once it shows. With the update check off the splash goes
# on by itself after a few seconds: on a busy machine it may have gone before it is seen.
continue_to_main_window() {
    local window clicked=
    for _ in $(seq 300); do
        window_now 497 247 && return 0
        if [ -z "$clicked" ] && window=$(window_now 399 200); then
            timeout 5 xdotool mousemove --window "$window" 328 158 click 1 2>/dev/null || true
            clicked=$window
        fi
        sleep 0.1
    done
    fail "no main window appeared"
}
