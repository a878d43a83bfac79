#!/usr/bin/env bash
# Prints the installed files that the README's Install section lists (the indented lines after
# "Installed files"), sorted, one path below the prefix a line. The install test and the package
# check compare them with what is installed and what the package holds.
set -euo pipefail
awk '/^Installed files/ { on = 1; next }
     on && /^## / { exit }
     on && /^    [^ ]/ { sub(/^ +/, ""); sub(/ .*/, ""); print }' "${1:-README.md}" | LC_ALL=C sort
