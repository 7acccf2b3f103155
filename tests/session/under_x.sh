#!/usr/bin/env bash
# Runs a test program on its own X server (Xvfb) with Qt's X11 platform, so the program's windows
# get their mouse and keys from the server, as xdotool sends them. With --wm a window manager
# stacks and activates the windows, as on a desktop; without it there is none.
# With --screen WIDTHxHEIGHT the screen has that size (1600x900 by default).
# Usage: under_x.sh [--wm] [--screen WxH] <program> [arguments]. Exits 77 (skipped) without the tools.
set -uo pipefail

source "$(dirname "$0")/x_lib.sh"
with_wm=0
screen=1600x900
while :; do
  case "${1:-}" in
  --wm) with_wm=1; shift ;;
  --screen) screen=$2; shift 2 ;;
  *) break ;;
  esac
done
need_tools Xvfb xdotool
[ "$with_wm" = 1 ] && need_tools openbox xprop
start_x "$screen"
[ "$with_wm" = 1 ] && start_wm
QT_QPA_PLATFORM=xcb "$@"
