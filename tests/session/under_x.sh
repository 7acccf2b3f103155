#!/usr/bin/env bash
# Runs a test program on its own X server (Xvfb, no window manager) with Qt's X11 platform, so
# the program's windows get their mouse and keys from the server, as xdotool sends them.
# Usage: under_x.sh <program> [arguments]. Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    # A run that installed every tool fails without one instead of skipping.
    [ "${TARNELO_REQUIRE_TOOLS:-}" = 1 ] && { echo "FAIL: $tool is missing although this run installs it"; exit 1; }
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x900x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 200; i++)); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb "$@"
