#!/bin/bash
# One golden test of zel-cli.
#   run_golden.sh ZEL_CLI CASE_FILE FIXTURES_ROOT
# A case file holds "args:" (the words after zel-cli, split at blanks), optionally "status:"
# (default 0) and "dir:" (the folder under FIXTURES_ROOT to run in, default cli), lines starting
# with "#" as comments, then a line "--- output" followed by the expected output (standard output
# and standard error together). zel-cli runs in a scratch copy of the folder; the test fails when
# the status or the output differs or when a file in the folder was created, changed or removed.
# With ZEL_GOLDEN_UPDATE=1 the case's status and output are rewritten from the actual run.
set -u
cli=$(realpath "$1") casefile=$2 fixtures=$3

args='' status=0 dir=cli
while IFS= read -r line; do
    case $line in
    '--- output') break ;;
    args:*) args=${line#args:} ;;
    status:*) status=${line#status:} && status=${status// /} ;;
    dir:*) dir=${line#dir:} && dir=${dir// /} ;;
    esac
done <"$casefile"
read -r -a argv <<<"$args"

scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/work"
# The user's own settings never reach a case: the default settings file is an empty scratch one.
export XDG_CONFIG_HOME="$scratch/config"
cp -a "$fixtures/$dir/." "$scratch/work/"
snapshot() { (cd "$scratch/work" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
snapshot >"$scratch/before"

(cd "$scratch/work" && timeout 30 "$cli" "${argv[@]}") >"$scratch/actual" 2>&1
actual_status=$?

if [ "${ZEL_GOLDEN_UPDATE:-0}" = 1 ]; then
    {
        sed -n '/^--- output$/q;/^status:/d;p' "$casefile"
        echo "status: $actual_status"
        echo '--- output'
        cat "$scratch/actual"
    } >"$scratch/case" && cp "$scratch/case" "$casefile"
    echo "updated $casefile"
    exit 0
fi

failed=0
sed '1,/^--- output$/d' "$casefile" >"$scratch/expected"
if [ "$actual_status" != "$status" ]; then
    echo "exit status $actual_status, expected $status"
    failed=1
fi
if ! diff -u "$scratch/expected" "$scratch/actual"; then
    failed=1
fi
snapshot >"$scratch/after"
if ! diff -u "$scratch/before" "$scratch/after"; then
    echo "zel-cli created, changed or removed files in its working folder"
    failed=1
fi
exit $failed
