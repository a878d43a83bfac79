#!/usr/bin/env bash
# scripts/check-links.sh on a small tree of three libraries: it passes when the links equal the
# includes, and names each kind of difference (a missing link, a link nothing includes, a link
# PRIVATE that a header needs PUBLIC, a Qt module, Qt in a library that must stay pure) when they
# do not.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/src/base" "$work/src/mid" "$work/src/top" "$work/qt/QtCore" "$work/qt/QtWidgets"
touch "$work/qt/QtCore/QString" "$work/qt/QtWidgets/QWidget"
printf '#include <string>\n' >"$work/src/base/Base.h"
printf '#include "base/Base.h"\n' >"$work/src/base/Base.cpp"
printf '#include "base/Base.h"\n#include <QString>\n' >"$work/src/mid/Mid.h"
printf '#include "mid/Mid.h"\n' >"$work/src/mid/Mid.cpp"
printf '#pragma once\n' >"$work/src/top/Top.h"
printf '#include "mid/Mid.h"\n#include "base/Base.h"\n#include <QWidget>\n' >"$work/src/top/Top.cpp"

run() { # the links of mid and top; prints the check's output and its status
    printf 'lib_base|base/Base.cpp||options\nlib_mid|mid/Mid.cpp|%s|%s\nlib_top|top/Top.cpp|%s|%s\n' \
        "$1" "$2" "$3" "$4" >"$work/links.txt"
    bash "$check" "$work/links.txt" "$work/src" "$work/qt" "lib_base ${5:-}" 2>&1 &&
        echo "status 0" || echo "status 1"
}
expect() { # output, expected line
    grep -qxF "$2" <<<"$1" || { printf 'expected "%s" in:\n%s\n' "$2" "$1"; exit 1; }
}

out=$(run "lib_base Qt6::Core" "options" "" "lib_mid lib_base Qt6::Widgets options")
expect "$out" "status 0"

out=$(run "lib_base" "Qt6::Core lib_top" "" "lib_mid Qt6::Widgets")
expect "$out" "lib_mid: includes Qt6::Core, so it must link it PUBLIC"
expect "$out" "lib_mid: links Qt6::Core PRIVATE, but its includes do not ask for that"
expect "$out" "lib_mid: links lib_top PRIVATE, but its includes do not ask for that"
expect "$out" "lib_top: includes lib_base, so it must link it PRIVATE"
expect "$out" "status 1"
[ "$(grep -c ': ' <<<"$out")" -eq 4 ] || { printf 'more differences than expected:\n%s\n' "$out"; exit 1; }

out=$(run "lib_base Qt6::Core" "options" "" "lib_mid lib_base Qt6::Widgets options" lib_mid)
expect "$out" "lib_mid: a pure library, but it uses Qt6::Core"
expect "$out" "status 1"
# Two libraries built from one folder: each header belongs to the library that builds its .cpp
# (or lists the header itself), so a user of the QtCore half needs no link to the widget half.
mkdir -p "$work/src/two" "$work/src/user"
printf '#include <QString>\n' >"$work/src/two/Core.h"
printf '#include "two/Core.h"\n' >"$work/src/two/Core.cpp"
printf '#include <QString>\n' >"$work/src/two/Shared.h"
printf '#include <QWidget>\n' >"$work/src/two/Win.h"
printf '#include "two/Win.h"\n#include "two/Core.h"\n' >"$work/src/two/Win.cpp"
printf '#include "two/Core.h"\n#include "two/Shared.h"\n' >"$work/src/user/User.cpp"
two() { # the links of the user of the QtCore half
    printf 'lib_twocore|two/Core.cpp two/Shared.h|Qt6::Core|\nlib_twowin|two/Win.cpp|Qt6::Widgets|lib_twocore\nlib_user|user/User.cpp||%s\n' \
        "$1" >"$work/links.txt"
    bash "$check" "$work/links.txt" "$work/src" "$work/qt" 2>&1 && echo "status 0" || echo "status 1"
}
out=$(two "lib_twocore")
expect "$out" "status 0"
out=$(two "lib_twowin")
expect "$out" "lib_user: includes lib_twocore, so it must link it PRIVATE"
expect "$out" "lib_user: links lib_twowin PRIVATE, but its includes do not ask for that"
echo "check-links test passed"
