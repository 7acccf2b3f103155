#!/usr/bin/env bash
# Times GNU msgcat reading and writing two catalogs, then runs the catalog's own load and save
# benchmarks on the very same files, so the figures of one run can be compared:
#   - the generated 100,000-entry catalog of bench_po_io;
#   - a real catalog: every German message catalog installed on this machine, turned back into PO
#     by msgunfmt and merged by msgcat (/usr/share/locale holds only compiled .mo files).
# Usage: bench/msgcat_roundtrip.sh [build folder]   (default: build)
set -euo pipefail

build="${1:-build}"
bench="$build/bench/bench_po_io"
[ -x "$bench" ] || { echo "missing $bench: build the target bench_po_io first" >&2; exit 1; }
for tool in msgcat msgunfmt; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (Debian package gettext)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

"$bench" --generate="$work/generated.po"

mkdir "$work/real"
for mo in /usr/share/locale/de/LC_MESSAGES/*.mo; do
    [ -e "$mo" ] || continue
    msgunfmt "$mo" -o "$work/real/$(basename "$mo" .mo).po" 2>/dev/null || true
done
if ls "$work"/real/*.po >/dev/null 2>&1; then
    # Some catalogs draw warnings (e.g. a "\\v" escape); the merged file is written all the same.
    msgcat --use-first -o "$work/real.po" "$work"/real/*.po 2>/dev/null || true
fi

for catalog in "$work/generated.po" "$work/real.po"; do
    [ -f "$catalog" ] || { echo "no $(basename "$catalog"): skipped"; continue; }
    echo "== $(basename "$catalog"): $(du -h "$catalog" | cut -f1), $(grep -c '^msgid ' "$catalog") msgid lines"
    best=""
    for run in 1 2 3; do
        start=$(date +%s%N)
        msgcat "$catalog" -o "$work/msgcat.po" 2>/dev/null || true
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        echo "msgcat round trip, run $run: $ms ms"
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "msgcat round trip, best: $best ms (one tenth: $(( best / 10 )) ms)"
    "$bench" --catalog="$catalog"
done
