# Bash completion for dorven-fonted: its options, their values, key names for
# --keys (from the program itself, so the list is never out of date) and, for
# the FILE to open, font files and folders.
_dorven_fonted() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --mode) COMPREPLY=($(compgen -W "9 10 11 12" -- "$cur")); return ;;
        --speed) COMPREPLY=($(compgen -W "max period clone" -- "$cur")); return ;;
        --clock) COMPREPLY=($(compgen -W "real virtual" -- "$cur")); return ;;
        --scale) COMPREPLY=($(compgen -W "1 2 3 4 5 6" -- "$cur")); return ;;
        --max-output) COMPREPLY=($(compgen -W "64 256 1024 4096" -- "$cur")); return ;;
        --record-loop) COMPREPLY=($(compgen -W "0 1 2 3" -- "$cur")); return ;;
        --record-aspect) COMPREPLY=($(compgen -W "4:3 1:1" -- "$cur")); return ;;
        --start-time) COMPREPLY=($(compgen -W "09:00:00" -- "$cur")); return ;;
        --snapshots|--screenshots|-C) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --record) COMPREPLY=($(compgen -f -X '!*.gif' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --trace|--config|--rom-font8|--rom-font14|--rom-font16)
            COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --keys)
            local keys
            keys=$("${COMP_WORDS[0]}" --list-keys 2>/dev/null)
            COMPREPLY=($(compgen -f -- "$cur") $(compgen -W "$keys wait:500ms wait:1s type:" -- "${cur##* }"))
            return ;;
    esac
    if [[ $cur == -* ]]; then
        local options
        options=$("${COMP_WORDS[0]}" --help 2>/dev/null | grep -oE -- '(^|[ ,])-(-[a-z0-9-]+|[A-Za-z])' | tr -d ' ,' | sort -u)
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        # The fonts the editor reads, by their names' endings, and folders.
        local f
        COMPREPLY=()
        while IFS= read -r f; do
            case ${f,,} in
                *.psf|*.psfu|*.bdf|*.pcf|*.raw|*.fnt|*.rom|*.f08|*.f14|*.f16|*.gz) COMPREPLY+=("$f") ;;
            esac
        done < <(compgen -f -- "$cur")
        while IFS= read -r f; do COMPREPLY+=("$f"); done < <(compgen -d -- "$cur")
    fi
}
complete -F _dorven_fonted dorven-fonted
