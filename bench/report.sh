#!/usr/bin/env bash
# Builds the release programs and prints every speed and memory figure: the game played through the driver, then
# the real program in a window on a virtual display, drawing, minimised, restored and in the shop.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target belay belay-drive belay-bench belay-bench-game >/dev/null
build/bin/belay-bench-game

# The ropes' drawing, apart from their step, against the whole frame built over a board of many crossings.
build/bin/belay-bench --benchmark_filter='Crossed' --benchmark_format=csv 2>/dev/null | awk -F, '
  /^"DrawCrossed/ { split($1, name, /[":\/]/); ms[name[2], name[4]] = $4 }
  END {
    for (carried = 0; carried <= 1; ++carried) {
      frame = ms["DrawCrossedBoard", carried]; ropes = ms["DrawCrossedRopes", carried]
      printf "%-26s%.3f ms of a %.3f ms frame built (%.0f%%)\n", carried ? "Ropes drawn, end carried" : "Ropes drawn, at rest",
        ropes, frame, 100 * ropes / frame
    }
  }'

work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Nanoseconds on a processor since start: of the game's threads, and of the GL driver's own (its rasterisers and
# queues, whose names say so).
cpu_time() {
  local ours=0 driver=0 task name nanoseconds
  for task in /proc/"$1"/task/*; do
    read -r name 2>/dev/null <"$task/comm" && read -r nanoseconds _ 2>/dev/null <"$task/schedstat" || continue
    if [[ $name == llvmpipe* || $name == *:* ]]; then
      driver=$((driver + nanoseconds))
    else
      ours=$((ours + nanoseconds))
    fi
  done
  echo "$ours $driver"
}

report_cpu() {
  local what=$1 seconds=$2 ours driver ours_after driver_after
  read -r ours driver < <(cpu_time "$game")
  sleep "$seconds"
  read -r ours_after driver_after < <(cpu_time "$game")
  # A game that has gone would read as one that costs nothing.
  kill -0 "$game" 2>/dev/null || { echo "The game ended while it was measured" >&2; exit 1; }
  printf "%-26s%.2f ms a second on the game's threads (GL calls included), %.0f ms on the GL driver's own\n" \
    "$what" "$(((ours_after - ours) / seconds))e-6" "$(((driver_after - driver) / seconds))e-6"
}

[ -r /proc/self/schedstat ] || { echo "This system does not report each thread's time on the processor" >&2; exit 1; }
# A career, so that the window opens on the menu and its map rather than on the first consent sheet.
build/bin/belay-drive --data-dir "$work/data" <<<"play 3" >/dev/null
# A copy of that career tells where the window will show the shop's button.
cp -r "$work/data" "$work/probe"

Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
display_server=$!
pids+=("$display_server")
until [ -s "$work/display" ]; do
  kill -0 "$display_server" 2>/dev/null || { echo "The virtual display did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=:$(<"$work/display")

SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null build/bin/belay --data-dir "$work/data" >/dev/null 2>&1 &
game=$!
pids+=("$game")
for _ in $(seq 100); do
  window=$(xwininfo -name Belay 2>/dev/null | awk '/Window id:/ {print $4}') && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "The game opened no window" >&2; exit 1; }
sleep 3

report_cpu "In a window, drawing" 5
# A virtual display has no window manager, so this does what one does on minimising, and SDL reports it as such.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 1
report_cpu "Minimised" 10
xprop -id "$window" -remove _NET_WM_STATE
sleep 1
report_cpu "Restored" 3

# The shop covers the whole display, so what lies beneath it should cost nothing to draw.
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
shop=$(printf 'until scene Menu\nwait 3\nstate\n' | build/bin/belay-drive --data-dir "$work/probe" --size "${width}x$height" |
  tail -n 1 | grep -o '"name":"Shop","text":"[^"]*","x":[0-9]*,"y":[0-9]*' | sed 's/.*"x":\([0-9]*\),"y":\([0-9]*\)/\1 \2/')
[ -n "$shop" ] || { echo "The menu showed no shop button" >&2; exit 1; }
read -r x y <<<"$shop"
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 2
report_cpu "In the shop" 5
