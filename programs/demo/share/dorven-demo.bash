# Bash completion for dorven-demo: its options, their values, and key names
# (from the program itself, so the list is never out of date) for --keys.
_dorven_demo() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --speed) COMPREPLY=($(compgen -W "max period clone" -- "$cur")); return ;;
        --clock) COMPREPLY=($(compgen -W "real virtual" -- "$cur")); return ;;
        --scale) COMPREPLY=($(compgen -W "1 2 3 4 5 6" -- "$cur")); return ;;
        --max-output) COMPREPLY=($(compgen -W "64 256 1024 4096" -- "$cur")); return ;;
        --record-loop) COMPREPLY=($(compgen -W "0 1 2 3" -- "$cur")); return ;;
        --record-aspect) COMPREPLY=($(compgen -W "4:3 1:1" -- "$cur")); return ;;
        --start-time) COMPREPLY=($(compgen -W "09:00:00 09:00:02 09:00:03" -- "$cur")); return ;;
        --snapshots|--screenshots|-C) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --record) COMPREPLY=($(compgen -f -X '!*.gif' -- "$cur") $(compgen -d -- "$cur")); return ;;
        --trace|--config|--rom-font8|--rom-font14|--rom-font16)
            COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --keys)
            # A file, or the script itself: the last word typed so far is a key.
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
        COMPREPLY=($(compgen -W "/S=8 /S=9 /S=10 /S=11 /S=12" -- "$cur"))
    fi
}
complete -F _dorven_demo dorven-demo
