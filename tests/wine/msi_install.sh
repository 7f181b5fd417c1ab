#!/usr/bin/env bash
# Installs the MSI installer given as first argument in a new Wine prefix (the folder given as
# second argument, made afresh and removed after) as the user would, without rights of its own,
# and checks what the user gets and what an uninstall leaves:
# 1. an earlier version of the package (the same one with a lower version and another product
#    code) is installed first;
# 2. the package replaces it (one uninstall entry) and installs the programs and the guide under
#    %LOCALAPPDATA%\Programs\Quivo, the Start menu entry "Tremolux 設定" with its target, start
#    folder and icon, the uninstall entry with the version; the installed quivo-cli.exe reads the
#    demo unit in the start folder and leaves its working files there;
# 3. uninstall: nothing of the installer's is left, the working files neither; the work record
#    the programs keep in %LOCALAPPDATA%\Quivo stays;
# 4. settings files the user saved in the start folder survive an uninstall, with their folder.
# Wine keeps the uninstall entry of a per-user install under HKLM\...\Uninstall (Windows lists it
# from the Installer's per-user data), so that is where it is looked for.
set -euo pipefail
msi=$(realpath "$1")
prefix=$(realpath -m "$2")
export WINEPREFIX=$prefix WINEDEBUG=-all

property() {
  msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' -v name="$1" '$1 == name { print $2 }'
}
version=$(property ProductVersion)
product_code=$(property ProductCode)
full_version=$(property ARPCOMMENTS)

rm -rf "$prefix"
mkdir -p "$prefix"
# Wine links the user's Documents to the home folder's: a home of the prefix's own keeps the
# start folder the package makes there out of the real one.
export HOME=$prefix/home
mkdir -p "$HOME"
stop_wine() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
}
trap stop_wine EXIT
# The server kept alive for the whole test; each Wine start after it is quick.
wineserver -p >/dev/null 2>&1
wineboot -i >/dev/null 2>&1

failures=0
fail() {
  echo "msi_install: $*" >&2
  failures=$((failures + 1))
}
msiexec() { wine msiexec "$@" /qn >/dev/null 2>&1 || fail "msiexec $* failed with $?"; }
windows_variable() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null; }

local_app_data=$(windows_variable LOCALAPPDATA)
install_dir="$local_app_data\\Programs\\Quivo"
# The start folder: the user's Documents\Quivo.
work_dir="$(windows_variable USERPROFILE)\\Documents\\Quivo"
shortcut="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/Tremolux 設定.lnk"

# The uninstall entry of a product code as "name=value" lines (reg export writes UTF-16; the
# names are Japanese).
uninstall_entry() {
  local file
  file=$(mktemp "$prefix/entry-XXXX.reg")
  if wine reg export "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" "$(winepath -w "$file")" /y >/dev/null 2>&1; then
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1=\2/p'
  fi
  rm -f "$file"
}

# Target, start folder and icon of a shell link, one a line (the Shell Link format: the local
# path in the link information, then the counted UTF-16 strings the flags announce).
shortcut_fields() {
  python3 - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 20)[0]
pos = 76
if flags & 0x1:
    pos += 2 + struct.unpack_from("<H", data, pos)[0]
target = ""
if flags & 0x2:
    size, _, _, _, base = struct.unpack_from("<IIIII", data, pos)
    target = data[pos + base:data.index(b"\0", pos + base)].decode("latin-1")
    pos += size
strings = {}
for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "start"), (0x20, "arguments"), (0x40, "icon")):
    if flags & bit:
        count = struct.unpack_from("<H", data, pos)[0]
        strings[name] = data[pos + 2:pos + 2 + 2 * count].decode("utf-16-le").rstrip("\0")
        pos += 2 + 2 * count
print(target)
print(strings.get("start", ""))
print(strings.get("icon", ""))
EOF
}

# 1. An earlier version of the same package: another product code, the version's build one lower.
earlier=$prefix/earlier.msi
earlier_version="${version%.*}.$((${version##*.} - 1))"
earlier_code="{$(tr a-z A-Z </proc/sys/kernel/random/uuid)}"
cp "$msi" "$earlier"
msibuild "$earlier" \
  -q "UPDATE \`Property\` SET \`Value\` = '$earlier_version' WHERE \`Property\` = 'ProductVersion'" \
  -q "UPDATE \`Property\` SET \`Value\` = '$earlier_code' WHERE \`Property\` = 'ProductCode'"
msiexec /i "$earlier"
grep -Fxq "DisplayVersion=$earlier_version" <<<"$(uninstall_entry "$earlier_code")" ||
  fail "no uninstall entry of the earlier version $earlier_version"

# 2. The package over the earlier one, then what it installed.
msiexec /i "$msi"
[ -z "$(uninstall_entry "$earlier_code")" ] || fail "the upgrade left the uninstall entry of $earlier_version"
for name in quivo.exe quivo-cli.exe はじめに.txt; do
  [ -f "$(unix_path "$install_dir")/$name" ] || fail "$name not installed in $install_dir"
done
if [ -f "$shortcut" ]; then
  mapfile -t link < <(shortcut_fields "$shortcut")
  [ "${link[0]}" = "$install_dir\\quivo.exe" ] || fail "the Start menu entry starts ${link[0]}"
  [ "${link[1]%\\}" = "$work_dir" ] || fail "the Start menu entry starts in ${link[1]}"
  [ -f "$(unix_path "${link[2]}")" ] || fail "the Start menu entry's icon ${link[2]} is missing"
else
  fail "no Start menu entry $shortcut"
fi
entry=$(uninstall_entry "$product_code")
grep -Fxq "DisplayName=Tremolux 設定" <<<"$entry" || fail "uninstall entry's name: $(grep DisplayName <<<"$entry")"
grep -Fxq "DisplayVersion=$version" <<<"$entry" || fail "uninstall entry's version: $(grep DisplayVersion <<<"$entry")"
grep -Fxq "Comments=$full_version" <<<"$entry" || fail "uninstall entry's comment: $(grep Comments <<<"$entry")"

work=$(unix_path "$work_dir")
if [ -d "$work" ]; then
  (cd "$work" && wine "$install_dir\\quivo-cli.exe" --demo read >/dev/null 2>&1) || fail "the installed quivo-cli.exe failed a demo read"
  for name in '~download.txt' kv2093.log; do
    [ -f "$work/$name" ] || fail "the demo read left no $name in the start folder"
  done
  (cd "$work" && wine "$install_dir\\quivo.exe" --version >/dev/null 2>&1) || fail "the installed quivo.exe does not start"
else
  fail "no start folder $work_dir"
fi

# 3. Uninstall: nothing left.
msiexec /x "$msi"
[ -z "$(uninstall_entry "$product_code")" ] || fail "the uninstall entry is left"
[ ! -e "$shortcut" ] || fail "the Start menu entry is left"
# The icon the installer stored for the entry, in a folder of the product's own.
[ -z "${link[2]:-}" ] || [ ! -e "$(unix_path "${link[2]%\\*}")" ] || fail "the folder of the entry's icon ${link[2]} is left"
for folder in "$install_dir" "$local_app_data\\Programs" "$work_dir"; do
  [ ! -e "$(unix_path "$folder")" ] || fail "$folder is left: $(ls -A "$(unix_path "$folder")" | tr '\n' ' ')"
done
# The work record of the operations the programs made is the user's, not the installer's.
data=$(unix_path "$local_app_data\\Quivo")
ls -A "$data" | grep -Eqvx 'work-record-[0-9]{4}-[0-9]{2}(-[0-9]+)?\.jsonl' &&
  fail "$data holds '$(ls -A "$data" | tr '\n' ' ')', not the work record's monthly files alone"
[ -n "$(ls -A "$data")" ] || fail "$data holds no work record"
wine reg query 'HKCU\Software\Quivo' >/dev/null 2>&1 && fail "HKCU\\Software\\Quivo is left"

# 4. Settings files the user saved in the start folder: one exported, written back to the demo
# unit (which writes ~upload.txt as well, and the backup of the unit's settings before).
msiexec /i "$msi"
(cd "$work" && wine "$install_dir\\quivo-cli.exe" --demo export 設定.csv >/dev/null 2>&1 &&
  wine "$install_dir\\quivo-cli.exe" --demo write 設定.csv </dev/null >/dev/null 2>&1) ||
  fail "the demo export and write failed after a reinstall"
[ -f "$work/~upload.txt" ] || fail "the demo write left no ~upload.txt in the start folder"
msiexec /x "$msi"
left=$(ls -A "$work" 2>/dev/null | sed 's/^quivo-backup-[0-9-]*\.csv$/quivo-backup.csv/' | sort | tr '\n' ' ')
[ "$left" = "quivo-backup.csv 設定.csv " ] || fail "the start folder holds '$left', not the user's settings files alone"

[ "$failures" -eq 0 ] || exit 1
echo "The installer installs for the user, upgrades, and uninstalls leaving only the user's files."
