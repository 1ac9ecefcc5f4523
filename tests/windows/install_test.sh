#!/usr/bin/env bash
# install_test.sh CPACK CPACK_CONFIG VERSION AIRCRAFT WINE PANELHOST WORK SCENARIO...
# Installs the add-on as a simmer would: makes the install archive with CPACK from
# CPACK_CONFIG, unpacks it into a fresh folder, checks that it holds exactly the files
# its read-me names (plus the manual's pictures, every one the manual shows), that the
# gauge file's version resource gives VERSION as the archive's name does, then copies the
# files into a folder tree laid out as the simulator's, following the read-me: the
# aircraft's old panel.cfg put aside as panel.cfg.old. Then panelhost.exe flies each
# SCENARIO under wine (PANELHOST, panelhost.exe) with the installed gauge file and panel configuration, and, after
# the later series' configuration has been put in place as the read-me says, the first
# SCENARIO again.
set -euo pipefail
cpack=$1 config=$2 version=$3 aircraft=$4 wine=$5 panelhost=$6 work=$7
shift 7
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "install test: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/archive" "$work/unpacked"
"$cpack" -G ZIP --config "$config" -B "$work/archive" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
archive=$work/archive/acpanelx-$version.zip
[ -f "$archive" ] || fail "no acpanelx-$version.zip: $(ls "$work/archive")"
(cd "$work/unpacked" && cmake -E tar xf "$archive")
cd "$work/unpacked"

# The files the read-me names, where it names them; nothing else but the manual's pictures.
readme=READ-ME.txt
[ -f "$readme" ] || fail "no READ-ME.txt at the top of the archive"
grep -q $'\r$' "$readme" || fail "READ-ME.txt has no Windows line ends"
named=$(sed -n 's/\r$//; s/^  \([A-Z][A-Za-z0-9_.-]*\\[^ ,]*\)$/\1/p' "$readme" | tr '\\' '/')
expected=$(printf '%s\n' $named READ-ME.txt LICENCE.txt Manual/manual.html Manual/manual.md | LC_ALL=C sort -u)
found=$(find . -type f ! -path './Manual/pictures/*' | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "the archive's files are not those the read-me names:
$(diff <(echo "$expected") <(echo "$found"))"
for file in Gauges/acpanelx.gau "Aircraft/$aircraft/panel/panel.cfg" "Aircraft/$aircraft/panel/panel-later-series.cfg"; do
  echo "$named" | grep -qxF "$file" || fail "the read-me does not say where $file goes"
done
grep -q "acpanelx $version" "$readme" || fail "the read-me does not name version $version"
grep -q 'panel.cfg.old' "$readme" || fail "the read-me does not say how to put the old panel.cfg aside"

# The manual: every picture it shows is in the archive, every picture is shown.
shown=$(grep -o '<img src="[^"]*"' Manual/manual.html | sed 's/^<img src="//; s/"$//' | LC_ALL=C sort -u)
[ -n "$shown" ] || fail "the manual shows no picture"
pictures=$(cd Manual && find pictures -type f -name '*.png' | LC_ALL=C sort)
[ "$shown" = "$pictures" ] || fail "the manual's pictures and the archive's differ:
$(diff <(echo "$shown") <(echo "$pictures"))"
for p in $pictures; do
  [ "$(head -c 8 "Manual/$p" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "Manual/$p is no PNG"
done

# The version the archive's name gives is the gauge file's.
strings -el Gauges/acpanelx.gau | grep -qxF "$version" || fail "acpanelx.gau carries no version $version"

# The simulator's folder, with the aircraft and its old panel in place.
fs=$work/Flight\ Simulator\ 9
mkdir -p "$fs/Gauges" "$fs/Aircraft/$aircraft/panel"
echo "[Window Titles]" >"$fs/Aircraft/$aircraft/panel/panel.cfg"
echo "[fltsim.0]" >"$fs/Aircraft/$aircraft/aircraft.cfg"
old=$(cat "$fs/Aircraft/$aircraft/panel/panel.cfg")
# What the read-me says: the old panel aside, the gauge file and the panel copied in.
mv "$fs/Aircraft/$aircraft/panel/panel.cfg" "$fs/Aircraft/$aircraft/panel/panel.cfg.old"
cp Gauges/acpanelx.gau "$fs/Gauges/"
cp "Aircraft/$aircraft/panel/panel.cfg" "$fs/Aircraft/$aircraft/panel/"
[ "$(cat "$fs/Aircraft/$aircraft/panel/panel.cfg.old")" = "$old" ] || fail "the old panel.cfg was lost"
cmp -s "$fs/Aircraft/$aircraft/panel/panel.cfg" "Aircraft/$aircraft/panel/panel.cfg" || fail "panel.cfg not installed"

fly() {  # SCENARIO: through panelhost.exe against the installed files, in the simulator's folder
  (cd "$fs" && "$here/run_wine.sh" "$wine" "$panelhost" --module 'Gauges\acpanelx.gau' \
     --panel "Aircraft\\$aircraft\\panel\\panel.cfg" "$1") >"$work/flight.out" 2>&1 ||
    { cat "$work/flight.out" >&2; fail "$1 failed against the installed files"; }
}
for scenario in "$@"; do
  fly "$scenario"
  echo "flown on the installed first series: $(basename "$scenario")"
done
# The later series, as the read-me says: its configuration renamed panel.cfg.
cp "Aircraft/$aircraft/panel/panel-later-series.cfg" "$fs/Aircraft/$aircraft/panel/panel.cfg"
fly "$1"
grep -q 'elec_alt_lh_k2' "$fs/Aircraft/$aircraft/panel/panel.cfg" || fail "the later series' panel has no alternators"
echo "flown on the installed later series: $(basename "$1")"
