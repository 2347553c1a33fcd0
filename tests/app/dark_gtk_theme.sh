#!/usr/bin/env bash
# Runs the readability tests of the application tests under the GTK platform theme with a dark GTK theme, as many
# GNOME desktops have it: the theme gives Fusion its own dark palette. GTK needs an X display, so Xvfb is started.
# Usage: dark_gtk_theme.sh <app_tests program> <Qt plugin folder>. Exit code 77 (skipped) when Xvfb or the GTK
# platform theme is missing.
set -euo pipefail
tests=$1
plugins=$2

skip() {
    echo "skipped: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
[ -f "$plugins/platformthemes/libqgtk3.so" ] || skip "the GTK platform theme (qt6-gtk-platformtheme) is not installed"

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        timeout 5 tail --pid="$xvfb" -f /dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAILED: Xvfb did not start" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
# The windows still draw offscreen; GTK reads its theme through the display. No session bus: nothing of the
# desktop's services is started for the tests.
DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus \
    QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$tests" --gtest_filter='*Readability.*:LightPalette.*'
