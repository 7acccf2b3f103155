#!/bin/sh
# Runs one case of a benchmark program once, as briefly as the library lets it: the suite sees that
# the program still runs without paying for its measurements.
# Usage: smoke.sh <benchmark program> [case]: the first case listed, or the first whose name starts
# with the given one.
bench=$1
first=$("$bench" --benchmark_list_tests=true | grep -m1 -F -e "${2:-}")
[ -n "$first" ] || { echo "no benchmark ${2:-} listed by $bench"; exit 1; }
# The name as a regular expression that matches it alone.
pattern=$(printf '%s' "$first" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
out=$("$bench" --benchmark_filter="^${pattern}\$" --benchmark_min_time=0.0001 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" = 0 ] || exit "$status"
# The library reports a filter that matches nothing and still exits 0.
printf '%s\n' "$out" | grep -q -F -e "$first" || { echo "the case $first did not run"; exit 1; }
