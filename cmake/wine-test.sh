#!/bin/sh
# Runs one test program under Wine: wine-test.sh LOADER PROGRAM [ARGUMENTS].
# Now and then, on a loaded machine, Wine ends a program before any of it
# has run: no output at all and a failing status, within a few hundredths of
# a second. A test program always writes something (its test list, or at
# least the line that starts its tests), so only such a silent failure is
# tried again, at most twice; a run that wrote anything stands as it is.
out=$(mktemp) && err=$(mktemp) || exit 125
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2 3; do
    status=0
    "$@" >"$out" 2>"$err" || status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ]; then
        break
    fi
    echo "wine-test.sh: attempt $attempt ended with $status and wrote nothing" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
