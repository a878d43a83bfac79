#!/usr/bin/env bash
# Installs into a fresh prefix and starts the installed program with a fresh home directory:
# the files land where a desktop expects them, and the first start creates the user's settings
# from the installed template.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# What lands is exactly the README's list of installed files.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
diff <(bash "$source_dir/scripts/installed-files.sh" "$source_dir/README.md") \
     <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
    { echo "the installed files differ from the README's list (< README, > installed)"; exit 1; }

# Hints are fine; a warning or an error fails.
desktop-file-validate "$prefix/share/applications/tintor.desktop" | { ! grep -v ': hint: '; }
grep -qxF 'Exec=tintor --pick' "$prefix/share/applications/tintor.desktop"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/io.github.tintor.metainfo.xml" \
    >"$work/appstream.txt" 2>&1 && grep -qx '✔ Validation was successful.' "$work/appstream.txt" ||
    { cat "$work/appstream.txt"; exit 1; }

# The metainfo's release and the manual page's header carry the version the program reports.
title=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME= \
    ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/tintor" --version | sed -n 1p)
[[ $title =~ ^TINTOR\ ([0-9.]+)v$ ]] || { echo "unexpected version title: $title"; exit 1; }
version=${BASH_REMATCH[1]}
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/io.github.tintor.metainfo.xml" ||
    { echo "the metainfo does not release $version"; exit 1; }
[ "$(zcat "$prefix/share/man/man1/tintor.1.gz" | head -n 1)" = ".TH TINTOR 1 \"2026\" \"$title\" \"User Commands\"" ] ||
    { echo "the manual page does not name $title"; exit 1; }

# First start from the installed place with a fresh home: settings go to ~/.config/tintor/.
home=$work/home
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME= XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/tintor" &
pid=$!
for _ in $(seq 100); do
    [ -f "$home/.config/tintor/System.tri" ] && break
    sleep 0.05
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
cmp "$home/.config/tintor/System.tri" "$prefix/share/tintor/System.tri"

# The command line of the installed program with another fresh home and no display: the export
# reads the installed template and creates no settings of its own.
home2=$work/home2
mkdir -p "$home2"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=$home2 XDG_CONFIG_HOME= \
    XDG_RUNTIME_DIR=$work ASAN_OPTIONS=detect_leaks=0 \
    "$prefix/bin/tintor" --export-palette "$work/template.gpl"
[ "$(head -n 1 "$work/template.gpl")" = "GIMP Palette" ]
[ ! -e "$home2/.config/tintor" ] || { echo "the export created settings"; exit 1; }
echo "install test passed"
