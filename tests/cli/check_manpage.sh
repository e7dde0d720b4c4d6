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
# Every command that has no subcommands of its own, at any depth ("foods usda add").
check() {
    local words=$1 inner command
    # shellcheck disable=SC2086 # the command words
    inner=$(subcommands $words)
    if [ -n "$inner" ]; then
        for command in $inner; do
            check "${words:+$words }$command"
        done
        return
    fi
    section=$(printf '%s\n' "$text" | sed -n "/^   zel-cli $words\$/,/^   zel-cli /p")
    if [ -z "$section" ]; then
        echo "no section for zel-cli $words"
        failed=1
        return
    fi
    # shellcheck disable=SC2086 # the command words
    for option in $("$cli" $words --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p' | grep -v -- '--help'); do
        printf '%s\n' "$section" | grep -q -- "$option" || {
            echo "zel-cli $words: $option is not in its section"
            failed=1
        }
    done
}
check ""
exit $failed
