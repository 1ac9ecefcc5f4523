#!/usr/bin/env bash
# Whether a Windows file loads on Windows XP, read with objdump:
#   check_imports.sh OBJDUMP FILE LIST
# Its headers give system and subsystem version 5.1 (XP), and every function it
# imports is in LIST (lines "DLL FUNCTION", DLL names case-blind, "#" comments), which
# names what XP SP3's DLLs export. Imports by ordinal alone are reported too.
set -euo pipefail
objdump=$1 file=$2 list=$3
dump=$(mktemp)
trap 'rm -f "$dump"' EXIT
"$objdump" -p "$file" >"$dump"
status=0
fail() { echo "$(basename "$file"): $*"; status=1; }

for field in OSystem Subsystem; do
  major=$(awk -v f="Major${field}Version" '$1 == f {print $2; exit}' "$dump")
  minor=$(awk -v f="Minor${field}Version" '$1 == f {print $2; exit}' "$dump")
  [ -n "$major" ] && [ -n "$minor" ] || { fail "no $field version in the header"; continue; }
  (( major == 5 && minor == 1 )) || fail "$field version $major.$minor, expected 5.1 (Windows XP)"
done

# The import tables: a "DLL Name:" line, then one line per function (hint and name, or
# an ordinal), until a blank line.
imports=$(awk '
  /^\tDLL Name: / { dll = toupper($3); next }
  dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[^ ]+$/ { print dll, $3; next }
  dll != "" && /^\t[0-9a-f]+\t/ && /Ordinal/ { print dll, "ordinal:" $NF; next }
  /^$/ { dll = "" }
' "$dump" | sort -u)
[ -n "$imports" ] || fail "no imports found: objdump's output has changed"
allowed=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$list" | awk '{print toupper($1), $2}' | sort -u)
missing=$(comm -23 <(echo "$imports") <(echo "$allowed"))
if [ -n "$missing" ]; then
  fail "imports what Windows XP SP3 does not offer (or $(basename "$list") does not list yet):"
  echo "$missing" | sed 's/^/  /'
fi
exit $status
