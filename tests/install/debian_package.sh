#!/usr/bin/env bash
# Makes the Debian package from the build with CPack and inspects it: its fields, its dependencies (those found
# by the library scan and those only loaded at run time), its files, and lintian's verdict (no error).
# Usage: debian_package.sh <build folder> <version>. Exit code 77 (skipped) where dpkg-deb or lintian is missing.
set -euo pipefail
build=$(realpath "$1")
version=$2
for tool in dpkg-deb dpkg-shlibdeps lintian; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}

(cd "$build" && cpack -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$work/corvala_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "FAILED: no $(basename "$package") in: $(ls "$work")"; exit 1; }

field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = corvala ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
for name in Maintainer Section Description; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done
depends=$(field Depends)
for dependency in libc6 libqt6widgets6 libqt6multimedia6 libqt6network6 gstreamer1.0-plugins-base \
    gstreamer1.0-plugins-good gstreamer1.0-pulseaudio; do
    grep -qE "(^|[ ,|])$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done

dpkg-deb -c "$package" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
for file in /usr/bin/corvala /usr/bin/finvex-info /usr/lib/corvala/libfinvex.so /usr/lib/corvala/corvala-sound.so \
    /usr/lib/corvala/corvala-network.so /usr/lib/corvala/controls.reg \
    /usr/share/corvala/Corvala.rlv /usr/share/corvala/CORVALA.INI /usr/share/corvala/START.1ST \
    /usr/share/corvala/LANGUAGE.DRV /usr/share/corvala/Lang/Italiano/LANGUAGE.DRV /usr/share/corvala/skins/Metal/SKIN.DRV \
    /usr/share/applications/org.example.corvala.desktop /usr/share/metainfo/org.example.corvala.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.example.corvala.svg \
    /usr/share/icons/hicolor/48x48/apps/org.example.corvala.png \
    /usr/share/doc/corvala/copyright /usr/share/doc/corvala/changelog.gz /usr/share/man/man1/corvala.1.gz; do
    grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
! grep -q README "$work/files" || fail "the package carries the template's README"

lintian --fail-on error "$package" >"$work/lintian" 2>&1 || fail "lintian reports errors"
sed 's/^/lintian: /' "$work/lintian"
[ "$failed" -eq 0 ] && echo "$(basename "$package"): fields, dependencies and files as expected; lintian finds no error"
exit "$failed"
