#!/bin/sh
# The time of a whole review with the defaults (exact from 24 empty squares,
# half a second a selective position, every core), beside its nodes: the
# selective positions, the exact ones and all, and the host's share of the
# processors meanwhile (Linux only; more than a few percent and the run was
# slowed from outside). Take it on an idle machine.
#
# usage: bench/review_time.sh [REVIEW [RECORD [ARGS...]]]
#   defaults: build/sorvelt-review tests/review/games/grhino_against_lv6.txt
set -eu
review=${1:-build/sorvelt-review}
record=${2:-tests/review/games/grhino_against_lv6.txt}
[ $# -gt 2 ] && shift 2 || set --
stolen() {
    [ -r /proc/stat ] && awk '$1 == "cpu" { print $9, $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9 }' /proc/stat ||
        echo 0 0
}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
before=$(stolen)
start=$(date +%s.%N)
"$review" --json "$@" "$record" > "$out"
end=$(date +%s.%N)
taken=$(echo "$before" "$(stolen)" | awk '{ printf "%.0f%%", ($4 > $2 ? 100 * ($3 - $1) / ($4 - $2) : 0) }')
awk -v start="$start" -v end="$end" -v taken="$taken" '
    /"ply"/ {
        match($0, /"nodes":[0-9]+/); nodes = substr($0, RSTART + 8, RLENGTH - 8)
        if ($0 ~ /"played":"pass"/) next
        if ($0 ~ /"exact":true/) { exact += nodes; solved++ } else { selective += nodes; searched++ }
    }
    END {
        printf "%d selective positions, %.0f nodes\n", searched, selective
        printf "%d exact positions, %.0f nodes\n", solved, exact
        printf "%.1f s in all, %.0f nodes, host %s\n", end - start, selective + exact, taken
    }' "$out"
