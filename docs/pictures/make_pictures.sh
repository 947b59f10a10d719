#!/bin/sh
# Makes the README's pictures of a review: the SVG graph, and the terminal's
# table end, summary and graph drawn by Chromium as a terminal shows them.
#
# usage: docs/pictures/make_pictures.sh [REVIEW]   (default build/sorvelt-review)
set -eu
review=${1:-build/sorvelt-review}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$review" --svg "$here/review-graph.svg" "$here/review-example.ggf" > "$work/review.txt"
# The heading, the last moves, the summaries and the graph.
{
    printf '<!DOCTYPE html><html><head><meta charset="utf-8"><style>'
    printf 'body{margin:0;background:#1e1e1e}'
    printf 'pre{margin:0;padding:12px;color:#ddd;font:14px/1 "DejaVu Sans Mono",monospace}'
    printf '</style></head><body><pre>'
    printf '$ sorvelt-review --svg review-graph.svg review-example.ggf\n'
    head -n 1 "$work/review.txt"
    printf '  ...\n'
    sed -n '/^   3[3-9] /p; /^   4[0-4] /p' "$work/review.txt"
    printf '  ...\n'
    sed -n '/^$/,$p' "$work/review.txt" | sed 's/&/\&amp;/g; s/</\&lt;/g'
    printf '</pre></body></html>\n'
} > "$work/terminal.html"
chromium --headless --disable-gpu --no-sandbox --user-data-dir="$work/profile" \
    --hide-scrollbars --window-size=900,560 --screenshot="$here/review-terminal.png" \
    "file://$work/terminal.html" 2>/dev/null
