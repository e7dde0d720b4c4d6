#!/usr/bin/env bash
# Two builds of the program side by side, interleaved, to weigh one change in one sitting:
#
#     bench/startup/compare.sh BEFORE AFTER [--build DIR] [--rounds N] [--display :N]
#
# BEFORE and AFTER are program files (copy build/gui/zel aside before the change). Prints the
# medians of each column of zel_startup_watch and the median of the per-round ratios after / before.
# Like run.sh it runs a returning user in a fresh configuration folder, on Xvfb (session.sh).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: $0 BEFORE AFTER [--build DIR] [--rounds N] [--display :N]" >&2; exit 2; }
before=$1 after=$2
shift 2
build=$here/../../build
rounds=11
display=:28
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) echo "usage: $0 BEFORE AFTER [--build DIR] [--rounds N] [--display :N]" >&2; exit 2 ;;
    esac
done
watch=$(cd "$build" && pwd)/bench/startup/zel_startup_watch
for f in "$before" "$after" "$watch"; do
    [ -x "$f" ] || { echo "$0: $f is not built" >&2; exit 1; }
done

. "$here/session.sh"

measure() { (cd "$work/cwd" && "$watch" -- "$1") | sed 's/[a-z_]*=//g'; }
echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
measure "$before" >/dev/null
measure "$after" >/dev/null
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        b=$(measure "$before"); a=$(measure "$after")
    else
        a=$(measure "$after"); b=$(measure "$before")
    fi
    echo "$b $a"
done >"$work/results"
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
awk '{ for (i = 1; i <= 10; i++) v[i, NR] = $i }
     function median(c, ratio,    n, i, a, t, j) {
         n = 0
         for (i = 1; i <= NR; i++) a[++n] = ratio ? v[c + 5, i] / v[c, i] : v[c, i]
         for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
         return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
     }
     END {
         split("map ms,paint ms,rss KiB,libraries,cpu ms", name, ",")
         printf "%-10s %10s %10s %8s\n", "median of", "before", "after", "ratio"
         for (c = 1; c <= 5; c++)
             printf "%-10s %10.1f %10.1f %8.3f\n", name[c], median(c, 0), median(c + 5, 0), median(c, 1)
     }' "$work/results"
