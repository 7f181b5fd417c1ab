#!/usr/bin/env bash
# Checks the tables of the MSI installer given as argument, without installing it: a per-user
# package that asks for no administrator rights, its product and upgrade codes and version, the
# Start menu entry and its start folder, the working files removed on uninstall, and the files
# it carries, which are extracted and compared with what was built.
set -euo pipefail
msi=$1
repo=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() {
  echo "msi_tables: $*" >&2
  failures=$((failures + 1))
}

msi=$(realpath "$msi")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The rows of a table, tab-separated, without the three header lines. Run in a scratch folder:
# the export of a table with streams (Icon) writes them as files beside it.
rows() { (cd "$scratch" && msiinfo export "$msi" "$1") | tail -n +4 | tr -d '\r'; }
# The value of a property ("" when the table lacks it).
property() { rows Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }
# Whether the table holds the row, given as its fields joined by tabs.
has_row() { rows "$1" | grep -Fxq "$2"; }

[ "$(property ProductName)" = "Tremolux 設定" ] || fail "product name: $(property ProductName)"
[[ $(property ProductVersion) =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "product version not numeric: $(property ProductVersion)"
# Fixed for good: a package with another upgrade code would install beside the old one.
[ "$(property UpgradeCode)" = "{6F1C2B0E-7D3A-4E58-9B41-2C5A8E0D3F17}" ] || fail "upgrade code: $(property UpgradeCode)"
[ -z "$(property ALLUSERS)" ] || fail "ALLUSERS is set: the package would install for all users"
# Word count bit 8: no elevation needed (no UAC prompt for a per-user install).
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
((word_count & 8)) || fail "the summary's word count $word_count asks for elevated rights"
# The database's code page: the Japanese names read the same under any system locale.
msiinfo export "$msi" _ForceCodepage | grep -q $'^932\t_ForceCodepage' || fail "the database code page is not 932"
has_row Upgrade $'{6F1C2B0E-7D3A-4E58-9B41-2C5A8E0D3F17}\t\t'"$(property ProductVersion)"$'\t\t1\t\tWIX_UPGRADE_DETECTED' ||
  fail "no upgrade row removing older versions"

# Programs under %LOCALAPPDATA%\Programs\Quivo, the start folder the user's Documents\Quivo.
for row in $'UserProgramsFolder\tLocalAppDataFolder\tPrograms' $'INSTALLDIR\tUserProgramsFolder\tQuivo' \
  $'QuivoDataFolder\tLocalAppDataFolder\tQuivo' $'WORKDIR\tPersonalFolder\tQuivo'; do
  has_row Directory "$row" || fail "no directory row: $row"
done
# Directory_, Target, Icon_ and WkDir of the shortcut.
shortcut_field() { rows Shortcut | awk -F'\t' -v column="$1" '$3 == "Tremolux 設定" { print $column }'; }
[ -n "$(shortcut_field 3)" ] || fail "no shortcut named Tremolux 設定"
directory=$(shortcut_field 2) target=$(shortcut_field 5) icon=$(shortcut_field 9) start_folder=$(shortcut_field 12)
[ "$directory" = ProgramMenuFolder ] || fail "shortcut in $directory, not in the Start menu's Programs"
[ "$target" = "[INSTALLDIR]quivo.exe" ] || fail "shortcut target: $target"
[ "$start_folder" = WORKDIR ] || fail "shortcut start folder: $start_folder"
[ -n "$icon" ] && rows Icon | cut -f1 | grep -Fxq "$icon" || fail "shortcut icon '$icon' not in the Icon table"

# The dialog's working files go with the uninstall; the folders only when empty.
for name in '~download.txt' '~upload.txt' kv2093.log; do
  rows RemoveFile | awk -F'\t' -v name="$name" '$3 == name && $4 == "WORKDIR" && $5 == 2 { found = 1 } END { exit !found }' ||
    fail "$name is not removed from the start folder on uninstall"
done
for folder in WORKDIR QuivoDataFolder INSTALLDIR UserProgramsFolder; do
  rows RemoveFile | awk -F'\t' -v folder="$folder" '$3 == "" && $4 == folder && $5 == 2 { found = 1 } END { exit !found }' ||
    fail "the folder $folder is not removed on uninstall"
done

files=$(rows File | cut -f3 | sort | tr '\n' ' ')
[ "$files" = "quivo-cli.exe quivo.exe はじめに.txt " ] || fail "the installed files are $files"
extracted=$scratch/extracted
msiextract -C "$extracted" "$msi" >/dev/null
cmp -s "$extracted/Programs/Quivo/はじめに.txt" "$repo/packaging/windows/はじめに.txt" || fail "the guide differs from packaging/windows/はじめに.txt"
for program in quivo.exe quivo-cli.exe; do
  x86_64-w64-mingw32-objdump -f "$extracted/Programs/Quivo/$program" | grep -q "file format pei-x86-64" ||
    fail "$program is no x86-64 program"
done

[ "$failures" -eq 0 ] || exit 1
echo "The installer's tables hold the per-user install, the Start menu entry and the files."
