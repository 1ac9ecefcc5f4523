#!/usr/bin/env bash
# What a Windows file is, read with objdump:
#   check_pe.sh OBJDUMP FILE dll|exe "EXPORTS" "ALLOWED_DLLS" [BITMAPS=DIR] [NAME=WAVE_FILE...]
# A 32-bit i386 PE file of that kind; a DLL's export directory names it after its file
# without the extension (the module "acpanelx" in acpanelx.gau), it exports exactly
# EXPORTS and carries no debug information (that is kept in FILE.debug); every DLL it
# imports from is one of ALLOWED_DLLS (case-blind); when waves are given, its RT_RCDATA
# resources are exactly those names, each of its wave file's size; and with BITMAPS=DIR
# its RT_BITMAP resources are exactly the pictures DIR/NUMBER.bmp, each under its number
# and of its file's size less the 14-byte file header.
set -euo pipefail
objdump=$1 file=$2 kind=$3 exports=$4 allowed=$5
shift 5
dump=$(mktemp)
trap 'rm -f "$dump"' EXIT
"$objdump" -p "$file" >"$dump"
status=0
fail() { echo "$(basename "$file"): $*"; status=1; }
sorted() { tr ' ' '\n' | sed '/^$/d' | sort; }

grep -q 'file format pei-i386' "$dump" || fail "not a 32-bit i386 PE file"
grep -q 'Magic.*(PE32)' "$dump" || fail "not PE32"
characteristics=$(awk '/^Characteristics/ {print $2; exit}' "$dump")
if [ "$kind" = dll ]; then
  (( characteristics & 0x2000 )) || fail "not a DLL (characteristics $characteristics)"
  name=$(awk '/^Name[ \t]/ {print $3; exit}' "$dump")
  base=$(basename "$file")
  [ "$name" = "${base%.*}" ] || fail "export directory names it \"$name\""
  have=$(awk '/^\[Ordinal\/Name Pointer\] Table/ {on=1; next} on && /^\t\[/ {print $NF} on && /^$/ {on=0}' "$dump" | sort)
  want=$(echo "$exports" | sorted)
  [ "$have" = "$want" ] || fail "exports \"$(echo $have)\", expected \"$(echo $want)\""
  "$objdump" -h "$file" | grep -q ' \.debug_' && fail "carries debug information"
  [ -s "$file.debug" ] || fail "has no debug file beside it"
else
  (( characteristics & 0x2000 )) && fail "a DLL, expected an executable"
fi

imports=$(awk '/DLL Name:/ {print $3}' "$dump" | sort -u)
for dll in $imports; do
  echo " $allowed " | grep -qi " $dll " || fail "imports from $dll"
done

bitmap_dir=
if [ $# -gt 0 ] && [ "${1%%=*}" = BITMAPS ]; then
  bitmap_dir=${1#BITMAPS=}
  shift
fi

if [ -n "$bitmap_dir" ]; then
  # Bitmaps are numbered: their entries at depth 2 are IDs.
  found=$(awk '
    /^[0-9a-f]+   Entry: ID: / { type = $4; sub(/,$/, "", type); next }
    /^[0-9a-f]+     Entry: ID: / { id = $4; sub(/,$/, "", id); next }
    /Leaf: Addr:/ && type == "0x000002" { for (i = 1; i < NF; i++) if ($i == "Size:") size = $(i + 1); sub(/,$/, "", size); print id, size }
  ' "$dump" | while read -r id size; do echo "$((id))=$((size))"; done | sort)
  want=$(for bmp in "$bitmap_dir"/*.bmp; do
    [ -e "$bmp" ] || continue
    name=$(basename "$bmp" .bmp)
    echo "$name=$(( $(stat -c %s "$bmp") - 14 ))"
  done | sort)
  [ -n "$want" ] || fail "no pictures in $bitmap_dir"
  [ "$found" = "$want" ] || fail "BITMAP resources differ from $bitmap_dir:
$(diff <(echo "$want") <(echo "$found") | head -20)"
fi

if [ $# -gt 0 ]; then
  # The resource tree: types at depth 1, names at depth 2, then language and leaf.
  found=$(awk '
    /^[0-9a-f]+   Entry: ID: / { type = $4; sub(/,$/, "", type); next }
    /^[0-9a-f]+     Entry: name: / { name = $0; sub(/.*\]: /, "", name); sub(/, Value:.*/, "", name); next }
    /Leaf: Addr:/ && type == "0x00000a" { for (i = 1; i < NF; i++) if ($i == "Size:") size = $(i + 1); sub(/,$/, "", size); print name, size }
  ' "$dump" | while read -r name size; do echo "$name=$((size))"; done | sort)
  want=$(for entry in "$@"; do
    wave=${entry#*=}
    echo "${entry%%=*}=$(stat -c %s "$wave")"
  done | sort)
  [ "$found" = "$want" ] || fail "RCDATA resources:
$found
expected:
$want"
fi
exit $status
