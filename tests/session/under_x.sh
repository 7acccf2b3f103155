#!/usr/bin/env bash
# Runs a test program on its own X server (Xvfb, no window manager) with Qt's X11 platform, so
# the program's windows get their mouse and keys from the server, as xdotool sends them.
# Usage: under_x.sh <program> [arguments]. Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail

source "$(dirname "$0")/x_lib.sh"
need_tools Xvfb xdotool
start_x 1600x900
QT_QPA_PLATFORM=xcb "$@"
