#!/usr/bin/env bash
# Checks the package `make deb` made: lintian reports no error and no warning, and the package
# holds exactly the README's list of installed files below /usr.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls build-deb/tintor_*.deb)

# --fail-on error,warning: informational tags and pedantic notes are shown, not failed on.
lintian --fail-on error,warning --tag-display-limit 0 "$deb"

diff <(bash scripts/installed-files.sh README.md) \
     <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort) ||
    { echo "the package's files differ from the README's list (< README, > package)"; exit 1; }
echo "package check passed: $deb"
