#!/usr/bin/env bash
# The driver's own figures: the longest class played through by `kordo-drive` as fast as it
# runs (aim: 100 times real time or more, in at most 400 MB), and ten classes in a row in one
# run, with the resident memory after each (aim: the tenth ends where the first ended).
#   tools/bench/drive_bench.sh [BUILD_BIN_FOLDER]
set -euo pipefail

bin="${1:-build/bin}"
drive="$bin/kordo-drive"
# The class browser lists classes by length; this one is the last of them.
longest="${KORDO_LONGEST_CLASS:-Endless Summer}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Memory of a process from /proc, in MB: VmRSS now, VmHWM at its peak.
memory() { awk -v key="$2:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# CPU seconds of a process over all its threads so far (user and system), start-up included.
# On a machine that other work shares, this is the steadier figure: the wall time also holds
# the time the process waits for a core.
cpu() { awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.1f", ($12 + $13) / tick }' "/proc/$1/stat"; }

# Starts the driver with its standard input and output on this shell's descriptors.
start_drive() {
  coproc DRIVE { exec "$drive" --home "$1" 2>"$work/log"; }
}
# Sends one command and reads its one line of answer.
ask() {
  printf '%s\n' "$1" >&"${DRIVE[1]}"
  local answer
  IFS= read -r answer <&"${DRIVE[0]}"
  if [[ "$answer" == error* ]]; then
    echo "kordo-drive: $1: $answer" >&2
    exit 1
  fi
  printf '%s' "$answer"
}
seconds_of() { sed -E 's/.*"seconds":([0-9.]+).*/\1/' <<<"$1"; }

echo "== the longest class: $longest"
start_drive "$work/long"
ask "until state GameStateMenu" >/dev/null
begin=$(date +%s.%N)
game_begin=$(seconds_of "$(ask status)")
ask "boxer clean" >/dev/null
ask "start class $longest" >/dev/null
ask "until state GameStateExerciseResults 7200" >/dev/null
end=$(date +%s.%N)
status=$(ask status)
awk -v game="$(seconds_of "$status")" -v from="$game_begin" -v begin="$begin" -v end="$end" \
  -v peak="$(memory "$DRIVE_PID" VmHWM)" -v cpu="$(cpu "$DRIVE_PID")" 'BEGIN {
    printf "game %.0f s in %.1f s of wall time: %.0f times real time; peak %s MB resident\n",
      game - from, end - begin, (game - from) / (end - begin), peak
    printf "CPU of all its threads: %.1f s, start-up included: %.0f times real time by CPU\n",
      cpu, (game - from) / cpu }'
echo "$status"
eval "exec ${DRIVE[1]}>&-"
wait "$DRIVE_PID" || true

echo "== ten classes in a row (the shortest)"
start_drive "$work/ten"
ask "until state GameStateMenu" >/dev/null
ask "boxer clean" >/dev/null
for round in $(seq 1 10); do
  ask "start class" >/dev/null
  ask "until state GameStateExerciseResults 1200" >/dev/null
  ask "click Continue" >/dev/null
  ask "until state GameStateMenu" >/dev/null
  printf 'class %2d ended: %s MB resident\n' "$round" "$(memory "$DRIVE_PID" VmRSS)"
done
eval "exec ${DRIVE[1]}>&-"
wait "$DRIVE_PID" || true
