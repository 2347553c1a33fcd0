#!/usr/bin/env bash
# Runs the program with no display at all and no Corvala running: --help and --version print and succeed, a usage
# error prints what went wrong and the usage and fails with status 2, a command that needs a count answers that
# none runs, and a start says that it needs a display; both fail with status 1. Nothing else happens: no per-user
# folder appears.
# Usage: command_line.sh <corvala executable> <version>
set -euo pipefail
program=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Expected status, the stream that must hold the text, the text (a fixed string), then the arguments.
check() {
    local status=$1 stream=$2 text=$3
    shift 3
    local actual=0
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$work/home" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" timeout 20 "$program" "$@") >"$work/stdout" 2>"$work/stderr" || actual=$?
    if [ "$actual" -ne "$status" ] || ! grep -qF -- "$text" "$work/$stream"; then
        echo "FAILED: corvala $*: status $actual (expected $status), $stream lacks '$text'"
        sed 's/^/  stdout: /' "$work/stdout"
        sed 's/^/  stderr: /' "$work/stderr"
        failed=1
    fi
}

check 0 stdout '--folder <DIR>' --help
check 0 stdout 'Usage:' -h
check 0 stdout "Corvala $version" --version
check 0 stdout "Corvala $version" -v
check 2 stderr "Unknown option 'bogus'." --bogus
check 2 stderr 'Usage:' --bogus
check 2 stderr "Unexpected argument 'stray'." stray
check 2 stderr "Missing value after '--folder'." --folder
check 2 stderr 'needs a folder' --folder ''
check 2 stderr 'given more than once' --start 1m --start 2m
check 2 stderr 'is no process ID' --until-exit 4294967295
check 1 stderr 'No count is running.' --pause
check 1 stderr 'No count is running.' --add 1m
check 3 stdout 'idle' --status
check 1 stderr 'needs a display' --start 1m

[ ! -e "$work/home" ] || { echo "FAILED: answering the command line created $(find "$work/home")"; failed=1; }
[ "$failed" -eq 0 ] && echo "the command line answers without a display"
exit "$failed"
