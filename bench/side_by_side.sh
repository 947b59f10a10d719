#!/bin/sh
# What the machine gives many threads: solves FILE on one thread alone, then
# N copies of the same solve side by side, each with its own table, and
# prints each copy's time and the ceiling that this puts on a speed-up on N
# threads: N times the time alone over the copies' mean time. The copies
# share nothing, so whatever slows them (processors shared with other
# guests, a clock that drops when every core is busy, the memory's
# bandwidth) slows a team of N threads as much. Take it on an idle machine.
#
# usage: bench/side_by_side.sh [SOLVE [FILE [N]]]
#   defaults: build/solve bench/ffo40-49.txt 15
set -eu
solve=${1:-build/solve}
file=${2:-bench/ffo40-49.txt}
n=${3:-15}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The solve times of a run's lines, in all.
seconds() {
    awk '{ for (i = 1; i <= NF; ++i) if ($(i + 1) == "s,") s += $i } END { printf "%.3f", s }' "$1"
}
"$solve" --threads 1 "$file" > "$out/alone.txt"
alone=$(seconds "$out/alone.txt")
i=0
while [ "$i" -lt "$n" ]; do
    i=$((i + 1))
    "$solve" --threads 1 "$file" > "$out/copy-$i.txt" &
done
wait
i=0
times=
while [ "$i" -lt "$n" ]; do
    i=$((i + 1))
    times="$times $(seconds "$out/copy-$i.txt")"
done
echo "$alone $times" | awk -v n="$n" '{
    for (i = 2; i <= NF; ++i) { sum += $i; if (min == "" || $i < min) min = $i; if ($i > max) max = $i }
    mean = sum / (NF - 1)
    printf "alone %.3f s; %d side by side: %.3f to %.3f s, mean %.3f s; ceiling %.2f\n",
        $1, n, min, max, mean, n * $1 / mean
}'
