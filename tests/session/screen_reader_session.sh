#!/usr/bin/env bash
# The program as a screen reader sees it, under a real X server with a window manager and the
# accessibility bus (AT-SPI), started in English and then in Arabic: every push button of the main
# window is named in words, and Properties' Header page and its language field are reached by keys
# alone, the introductory window's focus stops are push buttons named without their keys, one for each
# action, no menu item is named with its key, and the page buttons of Properties, Options and the
# xgettext manager are page tabs, one selected, beside one focused object; the page keys on a box of
# Options, Properties and the xgettext manager leave
# the box and the language; a key step on Options' box and Escape leave the options file
# (screen_reader_view.py).
# Usage: screen_reader_session.sh <built tarnelo> <catalog>. Exits 77 (skipped) without the tools.
set -uo pipefail

program=$1
catalog=$2
here=$(dirname "$0")
source "$here/x_lib.sh"
need_tools Xvfb xdotool openbox xprop dbus-run-session
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  [ "${TARNELO_REQUIRE_TOOLS:-}" = 1 ] && { echo "FAIL: at-spi2-core or python3-pyatspi is missing although this run installs it"; exit 1; }
  echo "at-spi2-core or python3-pyatspi is not installed: skipped"
  exit 77
fi
start_x 1600x1000
start_wm
install_program "$program" "$catalog" reader.po

# One start: the program on the session's own bus with the accessibility bus beside it, the view
# looked at, the program ended.
look() {
  local local_file=$1
  dbus-run-session -- bash -c '
    "$0" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" "$2" >>"$3" 2>&1 &
    app=$!
    timeout 300 /usr/bin/python3 "$4" reader.po "$5" "$6"
    status=$?
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    kill "$bus" 2>/dev/null
    exit $status
  ' "$launcher" "$work/program/tarnelo" "$work/catalogs/reader.po" "$work/app.log" "$here/screen_reader_view.py" \
    "$local_file" "$work/program/user/options.sml" 2>>"$work/bus.log"
}

look "" || fail "the English start"

# An Arabic start: the options name the Arabic interface, which the first start wrote beside it.
arabic="$work/program/langs/tarnelo.arabic.local"
[ -f "$arabic" ] || fail "the first start wrote no Arabic interface file"
printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n  Application\n    Language File = %s\n' "$arabic" \
  >"$work/program/user/options.sml"
look "$arabic" || fail "the Arabic start"

echo "screen reader session passed: names in words and Properties by keys, in English and Arabic"
exit 0
