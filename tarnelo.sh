#!/usr/bin/env bash
# Installs what is missing, builds Tarnelo and starts it: ./tarnelo.sh [catalog [line]]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tarnelo
args=()
# A relative catalog path is given relative to where the user started the script.
if [ $# -ge 1 ]; then
  case "$1" in
    /*) args+=("$1") ;;
    *) args+=("$OLDPWD/$1") ;;
  esac
  shift
fi
exec ./build/bin/tarnelo "${args[@]}" "$@"
