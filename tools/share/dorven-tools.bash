# Bash completion for the data tools (dorven-image, dorven-strokec,
# dorven-fontc, dorven-mkbin): their subcommands, then each one's options,
# taken from the tool's own --help so the lists are never out of date; file
# names elsewhere.
_dorven_tool() {
    local cur prev tool sub word
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    tool=${COMP_WORDS[0]}
    local subs
    subs=$("$tool" --help 2>/dev/null | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }' | tr '\n' ' ')
    sub=""
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        if [[ " $subs " == *" $word "* ]]; then sub=$word; break; fi
    done
    if [[ -z $sub && -n $subs && $cur != -* ]]; then
        COMPREPLY=($(compgen -W "$subs" -- "$cur"))
        return
    fi
    case $prev in
        -o|--output|--*-dir|--data) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        local options
        options=$("$tool" $sub --help 2>/dev/null | grep -oE -- '(^|[ ,])-(-[a-z0-9-]+|[A-Za-z])' | tr -d ' ,' | sort -u)
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -F _dorven_tool dorven-image dorven-strokec dorven-fontc dorven-mkbin
