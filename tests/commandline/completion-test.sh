#!/bin/bash
# The bash completion, sourced into a real bash and asked as bash asks it:
# COMP_WORDS split as readline splits them (at blanks, '=' and ':'),
# COMP_CWORD, COMP_LINE and COMP_POINT. Once with bash-completion's
# _init_completion, once with the completion's own fallback.
#
#     completion-test.sh PATH_TO_COMPLETION_FILE

completion=$1
failures=0

# (line up to the cursor | expected replies, sorted, space-separated)
CASES=(
    "tempirel |"
    "tempirel -|--calc --drop-frame --editing-form --fps --frames --help --ntsc --real-time --sum --to-drop-frame --to-fps --to-ntsc --version -h -v"
    "tempirel --dr|--drop-frame"
    "tempirel --e|--editing-form"
    "tempirel --calc 00:00:10:00 + 00:00:02:00 --ed|--editing-form"
    "tempirel --to-|--to-drop-frame --to-fps --to-ntsc"
    "tempirel --f|--fps --frames"
    "tempirel --fps |120 24 25 30 48 50 60"
    "tempirel --sum --to-fps 2|24 25"
    "tempirel -fps 1|120"
    "tempirel --fps=|120 24 25 30 48 50 60"
    "tempirel --to-fps=5|50"
    "tempirel --frames=|"
    "tempirel --sum --fps 30 --drop-frame --n|--ntsc"
    # After --sum or --calc, only the options that go with it.
    "tempirel --sum -|--drop-frame --editing-form --fps --frames --ntsc --real-time --to-drop-frame --to-fps --to-ntsc"
    "tempirel --sum --c|"
    "tempirel --fps 25 --sum --h|"
    "tempirel --sum --fps 30 --v|"
    "tempirel --calc 00:00:10:00 + 00:00:02:00 --h|"
    "tempirel --calc 00:00:10:00 -|- --drop-frame --editing-form --fps --frames --ntsc --real-time --to-drop-frame --to-fps --to-ntsc"
    # After --calc: a time code is typed, then an operation is offered.
    "tempirel --calc |"
    "tempirel --calc 00:00:10:00 |+ - / x"
    "tempirel --calc 00:00:10:00 x|x"
    "tempirel --calc 00:00:10:00 --fps 25 |+ - / x"
    "tempirel --calc 00:00:10:00 - |"
    "tempirel --calc 00:00:10:00 - 00:00:02:00 |+ - / x"
    "tempirel --calc 00:00:10:00 - 00:00:02:00 --real|--real-time"
    "tempirel --calc 00:00:10:00 + 00:00:02:00 --fps=25 - 01;00;00;00 |+ - / x"
    "tempirel --fps 25 --calc 00:00:10:00 + |"
)

# Splits a line as readline does with the default COMP_WORDBREAKS, for the
# lines above (no quotes): '=' and ':' are words of their own, and a line
# that ends with one completes after it without an empty word.
splitLikeReadline() {
    local line=$1 word="" c i
    COMP_WORDS=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        case $c in
            " ")
                [[ -n $word ]] && COMP_WORDS+=("$word")
                word=""
                ;;
            [=:])
                [[ -n $word ]] && COMP_WORDS+=("$word")
                COMP_WORDS+=("$c")
                word=""
                ;;
            *) word+=$c ;;
        esac
    done
    [[ -n $word || $line == *" " ]] && COMP_WORDS+=("$word")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
}

runCases() {
    local mode=$1 case line want got cur
    for case in "${CASES[@]}"; do
        line=${case%%|*}
        want=${case#*|}
        splitLikeReadline "$line"
        cur=${COMP_WORDS[COMP_CWORD]}
        [[ $cur == [=:] ]] && cur=""
        COMPREPLY=()
        _tempirel tempirel "$cur" "${COMP_WORDS[COMP_CWORD - 1]}"
        got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
        if [[ $got != "$want" ]]; then
            echo "FAIL ($mode) '$line': got '$got', expected '$want'"
            failures=$((failures + 1))
        fi
    done
}

bashCompletion=/usr/share/bash-completion/bash_completion
if [[ ! -r $bashCompletion ]]; then
    echo "FAIL: no $bashCompletion (Debian package bash-completion)"
    exit 1
fi

(
    # shellcheck source=/dev/null
    source "$bashCompletion"
    # shellcheck source=/dev/null
    source "$completion"
    declare -F _init_completion >/dev/null || { echo "FAIL: bash-completion gave no _init_completion"; exit 1; }
    [[ $(complete -p tempirel) == "complete -F _tempirel tempirel" ]] || { echo "FAIL: $(complete -p tempirel)"; exit 1; }
    runCases bash-completion
    exit $((failures > 0))
) || failures=$((failures + 1))

(
    # shellcheck source=/dev/null
    source "$completion"
    runCases fallback
    exit $((failures > 0))
) || failures=$((failures + 1))

echo "completion: $([[ $failures -eq 0 ]] && echo passed || echo failed)"
exit $((failures > 0))
