#!/usr/bin/env bash
# A window run's memory, threads and processor time, on an X server of its
# own (Xvfb: OpenGL there is Mesa's, drawn by the processor): the demo's
# title at period speed for SECONDS, sampled at the end.
#   bench/window_memory.sh [DEMO_BINARY] [SECONDS] [-- DEMO ARGS...]
# Prints VmRSS, VmHWM, threads and CPU % of one core over the run.
set -euo pipefail
demo=$(realpath "${1:-build/dorven-demo}") seconds=${2:-6}
shift $(( $# >= 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
command -v Xvfb >/dev/null || { echo "window_memory.sh needs Xvfb" >&2; exit 69; }
out=$(mktemp -d)
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$out"' EXIT
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$out/display")"
cd "$(dirname "$demo")"
HOME=$out "$demo" "$@" >/dev/null 2>&1 &
pid=$!
sleep "$seconds"
python3 - "$pid" "$seconds" <<'PY'
import os, sys
pid, seconds = sys.argv[1], float(sys.argv[2])
status = dict(line.split(":", 1) for line in open(f"/proc/{pid}/status"))
fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
ticks = os.sysconf("SC_CLK_TCK")
cpu = (int(fields[11]) + int(fields[12])) / ticks
start = int(fields[19]) / ticks
up = float(open("/proc/uptime").read().split()[0])
print(f"VmRSS {status['VmRSS'].strip()}, VmHWM {status['VmHWM'].strip()}, threads {status['Threads'].strip()}, "
      f"CPU {100 * cpu / (up - start):.1f} % of a core")
PY
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
