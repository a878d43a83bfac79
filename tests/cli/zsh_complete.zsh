# zsh -f zsh_complete.zsh DIR LINE...: types each LINE and Tab into one interactive zsh in a
# pseudo-terminal, with the completion functions of DIR, and prints "@@ LINE" and then each
# candidate that the completion hands to compadd, one a line.
zmodload zsh/zpty
local dir=$1 line out
shift
zpty z zsh -f -i
zpty -w z "fpath=(${(q)dir} \$fpath); autoload -U compinit; compinit -u -D; PS1=''"
# compadd prints what it is given, between markers, besides adding it.
zpty -w z 'compadd () {
    if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
    local -a hits; builtin compadd -A hits "$@"; local h
    for h in $hits; do print -r -- "<<$h>>"; done
}'
zpty -w z "print -r -- '==''start'"
zpty -r z out '*==start*'
# A first completion loads the completion functions, which on a busy machine may still be going
# on when the answer is read: it is made once here and not counted.
zpty -w -n z "tintor -"$'\t'
zpty -w z $'\C-u'"print -r -- '==''warm'"
zpty -r z out '*==warm*'
for line in "$@"; do
    zpty -w -n z "$line"$'\t'
    zpty -w z $'\C-u'"print -r -- '==''end'"
    zpty -r z out '*==end*'
    print -r -- "@@ $line"
    print -r -- $out | grep -o '<<[^>]*>>' | sed 's/^<<//; s/>>$//'
done
zpty -d z
