#!/usr/bin/env bash
# placed_gauges.sh PANELHOST FIRST.cfg LATER.cfg: every gauge the module offers sits in
# the later series' configuration, and every one but the later series' own electrical
# gauges (elec_..._k2) in the first series'; neither places a gauge the module lacks.
set -euo pipefail
panelhost=$1 first=$2 later=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "show gauges" | "$panelhost" --panel "$later" - | sed 's/^gauge [0-9]* //' | sort >"$work/offered"
placed() { sed -n 's/^gauge[0-9]*=acpanelx!\([^,]*\),.*/\1/p' "$1" | sort; }
placed "$later" >"$work/later"
placed "$first" >"$work/first"
grep -v '^tarvek elec_[a-z0-9_]*_k2$' "$work/offered" >"$work/first-expected"
status=0
check() {  # EXPECTED PLACED CONFIG
  local missing extra
  missing=$(comm -23 "$1" "$2")
  extra=$(comm -13 "$1" "$2")
  [ -z "$missing" ] || { echo "$3 does not place:"; echo "$missing"; status=1; }
  [ -z "$extra" ] || { echo "$3 places what the module does not offer:"; echo "$extra"; status=1; }
}
check "$work/offered" "$work/later" "$later"
check "$work/first-expected" "$work/first" "$first"
[ "$(wc -l <"$work/offered")" -eq 226 ] || { echo "the module offers $(wc -l <"$work/offered") gauges, not 226"; status=1; }
exit $status
