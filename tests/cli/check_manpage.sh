#!/bin/bash
# zel-cli(1) formats without a warning and has a section for every command naming each of its
# options.
#   check_manpage.sh ZEL_CLI zel-cli.1
set -u
cli=$1 page=$2
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
failed=0
if [ -n "$warnings" ]; then
    echo "man reports: $warnings"
    failed=1
fi
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
# The commands: the words under "Subcommands:" of the overview and of each group.
subcommands() { "$cli" "$@" --help | sed -n '/^Subcommands:$/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'; }
for word in $(subcommands); do
    inner=$(subcommands "$word")
    for command in ${inner:-"$word"}; do
        [ -n "$inner" ] && words="$word $command" || words=$word
        section=$(printf '%s\n' "$text" | sed -n "/^   zel-cli $words\$/,/^   zel-cli /p")
        if [ -z "$section" ]; then
            echo "no section for zel-cli $words"
            failed=1
            continue
        fi
        # shellcheck disable=SC2086 # the command words
        for option in $("$cli" $words --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | grep -v -- '--help'); do
            printf '%s\n' "$section" | grep -q -- "$option" || {
                echo "zel-cli $words: $option is not in its section"
                failed=1
            }
        done
    done
done
exit $failed
