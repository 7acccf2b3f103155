#!/usr/bin/env bash
# The program as a screen reader sees it, under a real X server with a window manager and the
# accessibility bus (AT-SPI), started in English or in Arabic: every push button of the main
# window is named in words, Down and Up in the message list and in Properties' Header comments table
# are heard on the new row, the list's menu opened by the keys stands on its first item, the find box
# is named by its label, and Properties' Header page and its language field are reached by keys
# alone, the introductory window's focus stops are push buttons named without their keys, one for each
# action, no menu item is named with its key, and the page buttons of Properties, Options and the
# xgettext manager are page tabs, one selected, beside one focused object; the page keys on a box of
# Options, Properties and the xgettext manager leave
# the box and the language; a key step on Options' box and Escape leave the options file
# (screen_reader_view.py). Or, in English, a read of the main window while a save's msgfmt check is
# held: answered as fast as without the check (screen_reader_check.py).
# Each part is bounded by the conditions it waits on, not by a budget of the clock.
# Usage: screen_reader_session.sh <built tarnelo> <catalog> english|arabic|check. Exits 77 (skipped)
# without the tools.
set -uo pipefail

program=$1
catalog=$2
part=$3
here=$(dirname "$0")
source "$here/x_lib.sh"
need_tools Xvfb xdotool openbox xprop dbus-run-session
[ "$part" = check ] && need_tools msgfmt
need_atspi
start_x 1600x1000
start_wm
install_program "$program" "$catalog" reader.po

# One start: the program on the session's own bus with the accessibility bus beside it, a reader
# script (given its arguments) looking at it, the program ended.
look() {
  local reader=$1
  shift
  dbus-run-session -- bash -c '
    "$0" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" "$2" >>"$3" 2>&1 &
    app=$!
    /usr/bin/python3 "${@:4}"
    status=$?
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    kill "$bus" 2>/dev/null
    exit $status
  ' "$launcher" "$work/program/tarnelo" "$work/catalogs/reader.po" "$work/app.log" "$here/$reader" "$@" \
    2>>"$work/bus.log"
}

arabic="$work/program/langs/tarnelo.arabic.local"
case $part in
english)
  look screen_reader_view.py reader.po "" "$work/program/user/options.sml" || fail "the English start"
  echo "screen reader session passed: names in words and Properties by keys, in English"
  ;;
arabic)
  # The program writes its interface files at its first start; the options then name the Arabic one.
  QT_QPA_PLATFORM=xcb "$work/program/tarnelo" >>"$work/app.log" 2>&1 &
  app_pid=$!
  wait_for 600 test -s "$arabic" || fail "the first start wrote no Arabic interface file"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
  app_pid=""
  printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n  Application\n    Language File = %s\n' "$arabic" \
    >"$work/program/user/options.sml"
  look screen_reader_view.py reader.po "$arabic" "$work/program/user/options.sml" || fail "the Arabic start"
  echo "screen reader session passed: names in words and Properties by keys, in Arabic"
  ;;
check)
  install_gated_msgfmt
  mkdir -p "$work/program/user"
  printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n' >"$work/program/user/options.sml"
  look screen_reader_check.py reader.po "$gate" "$work/msgfmt.runs" || fail "the read during a held check"
  echo "screen reader session passed: the main window read during a held check as fast as without it"
  ;;
*)
  fail "no part $part: english, arabic or check"
  ;;
esac
exit 0
