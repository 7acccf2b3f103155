#!/bin/sh
# Builds the fuzz harnesses with clang, libFuzzer and the address and undefined-behaviour
# sanitizers in a build folder of their own, then runs each for SECONDS (default 60), seeded from
# tests/data. Then a build without sanitizers replays the grown corpus of each to hold every input
# to its time budget. Crashes and slow inputs land in the build folder's fuzz/findings/<harness>/.
# Usage: tests/fuzz/run.sh [SECONDS] [HARNESS...]
set -eu
SECONDS_EACH=${1:-60}
[ $# -gt 0 ] && shift
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${FUZZ_BUILD:-$SOURCE/build-fuzz}
PLAIN=${FUZZ_PLAIN_BUILD:-$BUILD-plain}
JOBS=${FUZZ_JOBS:-3}

SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $SAN" -DCMAKE_C_FLAGS="$SAN" \
  -DCMAKE_EXE_LINKER_FLAGS="$SAN" >"$BUILD.configure.log" 2>&1 || { cat "$BUILD.configure.log"; exit 1; }

HARNESSES=${*:-$(cd "$SOURCE/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')}
cmake --build "$BUILD" -j"$JOBS" --target $HARNESSES
cmake -S "$SOURCE" -B "$PLAIN" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >"$PLAIN.configure.log" 2>&1 || { cat "$PLAIN.configure.log"; exit 1; }
cmake --build "$PLAIN" -j"$JOBS" --target $HARNESSES

# Seeds: the test fixtures that suit each reader, and those made for one harness in the folder of
# its name under tests/data/fuzz_seeds (files of many short lines: what each line costs shows there).
seeds() {
  if [ -d "$SOURCE/tests/data/fuzz_seeds/$1" ]; then find "$SOURCE/tests/data/fuzz_seeds/$1" -type f; fi
  case $1 in
    fuzz_po_reader|fuzz_msgfmt_output) find "$SOURCE/tests/data" -name '*.po' -o -name '*.pot' -o -name '*.txt' ;;
    fuzz_rtf) find "$SOURCE/tests/data" -name '*.rtf' ;;
    fuzz_text_catalog) find "$SOURCE/tests/data" -name '*.txt' ;;
    fuzz_sml|fuzz_settings_merge) find "$SOURCE/tests/data" -name '*.sml' ;;
    fuzz_local) find "$SOURCE/tests/data" "$SOURCE/foundation/langs" -name '*.local' ;;
    fuzz_delimited) find "$SOURCE/tests/data" -name '*.txt' -o -name '*.csv' ;;
    *) find "$SOURCE/tests/data" -type f -size -64k ;;
  esac
}

STATUS=0
for H in $HARNESSES; do
  CORPUS=$BUILD/fuzz/corpus/$H
  FINDINGS=$BUILD/fuzz/findings/$H
  mkdir -p "$CORPUS" "$FINDINGS"
  seeds "$H" | while read -r F; do
    [ -f "$F" ] && [ "$(wc -c <"$F")" -le 1048576 ] && cp "$F" "$CORPUS/$(echo "$F" | md5sum | cut -c1-16)"
  done
  echo "== $H: $SECONDS_EACH s"
  # The sanitized harnesses hold every input to 20x its size in heap (fuzz_budget.h). The flags
  # stop what runs away before that check ends: with inputs up to 64 KB, one allocation of 2 MB
  # (over 20x the largest input) is a finding, a hang is one after 10 s of the slowed-down run,
  # and the whole process, sanitizer shadow and quarantine included, stays under 2 GB. A harness
  # whose reader makes a record of every few bytes has room for each record too: 64 KB of text
  # can make 32,768 entries, whose saved catalog is one buffer of some 4 MB.
  MALLOC_MB=2
  [ "$H" = fuzz_text_catalog ] && MALLOC_MB=16
  if ! "$BUILD/fuzz/$H" "$CORPUS" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 \
      -malloc_limit_mb="$MALLOC_MB" -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$FINDINGS/" \
      >"$FINDINGS.log" 2>&1; then
    STATUS=1
    echo "   FOUND something: see $FINDINGS.log and $FINDINGS/"
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$FINDINGS.log" | sed 's/^/   /'
  # Every input of the grown corpus once more without sanitizers: at most 1 s per MB each.
  if ! "$PLAIN/fuzz/$H" "$CORPUS" -runs=0 -max_len=65536 -artifact_prefix="$FINDINGS/slow-" \
      >"$FINDINGS.replay.log" 2>&1; then
    STATUS=1
    echo "   SLOW input: see $FINDINGS.replay.log and $FINDINGS/"
  fi
  echo "   replayed $(ls "$CORPUS" | wc -l) inputs without sanitizers"
done
exit $STATUS
