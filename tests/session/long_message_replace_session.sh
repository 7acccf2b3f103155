#!/usr/bin/env bash
# Replace All on a first translation of 16 MB ("x\n" over and over, on one line), on the built program
# under a window manager: Ctrl+H, find x, replace by y, Alt+A. SIGTERM once the program has spent half
# a second of CPU on it finds the change under way (it took 9 s of CPU and gave way nowhere, so the
# program's 4 s alarm ended it, status 142, without its lists). The change gives way as it goes: the
# program ends by its own shut-down within 5 s, status 0, with the recent-files list and the search
# history written.
# Usage: long_message_replace_session.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool
# or openbox.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800
install_program "$program"

send() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

catalog="$work/catalogs/replace_16mb.po"
{ printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "Lines"\nmsgstr "'
  awk 'BEGIN { s = "x\\n"; while (length(s) < 16777216) s = s s; printf "%s", substr(s, 1, 16777215) }'
  printf '"\n\nmsgid "Short"\nmsgstr "x"\n'; } >"$catalog"
# Without msgfmt the catalog is shown at once: no check runs beside the change.
PATH=/usr/bin/false-only QT_QPA_PLATFORM=xcb "$work/program/tarnelo" "$catalog" >"$work/app.log" 2>&1 &
app_pid=$!
activate "replace_16mb.po"
send ctrl+h
activate "Replace Text"
# The find text is filled from the current cell: typed over.
send ctrl+a
xdotool type x
send Tab
xdotool type y
before=$(cpu_seconds)
xdotool key --clearmodifiers alt+a
# Under way: half a second of CPU spent on it, however slowly a loaded machine gives it.
under_way() { awk -v a="$(cpu_seconds)" -v b="$before" 'BEGIN { exit !(a - b >= 0.5) }'; }
wait_for 600 under_way || fail "Replace All never started"
alive "$app_pid" || fail "the program ended before SIGTERM"
kill -TERM "$app_pid"
for ((i = 0; i < 50; i++)); do
  alive "$app_pid" || break
  sleep 0.1
done
alive "$app_pid" && fail "SIGTERM during Replace All did not end the program within 5 s"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" = 0 ] || fail "SIGTERM during Replace All: the program ended with status $status, not by its own shut-down"
for list in recent_files.txt search_history.txt; do
  [ -f "$work/program/user/$list" ] || fail "SIGTERM during Replace All: $list was not written"
done
echo "session passed: SIGTERM during Replace All on 16 MB ends the program by its own shut-down"
exit 0
