#!/usr/bin/env bash
# What a recording adds to a headless run, beside what gifsicle -O3 takes to
# optimise the finished file, and the two files' sizes; the three runs in
# turn, round by round, so that the machine's drift falls on all alike.
#   bench/recording_cost.sh [BUILD_DIR] [ROUNDS]
# The tour, then the README's title (docs/title.keys, as ./dev gif plays it:
# exit code 3 when its keys run out).
set -euo pipefail
build=$(realpath "${1:-build}") rounds=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
command -v gifsicle >/dev/null || { echo "recording_cost.sh needs gifsicle" >&2; exit 69; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 - "$build" "$rounds" "$out" "$here/docs/title.keys" <<'PY'
import os, statistics, subprocess, sys, time
build, rounds, out, title = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
demo = os.path.join(build, "dorven-demo")
def timed(args, cwd=build):
    start = time.perf_counter()
    code = subprocess.run(args, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    if code not in (0, 3):
        sys.exit(f"{args[0]} ended with {code}")
    return time.perf_counter() - start
for name, extra in (("tour", ["/S=9"]), ("title", ["--keys", title])):
    gif, opt = os.path.join(out, name + ".gif"), os.path.join(out, name + ".O3.gif")
    plain, recorded, gifsicle = [], [], []
    for _ in range(rounds):
        plain.append(timed([demo, "--headless", *extra]))
        recorded.append(timed([demo, "--headless", *extra, "--record", gif]))
        gifsicle.append(timed(["gifsicle", "-O3", gif, "-o", opt]))
    med = statistics.median
    added = med(recorded) - med(plain)
    print(f"{name}: run {med(plain) * 1e3:.0f} ms, recorded {med(recorded) * 1e3:.0f} ms, "
          f"the recording adds {added * 1e3:.0f} ms ({added / med(plain):.1f} x the run); "
          f"gifsicle -O3 takes {med(gifsicle) * 1e3:.0f} ms: added/gifsicle {added / med(gifsicle):.2f}")
    ours, theirs = os.path.getsize(gif), os.path.getsize(opt)
    print(f"{name}: {ours} bytes, gifsicle -O3 of it {theirs} bytes: ours/theirs {ours / theirs:.4f}")
PY
