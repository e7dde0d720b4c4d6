#!/bin/sh
# One table of zel-cli cases.
#   run_calc_cases.sh ZEL_CLI JSON_FIELDS TABLE.tsv
# Each line of the table is the zel-cli arguments (split at blanks), a tab, and the expected
# output: exact text, or JSON that JSON_FIELDS compares field by field (json_fields.cpp says how). zel-cli runs in the table's folder, where the diet and settings files that
# the rows name live (days/, settings/). Every row runs; the failing ones are listed.
# The tables are written by tools/qa/make_calc_cases.py.
set -u
cli=$1 fields=$2 table=$3
cd "$(dirname "$table")" || exit 1
tab=$(printf '\t')
rows=0 failed=0
set -f
while IFS="$tab" read -r args expected; do
    [ -n "$args" ] || continue
    rows=$((rows + 1))
    # shellcheck disable=SC2086 # the arguments are split at blanks on purpose
    actual=$("$cli" $args 2>&1)
    status=$?
    case $expected in
    '{'* | '['*) "$fields" "$expected" "$actual" && same=1 || same=0 ;;
    *) [ "$actual" = "$expected" ] && same=1 || same=0 ;;
    esac
    if [ "$status" -ne 0 ] || [ "$same" -eq 0 ]; then
        failed=$((failed + 1))
        printf 'FAIL: zel-cli %s\n  expected: %s\n  actual:   %s (exit status %s)\n' \
            "$args" "$expected" "$actual" "$status"
    fi
done <"$(basename "$table")"
echo "$rows rows, $failed failed"
[ "$rows" -gt 0 ] && [ "$failed" -eq 0 ]
