#!/usr/bin/env bash
# Start-up of the desktop program against a bare Qt main window built with the same flags: both
# run in turn on one Xvfb display (the order swaps every round), and each round's ratios are taken
# before the medians, so a machine whose speed drifts between rounds still compares fairly.
#
#     bench/startup/run.sh [--build DIR] [--rounds N] [--display :N] [--program PATH]
#
# Prints each round, then the medians of map time, first-paint time, processor time up to the
# first paint and resident memory, and of the per-round ratios program / bare. The program runs as
# a returning user (its questions are answered in a fresh configuration folder) on a new day,
# without a window manager.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build
rounds=9
display=:28
program=
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--rounds N] [--display :N] [--program PATH]" >&2; exit 2 ;;
    esac
done
build=$(cd "$build" && pwd)
program=${program:-$build/gui/zel}
watch=$build/bench/startup/zel_startup_watch
bare=$build/bench/startup/zel_bare_window
for f in "$program" "$watch" "$bare"; do
    [ -x "$f" ] || { echo "$0: $f is not built" >&2; exit 1; }
done

. "$here/session.sh"

measure() { # NAME COMMAND...: one line "NAME map paint rss libs cpu"
    local name=$1 out
    shift
    out=$(cd "$work/cwd" && "$watch" -- "$@")
    set -- $(sed 's/[a-z_]*=//g' <<<"$out")
    echo "$name $1 $2 $3 $4 $5"
}

echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
measure bare "$bare" >/dev/null # warm the page cache and the font cache
measure program "$program" >/dev/null
results=$work/results
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        b=$(measure bare "$bare"); p=$(measure program "$program")
    else
        p=$(measure program "$program"); b=$(measure bare "$bare")
    fi
    echo "$round $b $p" | tee -a "$results"
done | awk 'BEGIN { print "round  bare: map paint rss_kib libs cpu  program: map paint rss_kib libs cpu" }
            { printf "%5d  %6.1f %6.1f %7d %3d %6.1f   %6.1f %6.1f %7d %3d %6.1f\n",
                     $1, $3, $4, $5, $6, $7, $9, $10, $11, $12, $13 }'
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$results" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$results" | median; }
printf '%-12s %10s %10s %8s\n' "median of" bare program ratio
printf '%-12s %10.1f %10.1f %8.2f\n' "map ms" "$(column 3)" "$(column 9)" "$(ratio 9 3)"
printf '%-12s %10.1f %10.1f %8.2f\n' "paint ms" "$(column 4)" "$(column 10)" "$(ratio 10 4)"
printf '%-12s %10.1f %10.1f %8.2f\n' "cpu ms" "$(column 7)" "$(column 13)" "$(ratio 13 7)"
printf '%-12s %10.1f %10.1f %8.2f\n' "rss MiB" "$(column 5 | awk '{ print $1 / 1024 }')" \
    "$(column 11 | awk '{ print $1 / 1024 }')" "$(ratio 11 5)"
printf '%-12s %10d %10d\n' "libraries" "$(column 6)" "$(column 12)"
