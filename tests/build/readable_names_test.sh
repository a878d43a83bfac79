#!/usr/bin/env bash
# Every case of every test program is named and printed readably: a parameter GoogleTest can
# only show as object bytes (a case struct without PrintTo) changes from build to build and names
# nothing. Arguments: the test programs.
set -uo pipefail
failed=0
for program in "$@"; do
    unreadable=$(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests 2>/dev/null | grep -E 'byte object <')
    if [ -n "$unreadable" ]; then
        echo "$(basename "$program"): cases shown as object bytes:"
        printf '%s\n' "$unreadable"
        failed=1
    fi
done
exit $failed
