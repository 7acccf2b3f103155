#!/usr/bin/env bash
# Runs a test program on its own X server (Xvfb) with Qt's X11 platform, so the program's windows
# get their mouse and keys from the server, as xdotool sends them. With --wm a window manager
# stacks and activates the windows, as on a desktop; without it there is none.
# Usage: under_x.sh [--wm] <program> [arguments]. Exits 77 (skipped) without the tools.
set -uo pipefail

source "$(dirname "$0")/x_lib.sh"
with_wm=0
[ "${1:-}" = --wm ] && { with_wm=1; shift; }
need_tools Xvfb xdotool
[ "$with_wm" = 1 ] && need_tools openbox xprop
start_x 1600x900
[ "$with_wm" = 1 ] && start_wm
QT_QPA_PLATFORM=xcb "$@"
