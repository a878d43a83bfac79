#!/usr/bin/env bash
# Checks that every library of src/ links exactly what its files include: the project libraries
# whose folders it includes ("colour/ColorValue.h" → the library built from colour/) and the Qt
# modules whose headers it includes (<QWidget> → Qt6::Widgets). What one of the library's headers
# includes must be linked PUBLIC, what only its sources include PRIVATE. Prints every difference
# and fails when there is one. The libraries named in PURE must not use Qt at all.
#   bash scripts/check-links.sh LINKS SRC_DIR QT_HEADERS_DIR [PURE]
# LINKS is written by CMake (tests/CMakeLists.txt), one line per library:
#   name|sources|PUBLIC links|PRIVATE links      (each list separated by spaces)
# A folder may hold several libraries: a header belongs to the library that lists its .cpp (or
# the header itself) among its sources, any other header to the folder's last library.
set -euo pipefail
shopt -s nullglob
links=$1
src=$2
qt_headers=$3
pure=" ${4:-} "

declare -A library_of      # folder of src/ → the (last) library built from it
declare -A library_of_file # a source without its extension ("platform/Cp932") → its library
while IFS='|' read -r name sources _ _; do
    for s in $sources; do
        library_of[${s%/*}]=$name
        library_of_file[${s%.*}]=$name
    done
done <"$links"
owner_of() { # a path below src/ such as "platform/Cp932.h"
    echo "${library_of_file[${1%.*}]:-${library_of[${1%%/*}]:-}}"
}

# The project libraries and Qt modules the given files include, one per line.
included_by() {
    [ $# -gt 0 ] || return 0
    sed -n 's/^#include \([<"][^>"]*\).*/\1/p' "$@" | sort -u | while read -r include; do
        name=${include:1}
        if [[ $include == \"*/* ]]; then
            owner=$(owner_of "$name")
            echo "${owner:-${name%%/*}/ (which no library builds)}"
        elif [[ $include == \<Q* ]]; then
            for module in "$qt_headers"/Qt*/"$name"; do
                module=${module%/*}
                echo "Qt6::${module##*/Qt}"
            done
        fi
    done | sort -u
}

# The project libraries and Qt modules in a list of links (interface targets such as the shared
# compiler options do not count).
project_links() {
    for lib in "$@"; do
        if [[ -n ${library_of_name[$lib]:-} || $lib == Qt6::* ]]; then echo "$lib"; fi
    done | sort -u
}
declare -A library_of_name
for lib in "${library_of_file[@]}"; do library_of_name[$lib]=1; done

failed=0
compare() { # library, PUBLIC or PRIVATE, what the includes ask for, what is linked
    local lib=$1 kind=$2 item
    while read -r item; do
        echo "$lib: includes $item, so it must link it $kind"
        failed=1
    done < <(comm -23 <(echo "$3") <(echo "$4") | grep .)
    while read -r item; do
        echo "$lib: links $item $kind, but its includes do not ask for that"
        failed=1
    done < <(comm -13 <(echo "$3") <(echo "$4") | grep .)
}

while IFS='|' read -r name sources public private; do
    files=()
    headers=()
    for s in $sources; do files+=("$src/$s"); done
    for folder in $(for s in $sources; do echo "${s%/*}"; done | sort -u); do
        for header in "$src/$folder"/*.h; do
            [ "$(owner_of "${header#"$src"/}")" = "$name" ] && headers+=("$header")
        done
    done
    wanted_public=$(included_by "${headers[@]}" | grep -vx "$name" || true)
    wanted_all=$(included_by "${files[@]}" "${headers[@]}" | grep -vx "$name" || true)
    wanted_private=$(comm -23 <(echo "$wanted_all") <(echo "$wanted_public"))
    # shellcheck disable=SC2086 # the lists are separated by spaces
    compare "$name" PUBLIC "$wanted_public" "$(project_links $public)"
    # shellcheck disable=SC2086
    compare "$name" PRIVATE "$wanted_private" "$(project_links $private)"
    if [[ $pure == *" $name "* ]]; then
        # shellcheck disable=SC2086,SC2013 # lists separated by spaces; module names hold none
        for qt in $(grep '^Qt6::' <<<"$wanted_all"$'\n'"$(project_links $public $private)" | sort -u); do
            echo "$name: a pure library, but it uses $qt"
            failed=1
        done
    fi
done <"$links"

if [ $failed -eq 0 ]; then echo "every library links exactly what it includes"; fi
exit $failed
