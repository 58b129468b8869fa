#!/bin/bash
# The game in its window at quality "Low", 1280 x 720 under Xvfb, held to eight cores: frames a
# second and CPU a frame over all the process's threads, on the home panel and in a class in the
# gym that the robot plays. Frames are counted at the window's buffer swap with a breakpoint in
# gdb; the CPU is read from /proc over the same seconds.
# usage: tools/bench/window_bench.sh [BIN_DIR] [SECONDS]
set -u
bin="$(cd "${1:-build/bin}" 2>/dev/null && pwd)/kordo"
seconds=${2:-10}
if [ ! -x "$bin" ]; then
  echo "window: no game at $bin"
  exit 1
fi
for tool in xvfb-run gdb taskset; do
  if ! command -v "$tool" >/dev/null; then
    echo "window: skipped, $tool is not installed"
    exit 0
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/count.gdb" <<'GDB'
set pagination off
break SDL_GL_SwapWindow
commands
silent
continue
end
continue
GDB

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME WAIT [ARGS...]: starts the game, lets it settle for WAIT seconds, then counts.
measure() {
  local name=$1 settle=$2
  shift 2
  local home="$work/$name"
  mkdir -p "$home/data"
  echo '{"Quality": 0}' >"$home/preferences.json"
  echo '{"Quality": 0}' >"$home/data/preferences.json"
  xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0-7 "$bin" --home "$home" --desktop "$@" \
    >"$home/game.log" 2>&1 &
  local runner=$!
  sleep "$settle"
  local pid
  pid=$(pgrep -f "^$bin --home $home" | head -1)
  if [ -z "$pid" ]; then
    echo "window, $name: the game did not start (see its log)"
    tail -5 "$home/game.log"
    kill "$runner" 2>/dev/null
    return
  fi
  local before after
  before=$(cpu_ticks "$pid")
  timeout -s INT "$seconds" gdb -q -p "$pid" -x "$work/count.gdb" -ex 'info breakpoints' \
    -ex detach -ex quit >"$home/gdb.log" 2>&1
  after=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null
  wait "$runner" 2>/dev/null
  local frames
  frames=$(grep -o 'already hit [0-9]*' "$home/gdb.log" | grep -o '[0-9]*$')
  awk -v name="$name" -v n="${frames:-0}" -v s="$seconds" -v ticks=$((after - before)) \
    -v hz="$(getconf CLK_TCK)" -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
      if (n == 0) { print "window, " name ": no frames counted"; exit }
      printf "window, %s: %.1f frames a second, %.1f ms of CPU a frame (load %s)\n",
             name, n / s, ticks * 1000 / hz / n, load }'
}

measure "home panel" 12
measure "class in the gym" 70 --set robot=RoboTaskPlayWorkouts
