#!/bin/sh
# The exact solver's speed-up curve: solves FILE on each number of threads and
# prints, per count, the time and nodes in all, nodes a second, the speed-up
# over the first count and the threads' mean idle share; the solve tool's own
# lines, per position, go to OUT/threads-N.txt. Take it on an idle machine.
# On a virtual machine the host may run other guests on the same processors:
# the last column is the share of processor time it took meanwhile (Linux
# only), and a run where it is more than a few percent is slower than the
# program made it. With REPEAT=N in the environment, each count is solved N
# times and the fastest run is kept, the one that others disturbed least.
#
# usage: [REPEAT=N] bench/solver_curve.sh [SOLVE [FILE [OUT [THREADS...]]]]
#   defaults: build/solve bench/ffo40-49.txt solver-curve 1 2 4 8 15
set -eu
repeat=${REPEAT:-1}
solve=${1:-build/solve}
file=${2:-bench/ffo40-49.txt}
out=${3:-solver-curve}
[ $# -gt 3 ] && shift 3 || set -- 1 2 4 8 15
mkdir -p "$out"
# The processor time taken by the host, and all of it, in ticks so far.
stolen() {
    [ -r /proc/stat ] && awk '$1 == "cpu" { print $9, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }' /proc/stat ||
        echo 0 0
}
printf '%-8s %10s %14s %10s %9s %7s %7s\n' threads seconds nodes 'M nodes/s' speed-up idle steal
base=
status=0
# The solve times of a run's lines, in all.
seconds() {
    awk '{ for (i = 1; i <= NF; ++i) if ($(i + 1) == "s,") s += $i } END { printf "%.3f", s }' "$1"
}
for n in "$@"; do
    best=
    r=0
    while [ "$r" -lt "$repeat" ]; do
        r=$((r + 1))
        before=$(stolen)
        "$solve" --idle --threads "$n" "$file" > "$out/run.txt" || status=1
        taken=$(echo "$before" "$(stolen)" | awk '{ printf "%.0f%%", ($4 > $2 ? 100 * ($3 - $1) / ($4 - $2) : 0) }')
        t=$(seconds "$out/run.txt")
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$t
            steal=$taken
            mv "$out/run.txt" "$out/threads-$n.txt"
        fi
    done
    rm -f "$out/run.txt"
    line=$(awk -v base="$base" '
        { for (i = 1; i <= NF; ++i) {
              if ($(i + 1) == "nodes,") nodes += $i
              if ($(i + 1) == "s,") seconds += $i
          }
          # the idle shares follow "; idle"
          at = index($0, "; idle ")
          if (at > 0) {
              k = split(substr($0, at + 7), shares, " ")
              for (j = 1; j <= k; ++j) { idle += shares[j] + 0; ++count }
          }
        }
        END {
            rate = seconds > 0 ? nodes / seconds / 1e6 : 0
            speedup = base == "" ? "1.00" : sprintf("%.2f", base / seconds)
            share = count > 0 ? idle / count : 0
            printf "%.3f %.0f %.1f %s %.0f%%\n", seconds, nodes, rate, speedup, share
        }' "$out/threads-$n.txt")
    # A comment "# NUMBER, EMPTIES empties, SCORE, MOVES" above a line gives
    # its exact score: any other is reported.
    awk 'NR == FNR { if ($1 == "#" && $4 == "empties,") { s = $5; sub(",", "", s); want[FNR + 1] = s + 0 }; next }
         { n = $2; sub(":", "", n); s = $0; sub(/.*score /, "", s); sub(/,.*/, "", s)
           if ((n in want) && s + 0 != want[n]) { print "WRONG SCORE: " $0; bad = 1 } }
         END { exit bad }' "$file" "$out/threads-$n.txt" >&2 || status=1
    set -- $line
    [ -z "$base" ] && base=$1
    printf '%-8s %10s %14s %10s %9s %7s %7s\n' "$n" "$1" "$2" "$3" "$4" "$5" "$steal"
done
exit $status
