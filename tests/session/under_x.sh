#!/usr/bin/env bash
# Runs a test program on its own X server (Xvfb) with Qt's X11 platform, so the program's windows
# get their mouse and keys from the server, as xdotool sends them. With --wm a window manager
# stacks and activates the windows, as on a desktop; without it there is none.
# With --screen WIDTHxHEIGHT the screen has that size (1600x900 by default). With --atspi the
# program runs on a session bus of its own with the accessibility bus beside it and Qt's
# accessibility on, as under a screen reader.
# Usage: under_x.sh [--wm] [--screen WxH] [--atspi] <program> [arguments]. Exits 77 (skipped) without
# the tools.
set -uo pipefail

source "$(dirname "$0")/x_lib.sh"
with_wm=0
with_atspi=0
screen=1600x900
while :; do
  case "${1:-}" in
  --wm) with_wm=1; shift ;;
  --screen) screen=$2; shift 2 ;;
  --atspi) with_atspi=1; shift ;;
  *) break ;;
  esac
done
need_tools Xvfb xdotool
[ "$with_wm" = 1 ] && need_tools openbox xprop
[ "$with_atspi" = 1 ] && { need_tools dbus-run-session; need_atspi; }
start_x "$screen"
[ "$with_wm" = 1 ] && start_wm
if [ "$with_atspi" = 0 ]; then
  QT_QPA_PLATFORM=xcb "$@"
  exit
fi
# The buses' own complaints go to a log; the program's to the error output.
dbus-run-session -- bash -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" 2>&3
  status=$?
  kill "$bus" 2>/dev/null
  wait "$bus" 2>/dev/null
  exit $status
' "$launcher" "$@" 3>&2 2>>"$work/bus.log"
