#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without git the list below would come out empty and the check would pass unseen.
command -v git >/dev/null || { echo "$0: git is needed to list the sources" >&2; exit 1; }
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | grep -v '^cmake/')
[ ${#files[@]} -eq 0 ] && exit 0
clang-format-19 --dry-run -Werror "${files[@]}"
