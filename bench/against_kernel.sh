#!/usr/bin/env bash
# The adapter against a reference kernel kept outside the project (a folder
# with kernel.hpp, replay.cpp and bench_kernel.cpp): the kernel's side of
# bench_adapter alternated with ours (bench/compare.sh, "old" is the
# kernel), then the tour's adapter traffic replayed through both.
#   bench/against_kernel.sh KERNEL_DIR [BUILD_DIR] [ROUNDS]
# e.g. BENCH_FILTER='UpdateRun|Dchange2ByteStep$|Mode10' bench/against_kernel.sh ../kernel build 3
# Nothing of the kernel is built into the project: it is compiled here, in
# a scratch folder, as its own notes say.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bench/against_kernel.sh KERNEL_DIR [BUILD_DIR] [ROUNDS]" >&2; exit 64; }
kernel=$(realpath "$1") build=$(realpath "${2:-build}") rounds=${3:-3}
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
g++ -O2 -std=c++20 "$kernel/bench_kernel.cpp" -lbenchmark_main -lbenchmark -lpthread -o "$out/bench_kernel"
g++ -O2 -std=c++20 -I"$here" "$kernel/replay.cpp" "$build/platform/libdorven_platform.a" -o "$out/replay"
echo "## bench_adapter against the kernel (old = kernel, new = ours)"
"$here/bench/compare.sh" "$out/bench_kernel" "$build/bench_adapter" "$rounds"
echo "## the tour's traffic replayed"
(cd "$build" && ./dorven-demo --headless --trace "$out/tour.txt" /S=9 >/dev/null)
"$out/replay" "$out/tour.txt" 5
