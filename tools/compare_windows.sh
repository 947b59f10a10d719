#!/usr/bin/env bash
# Feeds the Linux program and the Windows one (under Wine) the same random
# input scripts and fails on the first script after which their output bytes
# or their exit statuses (modulo 256) differ. Usage, after the default and
# the windows builds:
#   tools/compare_windows.sh [COUNT [FIRST_SEED]]
# Computer players draw from different generators on the two systems, so a
# script seats two people, or ends before a computer player moves.
set -euo pipefail
cd "$(dirname "$0")/.."

count=${1:-200}
first=${2:-1}
linux=build/sorvelt
windows=build-windows/sorvelt.exe
wine=${WINE:-/usr/lib/wine/wine64}
export WINEPREFIX=${WINEPREFIX:-$PWD/build-windows/wine}
export WINEDEBUG=-all
for p in "$linux" "$windows"; do
    [ -x "$p" ] || { echo "build $p first" >&2; exit 2; }
done
sh cmake/start-wine.sh "$wine"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One script from a seed: menu answers (refused ones first), then either
# random lines (squares, commands, junk bytes, long lines) or every square
# in a shuffled order again and again, which plays a game to its end.
script() {
    awk -v seed="$1" 'BEGIN {
        srand(seed)
        letters = "abcdefghABCDEFGHiz3"
        junk[0] = ""; junk[1] = "0"; junk[2] = "5"; junk[3] = "x"; junk[4] = " 3"
        junk[5] = "\032"; junk[6] = "\r"; junk[7] = "\201\100"; junk[8] = "\377\376"
        junk[9] = "uuuuuuuuuuuuuuuuuuuu"; junk[10] = "d3d3d3d3d3d3d3d3d3"; junk[11] = "-1"
        for (i = int(rand() * 4); i > 0; --i) printf "%s\n", junk[int(rand() * 12)]
        menu = rand()
        if (menu < 0.85) {
            printf "%s\n", rand() < 0.5 ? "3" : "3x"
        } else {
            # A computer seat: only its catalogue question, then the end.
            printf "%d\n", 1 + int(rand() * 4) % 2 * 3
            for (i = 1 + int(rand() * 4); i > 0; --i) printf "%s\n", junk[int(rand() * 12)]
            exit
        }
        if (rand() < 0.4) {
            for (cycle = 0; cycle < 70; ++cycle) {
                for (i = 0; i < 64; ++i) sq[i] = i
                for (i = 63; i > 0; --i) { j = int(rand() * (i + 1)); t = sq[i]; sq[i] = sq[j]; sq[j] = t }
                for (i = 0; i < 64; ++i) {
                    printf "%c%d\n", 97 + sq[i] % 8, 1 + int(sq[i] / 8)
                    if (rand() < 0.02) printf "%s\n", rand() < 0.5 ? "u" : "r"
                }
            }
        } else {
            for (n = 20 + int(rand() * 400); n > 0; --n) {
                r = rand()
                if (r < 0.65) printf "%s%d\n", substr(letters, 1 + int(rand() * 19), 1), int(rand() * 10)
                else if (r < 0.75) printf "%s\n", rand() < 0.5 ? "u" : "R"
                else printf "%s\n", junk[int(rand() * 12)]
            }
        }
    }' | if [ $(($1 % 3)) -eq 0 ]; then head -c -1; else cat; fi  # no last line feed
}

compare() {
    local seed=$1
    local in="$work/$seed.in"
    script "$seed" >"$in"
    local ls=0 ws=0
    "$linux" <"$in" >"$work/$seed.linux" || ls=$?
    "$wine" "$windows" <"$in" >"$work/$seed.windows" || ws=$?
    if [ "$ls" != "$ws" ] || ! cmp -s "$work/$seed.linux" "$work/$seed.windows"; then
        cp "$in" "build-windows/compare-$seed.in"
        echo "seed $seed differs: status $ls on Linux, $ws on Windows; input in build-windows/compare-$seed.in"
        return 1
    fi
    echo "$ls"
}

statuses=()
for ((seed = first; seed < first + count; ++seed)); do
    status=$(compare "$seed") || { echo "$status"; exit 1; }
    statuses+=("$status")
done
echo "$count scripts, the same bytes and status; statuses:"
printf '%s\n' "${statuses[@]}" | sort -n | uniq -c
