#!/bin/sh
# The game on Wine's console in a tmux pane, which draws ● and ○ one column
# wide as Windows Terminal does. With WT_SESSION set, as Windows Terminal
# sets it, every row of the board takes the 18 columns of its header; without
# it the rows are written as they are, two columns short where a disc is.
# Into a pipe, the bytes are the same with WT_SESSION and without.
# Usage: padded_console.sh WINE PROGRAM
set -eu
wine=$1
program=$2
export LC_ALL=C.UTF-8
server="sorvelt-padded-$$"
screen=$(mktemp)
piped=$(mktemp)
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -f "$screen" "$piped"' EXIT

status=0
printf '3\nd3\nc5\n' | WT_SESSION=1 "$wine" "$program" >"$piped" || status=$?
if [ "$status" -ne 247 ] || ! printf '3\nd3\nc5\n' | "$wine" "$program" | cmp -s - "$piped"; then
    echo "into a pipe with WT_SESSION: status $status, or other bytes than without it"
    exit 1
fi

# Waits until the pane shows the text; fails after 60 s.
wait_for() {
    tries=0
    until tmux -L "$server" capture-pane -p -t game >"$screen" 2>/dev/null &&
        grep -q "$1" "$screen"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ]; then
            echo "the pane never showed: $1"
            cat "$screen"
            exit 1
        fi
        sleep 0.1
    done
}

for session in "" "{0b4b9f6e-windows-terminal}"; do
    tmux -L "$server" -u new-session -d -s game -x 80 -y 50 \
        "WT_SESSION='$session' '$wine' '$program'; sleep 60"
    wait_for "4 : "
    tmux -L "$server" send-keys -t game 3 Enter
    wait_for "座標を入力してください"
    tmux -L "$server" kill-server
    # The header, then the rows 1 to 8 of the board.
    widths=$(grep -A 8 '^　ＡＢＣＤＥＦＧＨ' "$screen" | while IFS= read -r row; do
        printf '%s\n' "$row" | wc -L
    done | sort -u | tr '\n' ' ')
    if [ -n "$session" ] && [ "$widths" != "18 " ]; then
        echo "with WT_SESSION the board's rows take $widths columns, not 18 each:"
        cat "$screen"
        exit 1
    fi
    if [ -z "$session" ] && [ "$widths" != "16 18 " ]; then
        echo "without WT_SESSION the rows with discs should stay 16 columns wide, not $widths:"
        cat "$screen"
        exit 1
    fi
done
echo "padded with WT_SESSION, as written without it and into a pipe"
