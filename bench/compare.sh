#!/usr/bin/env bash
# Two builds of one benchmark program run alternately, benchmark by
# benchmark, so that the machine's drift falls on both alike:
#   bench/compare.sh OLD_BINARY NEW_BINARY [ROUNDS] [CPU]
# e.g. bench/compare.sh /tmp/old/build/bench_adapter build/bench_adapter 5 3
# Prints, per benchmark, the median and the fastest of the rounds' medians
# (CPU time) for each build and the change. On a busy machine trust the
# fastest more than the median. BENCH_FILTER (a grep pattern) picks some
# of the benchmarks, e.g. BENCH_FILTER=Render bench/compare.sh ...
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: bench/compare.sh OLD_BINARY NEW_BINARY [ROUNDS] [CPU]" >&2; exit 64; }
old=$1 new=$2 rounds=${3:-3} cpu=${4:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
pin=()
[ -n "$cpu" ] && pin=(taskset -c "$cpu")
for r in $(seq 1 "$rounds"); do
  for name in $("$old" --benchmark_list_tests | grep -E -- "${BENCH_FILTER:-.}"); do
    for side in old new; do
      binary=$old
      [ "$side" = new ] && binary=$new
      "${pin[@]}" "$binary" --benchmark_filter="^${name}\$" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/$side-$r-$name.json"
    done
  done
done
python3 - "$out" <<'EOF'
import glob, json, statistics, sys
runs = {}
for path in sorted(glob.glob(sys.argv[1] + "/*.json")):
    side = path.rsplit("/", 1)[1].split("-", 1)[0]
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            runs.setdefault(b["run_name"], {}).setdefault(side, []).append((b["cpu_time"], b["time_unit"]))
print("| benchmark | old median | new median | change | old fastest | new fastest | change |")
print("|---|---:|---:|---:|---:|---:|---:|")
for name, sides in runs.items():
    unit = sides["old"][0][1]
    om, nm = (statistics.median(t for t, _ in sides[s]) for s in ("old", "new"))
    of, nf = (min(t for t, _ in sides[s]) for s in ("old", "new"))
    print(f"| {name} | {om:.3f} {unit} | {nm:.3f} {unit} | {100 * (nm - om) / om:+.1f}% "
          f"| {of:.3f} | {nf:.3f} | {100 * (nf - of) / of:+.1f}% |")
EOF
