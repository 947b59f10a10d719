#!/bin/sh
# Starts a lasting Wine server with the prefix's services before the tests,
# so that each test program does not start Wine anew. Usage:
#   WINEPREFIX=/scratch/prefix start-wine.sh /usr/lib/wine/wine64
# Wine's output goes to /dev/null: its services outlive this script and
# would hold the caller's pipes open (ctest would wait for them).
set -eu
loader=${1:-/usr/lib/wine/wine64}
: "${WINEPREFIX:?set WINEPREFIX to a scratch folder (the windows presets do)}"
export WINEDEBUG="${WINEDEBUG:--all}"
mkdir -p "$WINEPREFIX"
# The server stays a minute after its last program ends; a second start
# while it runs only fails to replace it.
"$(dirname "$loader")/wineserver" -p60 </dev/null >/dev/null 2>&1 || true
"$loader" wineboot </dev/null >/dev/null 2>&1
