#!/usr/bin/env bash
# Times GNU msgcat reading and writing the benchmark catalog, then runs the catalog's own load and
# save benchmarks on the very same file, so the figures of one run can be compared.
# Usage: bench/msgcat_roundtrip.sh [build folder]   (default: build)
set -euo pipefail

build="${1:-build}"
bench="$build/bench/bench_po_io"
[ -x "$bench" ] || { echo "missing $bench: build the target bench_po_io first" >&2; exit 1; }
command -v msgcat >/dev/null || { echo "msgcat is not installed (Debian package gettext)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
catalog="$work/bench.po"
"$bench" --generate="$catalog"
echo "catalog: $(du -h "$catalog" | cut -f1), $(grep -c '^msgid ' "$catalog") msgid lines"

export LC_ALL=C.UTF-8
best=""
for run in 1 2 3; do
    start=$(date +%s%N)
    msgcat "$catalog" -o "$work/msgcat.po"
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    echo "msgcat round trip, run $run: $ms ms"
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "msgcat round trip, best: $best ms (one tenth: $(( best / 10 )) ms)"

"$bench" --catalog="$catalog"
