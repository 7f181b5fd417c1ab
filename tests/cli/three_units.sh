#!/usr/bin/env bash
# An installer's loop: three units set from one file, the one that refuses is reported and
# the others are written. Arguments: the quivo-cli and quivo-sim programs.
set -euo pipefail
cli=$1
sim=$2
work=$(mktemp -d)
trap 'exec 3>&- 4>&- 5>&-; rm -rf "$work"' EXIT
cd "$work"

# Each simulator lives as long as the pipe to its standard input stays open.
start_unit() {  # $1: file the unit's path goes to; the rest: its options
    local out=$1; shift
    mkfifo "$out.in"
    "$sim" --stdin-lifetime "$@" <"$out.in" >"$out" &
}
start_unit unit1 ; exec 3>unit1.in
start_unit unit2 --fault ETX=alarm ; exec 4>unit2.in
start_unit unit3 ; exec 5>unit3.in
for unit in unit1 unit2 unit3; do
    for _ in $(seq 50); do [ -s "$unit" ] && break; sleep 0.1; done
done

printf 'ASI,50\r\nBSI,25\r\nCSI,14\r\nDSI,25\r\nESI,10\r\nAJT,10\r\nBJT,10\r\nCJT,10\r\nART,7680\r\nBRT,7680\r\nCRT,7680\r\nBZT,7680\r\nAPR,1\r\nBPR,0\r\nCPR,0\r\nDPR,1\r\nBZC,1\r\n' >building.csv

failed=()
for unit in unit1 unit2 unit3; do
    port=$(head -n1 "$unit")
    if ! "$cli" write building.csv -p "$port" --no-backup --quiet 2>"$unit.err"; then
        failed+=("$unit")
    fi
done

[ "${failed[*]}" = "unit2" ] || { echo "expected only unit2 to fail, got: ${failed[*]:-none}"; cat ./*.err; exit 1; }
grep -q "装置が警報動作中です" unit2.err || { echo "unit2's message:"; cat unit2.err; exit 1; }
for unit in unit1 unit3; do
    [ ! -s "$unit.err" ] || { echo "$unit said:"; cat "$unit.err"; exit 1; }
done
echo "3 units: 2 written, unit2 refused as expected"
