#!/bin/sh
# Starts a lasting Wine server with the prefix's services before the tests,
# so that each test program does not start Wine anew. Usage:
#   WINEPREFIX=/scratch/prefix start-wine.sh /usr/lib/wine/wine64
# Wine's output goes to /dev/null: its services outlive this script and
# would hold the caller's pipes open (ctest would wait for them).
set -eu
loader=${1:-/usr/lib/wine/wine64}
server="$(dirname "$loader")/wineserver"
: "${WINEPREFIX:?set WINEPREFIX to a scratch folder (the windows presets do)}"
export WINEDEBUG="${WINEDEBUG:--all}"
mkdir -p "$WINEPREFIX"
# A server left by an earlier run may be counting down its last seconds; a
# new start does not replace it, and once it exits any program starts one of
# its own that Debian's wrapper gives no persistence (-p0). That server exits
# whenever no test program runs and one starting then can die at once,
# silently. So end the old one (the prefix is this build's alone) and start
# the one that stays a minute after its last program.
"$server" -k </dev/null >/dev/null 2>&1 || true
"$server" -w </dev/null >/dev/null 2>&1
"$server" -p60 </dev/null >/dev/null 2>&1
"$loader" wineboot </dev/null >/dev/null 2>&1
