#!/usr/bin/env bash
# Runs a Windows test program under Wine against the Linux simulated unit: starts quivo-sim
# with the given options, maps its pseudo-terminal as a free COM port of the Wine prefix,
# runs the program with that port's name (COM7) in QUIVO_TEST_PORT and the Windows path of
# the unit's record of received bytes in QUIVO_TEST_UNIT_RECORD, then removes the port and
# ends the unit.
#
# usage: sim_on_com_port.sh [--ports FIRST-LAST] QUIVO_SIM [SIM OPTION]... -- PROGRAM [ARGUMENT]...
#
# --ports: the COM numbers to choose from, 5-99 by default (COM1 is Wine's own, and the
# quivo-cli tests take 100 and above). WINEPREFIX must name the prefix.
# Exit status: the program's; 2 for a bad command line; 77 when QUIVO_SIM is not built;
# 3 when the unit did not start or no COM number came free.
set -uo pipefail

usage() {
  echo "usage: $0 [--ports FIRST-LAST] QUIVO_SIM [SIM OPTION]... -- PROGRAM [ARGUMENT]..." >&2
  exit 2
}

first=5
last=99
if [ "${1-}" = --ports ]; then
  [[ "${2-}" =~ ^([0-9]+)-([0-9]+)$ ]] || usage
  first=${BASH_REMATCH[1]}
  last=${BASH_REMATCH[2]}
  shift 2
fi
[ $# -ge 3 ] || usage
sim=$1
shift
sim_options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  sim_options+=("$1")
  shift
done
[ "${1-}" = -- ] && [ $# -ge 2 ] || usage
shift
program=("$@")

# Without a prefix of its own, Wine would fill the user's ~/.wine.
if [ -z "${WINEPREFIX-}" ]; then
  echo "$0: WINEPREFIX is not set" >&2
  exit 2
fi
export WINEDEBUG=${WINEDEBUG--all}
if [ ! -x "$sim" ]; then
  echo "$0: no simulated unit at $sim: build quivo-sim in the Linux tree first" >&2
  exit 77
fi
mkdir -p "$WINEPREFIX/dosdevices"

link=
pty=
sim_pid=
scratch=$(mktemp -d)
finish() {
  # Only the link this run made: the number may have been taken again since.
  [ -n "$link" ] && [ "$(readlink "$link")" = "$pty" ] && rm -f "$link"
  if [ -n "$sim_pid" ]; then
    exec 9>&-
    for _ in $(seq 50); do
      kill -0 "$sim_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$sim_pid" 2>/dev/null
  fi
  rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 143' TERM INT

# The unit ends when its standard input (fd 9 here) closes, so it cannot outlive this script
# even when the script is killed; the programs started below do not inherit fd 9.
mkfifo "$scratch/unit-input"
"$sim" --stdin-lifetime --record "$scratch/received" "${sim_options[@]}" <"$scratch/unit-input" >"$scratch/unit-output" &
sim_pid=$!
exec 9>"$scratch/unit-input"
for _ in $(seq 100); do
  IFS= read -r pty <"$scratch/unit-output" && [ -n "$pty" ] && break
  kill -0 "$sim_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$pty" ] || [ ! -e "$pty" ]; then
  echo "$0: the simulated unit did not start" >&2
  exit 3
fi

# Creating the link is the claim on the number: symlink(2) fails when the name exists, so
# runs side by side never share a port. All numbers taken: wait for one to come free.
for _ in $(seq 150); do
  for ((number = first; number <= last; number++)); do
    if ln -s "$pty" "$WINEPREFIX/dosdevices/com$number" 2>/dev/null 9>&-; then
      link=$WINEPREFIX/dosdevices/com$number
      break 2
    fi
  done
  sleep 0.2 9>&-
done
if [ -z "$link" ]; then
  echo "$0: no COM number in $first-$last came free" >&2
  exit 3
fi

# The program's output goes through a file: Wine's services, started by the first program of
# a prefix, would otherwise keep the caller's pipe (ctest's) open after the program ends.
# Wine's drive Z: is the Linux root.
record=Z:${scratch//\//\\}\\received
QUIVO_TEST_PORT=COM$number QUIVO_TEST_UNIT_RECORD=$record wine "${program[@]}" </dev/null >"$scratch/output" 2>&1 9>&-
status=$?
cat "$scratch/output"
exit $status
