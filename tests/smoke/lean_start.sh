#!/usr/bin/env bash
# Starts the real program in Xvfb: once the splash shows, no part of the media stack (Qt Multimedia, the sound module,
# GStreamer) may be loaded, since a sound plays only at the end of a count or in a preview, nor of the network stack
# (Qt Network, the network module, Kerberos, libproxy), which the update check loads seconds later, nor an image
# format plugin: the pictures read before the splash are PNG, which Qt reads itself.
# Usage: lean_start.sh <corvala executable> <data folder>. Exit code 77 (skipped) when Xvfb is missing.
. "$(dirname "$0")/xvfbprogram.sh"

start_program
window_of_size 399 200 >/dev/null || fail "no splash window appeared"
# The program runs under timeout(1): its child is the program itself.
read -r corvala _ <"/proc/$program_pid/task/$program_pid/children" || true
[ -n "$corvala" ] || fail "the program is not running"
later='mediaplugin|libgst|libav|libQt6Multimedia|corvala-sound|libQt6Network|corvala-network|libgssapi|libproxy|/imageformats/'
loaded=$( (grep -E "$later" "/proc/$corvala/maps" || true) | awk '{print $6}' | sort -u)
[ -z "$loaded" ] || fail "the splash shows with the media or network stack or an image plugin loaded: $loaded"
echo "the splash shows without the media and network stacks and image plugins"
