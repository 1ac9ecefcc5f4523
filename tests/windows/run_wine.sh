#!/usr/bin/env bash
# run_wine.sh WINE PROGRAM ARGS...: the program under wine, its output passed on and its
# exit status returned. The output goes through files, not the caller's pipes: processes
# that wine starts for the prefix (services, the desktop) outlive the program and would
# keep a pipe open.
set -u
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$@" >"$dir/out" 2>"$dir/err"
status=$?
cat "$dir/out"
cat "$dir/err" >&2
exit $status
