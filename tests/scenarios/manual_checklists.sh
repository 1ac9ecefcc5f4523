#!/usr/bin/env bash
# manual_checklists.sh MANUAL DIR: every checklist of the manual is the scenario that flies
# it. A checklist in the manual follows its marker, "<!-- checklist: NAME -->", as a
# numbered list, one step a line; DIR/NAME.scn has the same steps, in the same order, as
# its comment lines "# N. STEP". Every DIR/manual_*.scn is some checklist of the manual.
set -euo pipefail
manual=$1 dir=$2
status=0

steps_of_manual() {  # NAME: the numbered lines after the checklist's marker
  awk -v name="$1" '
    $0 == "<!-- checklist: " name " -->" { inside = 1; next }
    inside && /^[0-9]+\. / { print; seen = 1; next }
    inside && seen { exit }
  ' "$manual"
}
steps_of_scenario() {  # FILE
  sed -n 's/^# \([0-9][0-9]*\. .*\)$/\1/p' "$1"
}

names=$(sed -n 's/^<!-- checklist: \([A-Za-z0-9_]*\) -->$/\1/p' "$manual")
for name in $names; do
  scenario=$dir/$name.scn
  if [ ! -f "$scenario" ]; then
    echo "the manual's checklist $name has no scenario $scenario" >&2
    status=1
    continue
  fi
  if [ -z "$(steps_of_manual "$name")" ]; then
    echo "the manual's checklist $name has no steps" >&2
    status=1
  fi
  if ! diff -u --label "manual: $name" --label "$scenario" <(steps_of_manual "$name") \
       <(steps_of_scenario "$scenario") >&2; then
    status=1
  fi
done
for scenario in "$dir"/manual_*.scn; do
  name=$(basename "$scenario" .scn)
  if ! grep -qxF "<!-- checklist: $name -->" "$manual"; then
    echo "$scenario is no checklist of the manual (no \"<!-- checklist: $name -->\" in $manual)" >&2
    status=1
  fi
done
exit $status
