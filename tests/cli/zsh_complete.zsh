# zsh -f zsh_complete.zsh DIR LINE...: types each LINE and Tab into one interactive zsh in a
# pseudo-terminal, with the completion functions of DIR, and prints "@@ LINE" and then each
# candidate that the completion hands to compadd, one a line.
zmodload zsh/zpty
local dir=$1 line out answer
shift
zpty z zsh -f -i
zpty -w z "fpath=(${(q)dir} \$fpath); autoload -U compinit; compinit -u -D; PS1=''"
# compadd prints what it is given, between markers, besides adding it.
zpty -w z 'compadd () {
    if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
    local -a hits; builtin compadd -A hits "$@"; local h
    for h in $hits; do print -r -- "<<$h>>"; done
}'
# The completion of tintor says when it has finished, so that nothing more is typed while it
# runs: keys waiting in the terminal make zsh cut a completion short.
zpty -w z '_tintor_done () { _tintor "$@"; local status_=$?; print -r -- "==""done"; return status_ }'
zpty -w z 'compdef _tintor_done tintor'
zpty -w z "print -r -- '==''start'"
zpty -r z out '*==start*'
# Types LINE and Tab, waits for the completion to finish, then clears the line; the answer is
# everything the terminal showed meanwhile.
complete_line () {
    zpty -w -n z "$1"$'\t'
    zpty -r z out '*==done*'
    answer=$out
    zpty -w z $'\C-u'"print -r -- '==''end'"
    zpty -r z out '*==end*'
}
# A first completion loads the completion functions; it is made once here and not counted.
complete_line "tintor -"
for line in "$@"; do
    complete_line "$line"
    print -r -- "@@ $line"
    print -r -- $answer | grep -o '<<[^>]*>>' | sed 's/^<<//; s/>>$//'
done
zpty -d z
