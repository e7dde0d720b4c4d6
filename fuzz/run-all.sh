#!/usr/bin/env bash
# Runs every fuzz target (or the named ones) for a chosen time from a copy of its seed corpus and
# prints, per target, the inputs executed, the speed, the coverage reached and the corpus grown.
#   fuzz/run-all.sh [-t SECONDS] [-j PARALLEL] [-b BUILD_DIR] [TARGET...]
# The build folder is configured as .ci/run does (clang, -DZEL_BUILD_FUZZ=ON). A crashing input is
# kept in the target's log folder, whose path is printed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60 parallel=1 build=build-fuzz
while getopts "t:j:b:" opt; do
    case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

if [ ! -d "$build" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_BUILD_FUZZ=ON \
        -DZEL_BUILD_GUI=OFF -DZEL_BUILD_BENCH=OFF -DZEL_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" >/dev/null

targets=()
for exe in "$build"/fuzz/zel_fuzz_*; do
    [ -x "$exe" ] || continue
    name=$(basename "$exe"); name=${name#zel_fuzz_}
    if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then targets+=("$name"); fi
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz target found in $build/fuzz" >&2; exit 1; }

logs=$(mktemp -d /tmp/zel-fuzz-XXXXXX)
run() {
    local name=$1 work=$logs/$1
    mkdir -p "$work/corpus"
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/corpus/"
    (cd "$work" && "$OLDPWD/$build/fuzz/zel_fuzz_$name" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 corpus >log 2>&1) && echo ok >"$work/status" ||
        echo FAILED >"$work/status"
}
running=0
for name in "${targets[@]}"; do
    run "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

printf '%-10s %8s %14s %10s %8s %8s %8s\n' target result executions exec/s cov ft corpus
failed=0
for name in "${targets[@]}"; do
    work=$logs/$name
    status=$(cat "$work/status")
    [ "$status" = ok ] || failed=1
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log" | tail -n 1)
    cov=$(grep -o 'cov: [0-9]*' "$work/log" | tail -n 1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$work/log" | tail -n 1 | cut -d' ' -f2)
    files=$(find "$work/corpus" -type f | wc -l)
    printf '%-10s %8s %14s %10s %8s %8s %8s\n' "$name" "$status" "${execs:-?}" "${speed:-?}" "${cov:-?}" \
        "${ft:-?}" "$files"
done
echo "logs and grown corpora: $logs"
exit "$failed"
