#!/bin/bash
# The bash completion of zel-cli, run as bash runs it: each case is the command line typed so far
# (the cursor at its end) and the words the completion must offer, or "!word" for a word it must
# not offer.
#   check_completion.sh ZEL_CLI_BASH_COMPLETION
set -u
# shellcheck disable=SC1090 # the generated script
source "$1" || exit 1
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" && mkdir days && touch monday.qd notes.txt backup.zip days/tuesday.qd

failed=0
check() {
    local line=$1
    shift
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _zel_cli 2>/dev/null
    local offered=" ${COMPREPLY[*]} " want
    for want in "$@"; do
        if [[ $want == '!'* ]]; then
            [[ $offered != *" ${want#!} "* ]] && continue
        else
            [[ $offered == *" $want "* ]] && continue
        fi
        echo "FAIL: '$line' offers [${COMPREPLY[*]}], expected $want"
        failed=1
    done
}

check 'zel-cli ' calc foods tracker analyze menu pyramid
check 'zel-cli calc b' bmi '!planner'
check 'zel-cli calc bmi --w' --weight '!--height'
check 'zel-cli calc bmi --sex ' male female
check 'zel-cli calc bmi --weight 150 --sex f' female
check 'zel-cli analyze ' monday.qd days '!notes.txt'
check 'zel-cli analyze monday.qd --' --json --csv --settings --data-dir
check 'zel-cli analyze --settings ' notes.txt monday.qd
check 'zel-cli --data-dir ' days '!monday.qd'
check 'zel-cli --data-dir days calc ' bmi planner '!days'
check 'zel-cli menu -o ' monday.qd '!notes.txt'
check 'zel-cli calc planner monday.qd d' days
check 'zel-cli tracker show ' notes.txt
check 'zel-cli foods ' list show '!calc'
check 'zel-cli restore ' backup.zip days '!monday.qd'
check 'zel-cli export -o ' backup.zip '!notes.txt'
exit $failed
