#!/usr/bin/env bash
# Every option that `tintor --help` lists, and every value it lists for an option in parentheses
# (the notation names of --to), is completed by the scripts the program prints, driven in real
# bash, zsh (through a pseudo-terminal) and fish. A shell that is not installed is skipped.
set -euo pipefail
program=$1
export ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script_dir=$(cd "$(dirname "$0")" && pwd)
cd "$work"
touch palette.gpl

help=$("$program" --help)
# "  -h, --help   ..." and "  --to FORMAT   ...": the options, short and long.
mapfile -t options < <(grep -E '^  -' <<<"$help" | sed -E 's/^  //; s/ [^-,].*//; s/ .*//; s/,//' |
    tr ' ' '\n' | grep -E '^-' | sort -u)
[ ${#options[@]} -ge 8 ] || { echo "too few options read from --help: ${options[*]}"; exit 1; }
# An option whose help continues with "(a, b, c)" of plain names takes one of those names.
declare -A choices
option=
while IFS= read -r line; do
    if [[ $line =~ ^\ \ (-[a-zA-Z],\ )?(--[a-z-]+) ]]; then
        option=${BASH_REMATCH[2]} list=
    fi
    if [[ -n $option && $line =~ ^\ {25}\ ?(\(?)([a-z0-9, -]+)(\)?)$ ]]; then
        if [[ -n ${BASH_REMATCH[1]} || -n ${list:-} ]]; then
            list+=" ${BASH_REMATCH[2]//,/ }"
            [ -n "${BASH_REMATCH[3]}" ] && choices[$option]=$(echo $list) && list=
        fi
    fi
done <<<"$help"
[ -n "${choices[--to]:-}" ] || { echo "no names of --to read from --help"; exit 1; }

# The checks: completing checks[i] offers every word of wanted[i].
checks=() wanted=()
check() {
    checks+=("$1")
    wanted+=("${*:2}")
}
check "tintor -" "${options[@]}"
# Each option from its first letters, alone and after a command.
for option in "${options[@]}"; do
    [[ $option == --* ]] || continue
    check "tintor ${option:0:4}" "$option"
    [[ $option == --convert ]] || check "tintor --convert red ${option:0:4}" "$option"
done
for option in "${!choices[@]}"; do
    check "tintor --convert red $option " ${choices[$option]}
    check "tintor $option=" ${choices[$option]}
done
check "tintor --export-palette pal" palette.gpl
check "tintor --import-palette pal" palette.gpl

# Each shell prints "@@ LINE" and then what it offers for LINE, for every line given.
complete_in_bash() {
    "$program" --completion bash >"$work/tintor.bash"
    bash --norc --noprofile -c '
        source "$1"
        function=$(complete -p tintor | sed -E "s/.* -F ([^ ]+) .*/\1/")
        for line in "${@:2}"; do
            # The words as bash splits them for completion, "=" a word of its own.
            read -ra COMP_WORDS <<<"${line//=/ = }"
            [[ $line == *" " || $line == *= ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
            COMPREPLY=()
            "$function" tintor "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            echo "@@ $line"
            printf "%s\n" "${COMPREPLY[@]}"
        done' bash "$work/tintor.bash" "$@"
}

complete_in_zsh() {
    mkdir -p "$work/zsh"
    "$program" --completion zsh >"$work/zsh/_tintor"
    timeout 60 zsh -f "$script_dir/zsh_complete.zsh" "$work/zsh" "$@"
}

complete_in_fish() {
    "$program" --completion fish >"$work/tintor.fish"
    # fish repeats "--to=" before each value.
    fish --no-config -c 'source $argv[1]
        for line in $argv[2..-1]
            echo "@@ $line"
            complete -C $line | string replace -r "\t.*" "" | string replace -r "^--[a-z-]+=" ""
        end' "$work/tintor.fish" "${checks[@]}"
}

failures=0
for shell in bash zsh fish; do
    if ! command -v "$shell" >/dev/null; then
        echo "$shell not installed: skipped"
        continue
    fi
    complete_in_"$shell" "${checks[@]}" >"$work/$shell.out" || true
    for i in "${!checks[@]}"; do
        got=$(awk -v line="@@ ${checks[i]}" '$0 == line { on = 1; next } /^@@ / { on = 0 } on' \
            "$work/$shell.out" | sort -u)
        for word in ${wanted[i]}; do
            if ! grep -qxF -- "$word" <<<"$got"; then
                echo "$shell: \"${checks[i]}\" does not complete $word (got: $(echo $got))"
                failures=$((failures + 1))
            fi
        done
    done
done
[ "$failures" -eq 0 ] || exit 1
echo "completion test passed: ${#options[@]} options, --to: ${choices[--to]}"
