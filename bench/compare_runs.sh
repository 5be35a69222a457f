#!/usr/bin/env bash
# Two builds of a program run alternately on the same command line, so
# that the machine's drift falls on both alike:
#   bench/compare_runs.sh OLD_BINARY NEW_BINARY ROUNDS [ARGS...]
# e.g. bench/compare_runs.sh /tmp/old/dorven-demo build/dorven-demo 21 --headless /S=9
# Each run starts in its binary's folder (where BINARY.BIN is); its output
# is dropped. Prints the median and fastest wall time of each and new/old.
# ACCEPT_CODES lists the exit codes a run may end with (default 0), e.g.
# ACCEPT_CODES="0 3" for a key script that runs out.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: bench/compare_runs.sh OLD_BINARY NEW_BINARY ROUNDS [ARGS...]" >&2; exit 64; }
old=$(realpath "$1") new=$(realpath "$2") rounds=$3
shift 3
python3 - "$old" "$new" "$rounds" "$@" <<'PY'
import os, statistics, subprocess, sys, time
old, new, rounds, args = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
accept = [int(c) for c in os.environ.get("ACCEPT_CODES", "0").split()]
times = {old: [], new: []}
for _ in range(rounds):
    for binary in (old, new):
        start = time.perf_counter()
        code = subprocess.run([binary, *args], cwd=os.path.dirname(binary), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode
        if code not in accept:
            sys.exit(f"{binary} ended with {code}")
        times[binary].append(time.perf_counter() - start)
om, nm = statistics.median(times[old]), statistics.median(times[new])
of, nf = min(times[old]), min(times[new])
print(f"old: median {om * 1e3:.2f} ms fastest {of * 1e3:.2f} ms")
print(f"new: median {nm * 1e3:.2f} ms fastest {nf * 1e3:.2f} ms")
print(f"new/old: median {nm / om:.3f} fastest {nf / of:.3f}")
PY
