#!/usr/bin/env bash
# Fails when a file under src/ includes a floor that is not below its own.
set -euo pipefail
cd "$(dirname "$0")/.."

floor_of() {
  case "$1" in
    platform) echo 0 ;; engine) echo 1 ;; core) echo 2 ;; services) echo 3 ;; music) echo 4 ;;
    content) echo 5 ;; profiles) echo 6 ;; vr) echo 7 ;; rhythm) echo 8 ;; online) echo 9 ;;
    session) echo 10 ;; ui) echo 11 ;; authoring | debug) echo 12 ;; scenes) echo 13 ;;
    app) echo 14 ;; *) echo -1 ;;
  esac
}

status=0
while IFS= read -r file; do
  own=${file#src/}
  own=${own%%/*}
  own_floor=$(floor_of "$own")
  if [ "$own_floor" -lt 0 ]; then
    echo "$file: '$own' is not a floor" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^[0-9]+:#include "([^/"]+)\/.*/\1/' <<<"$line")
    [ "$target" = "$line" ] && continue
    [ "$target" = "$own" ] && continue
    target_floor=$(floor_of "$target")
    [ "$target_floor" -lt 0 ] && continue
    if [ "$target_floor" -ge "$own_floor" ]; then
      echo "$file:${line%%:*}: $own (floor $own_floor) includes $target (floor $target_floor)" >&2
      status=1
    fi
  done < <(grep -nE '^#include "[^"]+/' "$file" || true)
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
exit $status
