#!/usr/bin/env bash
# File > Properties on the built program under a real X server with a window manager and the
# accessibility bus: a header comment typed into an open cell of the comments table is in the file
# Ctrl+S writes after OK by Alt+O, by a click and after Ctrl+PgDown, and not after Cancel
# (open_cell_view.py).
# Usage: open_cell_session.sh <built tarnelo>. Exits 77 (skipped) without the tools.
set -uo pipefail

program=$1
here=$(dirname "$0")
source "$here/x_lib.sh"
need_tools Xvfb xdotool openbox xprop dbus-run-session
need_atspi
start_x 1600x1000
start_wm
printf '%s\n' '# Greetings.' '# Copyright (C) 2026 Sample Authors' 'msgid ""' 'msgstr ""' \
  '"Project-Id-Version: cells 1.0\n"' '"Language: fr\n"' '"MIME-Version: 1.0\n"' \
  '"Content-Type: text/plain; charset=UTF-8\n"' '"Content-Transfer-Encoding: 8bit\n"' '' \
  'msgid "Open"' 'msgstr "Ouvrir"' >"$work/cells.po"
install_program "$program" "$work/cells.po" cells.po
# No introductory window over the main one.
mkdir -p "$work/program/user"
printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n' >"$work/program/user/options.sml"

dbus-run-session -- bash -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" "$2" >>"$3" 2>&1 &
  app=$!
  timeout 600 /usr/bin/python3 "$4" cells.po "$2"
  status=$?
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  kill "$bus" 2>/dev/null
  exit $status
' "$launcher" "$work/program/tarnelo" "$work/catalogs/cells.po" "$work/app.log" "$here/open_cell_view.py" \
  2>>"$work/bus.log" || fail "Properties' open cell"

echo "session passed: the header comment of an open cell saved after OK by Alt+O, a click and Ctrl+PgDown, dropped by Cancel"
exit 0
