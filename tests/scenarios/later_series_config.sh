#!/usr/bin/env bash
# The later series' panel configuration is the first series' with the later series' own
# gauges (its electrical panel's elec_..._k2) added: every window and every gauge of panel.cfg, each in the same
# window and place, and those gauges nowhere else.
#   later_series_config.sh FIRST.cfg LATER.cfg
set -euo pipefail
first=$1 later=$2
# One line per gauge: the window it sits in, then its line without the gaugeNN= key.
gauges() { awk -F= '/^ident=/ {w = $2} /^gauge[0-9]+=/ {sub(/^gauge[0-9]+=/, ""); print w ": " $0}' "$1" | sort; }
windows() { grep '^ident=' "$1" | sort; }
status=0
if [ "$(windows "$first")" != "$(windows "$later")" ]; then
  echo "the two configurations have different windows"
  status=1
fi
if grep -q 'tarvek elec_[a-z0-9_]*_k2,' "$first"; then
  echo "$first places a gauge of the later series"
  status=1
fi
missing=$(comm -23 <(gauges "$first") <(gauges "$later" | grep -v 'tarvek elec_[a-z0-9_]*_k2,'))
extra=$(comm -13 <(gauges "$first") <(gauges "$later" | grep -v 'tarvek elec_[a-z0-9_]*_k2,'))
[ -z "$missing" ] || { echo "missing from $later (scripts/derived-panels writes it again):"; echo "$missing"; status=1; }
[ -z "$extra" ] || { echo "only in $later:"; echo "$extra"; status=1; }
exit $status
