#!/usr/bin/env bash
# Runs a Windows test program under Wine on an X desktop: a private Xvfb, a Wine prefix of
# its own with the X11 graphics driver (the other dialog tests have the null driver, under
# which Wine stacks windows as Windows does), and Wine's virtual desktop window, where Wine
# raises the window it activates. Output goes through files (see run_test.sh); the prefix's
# server is stopped at the end.
#
# usage: on_x_desktop.sh PREFIX PROGRAM [ARGUMENT]...
# Exit status: the program's; 77 when Xvfb is missing; 3 when the X server did not start.
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PREFIX PROGRAM [ARGUMENT]..." >&2; exit 2; }
prefix=$1
shift
repo=$(cd "$(dirname "$0")/../.." && pwd)
command -v Xvfb >/dev/null || { echo "$0: Xvfb is missing" >&2; exit 77; }

scratch=$(mktemp -d)
xvfb_pid=
finish() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM INT

# The X server names a free display itself.
Xvfb -displayfd 3 -screen 0 1100x880x24 -nolisten tcp 3>"$scratch/display" </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "$0: the X server did not start" >&2; exit 3; }
export DISPLAY=:$(head -n1 "$scratch/display") WINEPREFIX=$prefix WINEDEBUG=-all

# Every program of the prefix on one virtual desktop, from the next start of the prefix's
# server on (the desktop of a running server stays as it was made).
{
  "$repo/scripts/wine-prefix" "$prefix" &&
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f &&
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1000x800 /f &&
    wineserver -w
} </dev/null >"$scratch/prefix" 2>&1 || { cat "$scratch/prefix" >&2; exit 3; }
wine "$@" </dev/null >"$scratch/output" 2>&1
status=$?
cat "$scratch/output"
exit $status
