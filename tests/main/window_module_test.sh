#!/usr/bin/env bash
# The program maps no window library: a command runs on QtCore alone, also when the window
# module is missing, and without the module the window start says what is missing instead of
# failing silently.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

# Nothing of the window system is among the libraries the program needs.
window_libs=$(ldd "$program" | grep -E 'libQt6(Gui|Widgets|DBus)|libxcb|libX11|libGL|libEGL|libfontconfig')
[ -z "$window_libs" ] || fail "the program maps window libraries: $window_libs"

# The program copied without its module: commands still run, the window start fails plainly.
cp "$program" "$work/tintor"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_CONFIG_HOME= "$work/tintor" \
    --convert '#FF8000' --to html 2>&1)
[ "$out" = "#FF8000" ] || fail "--convert without the module printed '$out'"
err=$(env DISPLAY=:9876 HOME="$work" XDG_CONFIG_HOME= "$work/tintor" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
    [[ "$err" != *libtintor-window.so* ]]; then
    fail "window start without the module: status $status, stderr '$err'"
fi
err=$(env -u DISPLAY HOME="$work" XDG_CONFIG_HOME= "$work/tintor" --pick 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] && [[ "$err" == *libtintor-window.so* ]] ||
    fail "--pick without the module: status $status, stderr '$err'"
[ "$failed" -eq 0 ] && echo "window module test passed"
exit $failed
