#!/usr/bin/env bash
# The module's dynamic symbol table exports exactly the names given after the library.
set -euo pipefail
lib=$1; shift
want=$(printf '%s\n' "$@" | sort)
have=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sort)
if [ "$have" != "$want" ]; then
  echo "exports of $lib:"; echo "$have"; echo "expected:"; echo "$want"
  exit 1
fi
