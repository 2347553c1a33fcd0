#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program in Xvfb as a new user would: an
# empty HOME, started from a folder that is not a program folder. The first start makes the per-user folder from
# the installed template and asks for the language; after the choice the next start shows the splash and the main
# window. A later start brings back only the files the user lacks.
# Usage: installed_program.sh <build folder>. Exit code 77 (skipped) when Xvfb is missing.
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
set -- "$prefix/bin/corvala" "$prefix/share/corvala"
. "$(dirname "$0")/../smoke/xvfbprogram.sh"
trap 'cleanup; rm -rf "$prefix"' EXIT

# xvfbprogram.sh starts the program in $home: here a plain folder, with the user's home elsewhere.
rm -rf "$home"
mkdir -p "$home"
export HOME=$work/user
unset XDG_DATA_HOME XDG_CONFIG_HOME
user_folder=$HOME/.local/share/corvala
template=$prefix/share/corvala

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    timeout 10 tail --pid="$program_pid" -f /dev/null || true
}

# An Italian desktop: the changer offers Italiano.
launch_prefix=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=it_IT.UTF-8)
start_program
unset launch_prefix
changer=$(window_of_size 442 334 '^Language Changer$') || fail "the first start did not ask for the language"
diff <(cd "$template" && find . -type f | sort) <(cd "$user_folder" && find . -type f | sort) ||
    fail "the per-user folder differs from the template"
[ "$(sed -n '7p' "$user_folder/Corvala.rlv" | tr -d '\r')" = "$prefix/bin" ] ||
    fail "the details file does not name the executable's folder"

# OK takes the package offered.
timeout 5 xdotool mousemove --window "$changer" 363 131 click 1
window_of_size 497 247 >/dev/null || fail "no main window after the language choice"
[ ! -e "$user_folder/START.1ST" ] || fail "the first-run marker is still there after the choice"
cmp -s "$user_folder/LANGUAGE.DRV" "$template/Lang/Italiano/LANGUAGE.DRV" || fail "Italiano was not chosen"
stop_program

# The user's own bell, and a lost skin picture.
echo "the user's bell" >"$user_folder/Bell.wav"
lost=$(cd "$template" && find skins -type f | sort | head -n 1)
rm "$user_folder/$lost"
start_program
continue_to_main_window >/dev/null
stop_program
[ ! -e "$user_folder/START.1ST" ] || fail "the first-run marker came back"
[ "$(cat "$user_folder/Bell.wav")" = "the user's bell" ] || fail "the user's file was replaced"
cmp -s "$user_folder/$lost" "$template/$lost" || fail "the missing file $lost did not come back"
cmp -s "$user_folder/LANGUAGE.DRV" "$template/Lang/Italiano/LANGUAGE.DRV" || fail "the chosen language was replaced"
echo "installed in $prefix: first start asked for the language, the next showed the splash and the main window"
