#!/bin/sh
# Runs the first case of a benchmark program once, as briefly as the library lets it: the suite sees
# that the program still runs without paying for its measurements.
# Usage: smoke.sh <benchmark program>
bench=$1
first=$("$bench" --benchmark_list_tests=true | head -n1)
[ -n "$first" ] || { echo "no benchmark listed by $bench"; exit 1; }
# The name as a regular expression that matches it alone.
pattern=$(printf '%s' "$first" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
exec "$bench" --benchmark_filter="^${pattern}\$" --benchmark_min_time=0.0001
