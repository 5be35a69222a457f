# Bash completion for the programs on the front ends (dorven-demo,
# dorven-fonted): the front ends' options and their values, key names for
# --keys (from the program itself, so the list is never out of date), and
# each program's own words. Installed under each program's name.
_dorven_program() {
    local cur prev program
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    program=${COMP_WORDS[0]##*/}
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
        --mode) COMPREPLY=($(compgen -W "9 10 11 12" -- "$cur")); return ;;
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
        return
    fi
    case $program in
        dorven-demo) COMPREPLY=($(compgen -W "/S=8 /S=9 /S=10 /S=11 /S=12" -- "$cur")) ;;
        dorven-fonted)
            # The fonts the editor reads, by their names' endings, and folders.
            local f
            COMPREPLY=()
            while IFS= read -r f; do
                case ${f,,} in
                    *.psf|*.psfu|*.bdf|*.pcf|*.raw|*.fnt|*.rom|*.f08|*.f14|*.f16|*.gz) COMPREPLY+=("$f") ;;
                esac
            done < <(compgen -f -- "$cur")
            while IFS= read -r f; do COMPREPLY+=("$f"); done < <(compgen -d -- "$cur") ;;
    esac
}
complete -F _dorven_program dorven-demo dorven-fonted
