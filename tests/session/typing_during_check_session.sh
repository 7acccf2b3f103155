#!/usr/bin/env bash
# Keys and clicks given while a save's msgfmt check runs reach the window, on a real X server with
# keys from xdotool as a person types them: on a catalog of a few thousand messages,
# 1. "abc", Ctrl+S, then 33 characters at 20 ms a key: after a second save the file holds all 36;
# 2. a word on one message, Ctrl+S, a click on the row two below it during the check, Ctrl+T and a
#    second word: the second word is that row's translation, never glued onto the first.
# The check is made to last a second (a msgfmt in the program folder's gettext/ that waits, then
# runs the real one), so the keys always come while it runs.
# Usage: typing_during_check_session.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool,
# openbox or msgfmt.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt

# Three thousand messages; the first ten have no translation yet.
catalog="$work/typing.po"
german_messages 3000 10 >"$catalog"
install_program "$program" "$catalog" typing.po
saved="$work/catalogs/typing.po"
# Each check waits while the gate is shut: the keys of a case are all sent while its check runs, and
# the case opens the gate once they are.
install_gated_msgfmt

key_delay=60
# A check started after the given count of runs (the save writes the file first, then checks it).
ran_since() { wait_for 100 sh -c "[ \"\$(wc -l <'$work/msgfmt.runs' 2>/dev/null || echo 0)\" -gt $1 ]"; }
inode() { stat -c %i "$saved"; }
save_and_wait() {
  local before
  before=$(inode)
  send ctrl+s
  wait_for 100 sh -c "[ \"\$(stat -c %i '$saved')\" != '$before' ]" || fail "$1: Ctrl+S did not write the catalog"
  wait_for 200 checks_over || fail "$1: the save's check did not end"
}

start_program "$saved"
activate "typing.po"
main=$(shown "typing.po")
# The open-time check is over, so the save's is the one the keys come in.
wait_for 200 sh -c '[ "$(wc -l <"'"$work"'/msgfmt.runs" 2>/dev/null || echo 0)" -ge 2 ]' ||
  fail "the open-time check did not run"
wait_for 200 checks_over || fail "the open-time check did not end"

# 1. A word on row 1, Ctrl+S, and during the save's check a click on row 3, Ctrl+T and a second
#    word: the second word is message 3's translation, and message 1 keeps the first alone. The rows
#    stand below the menu, the tool bar and the grid's title row, 24 pixels apart under this X
#    server's fonts.
send ctrl+t
xdotool type --delay 20 "premier"
before=$(runs)
rm -f "$gate"
xdotool key --clearmodifiers ctrl+s
xdotool mousemove --window "$main" 200 $((81 + 2 * 24)) click 1
xdotool key --clearmodifiers ctrl+t
xdotool type --delay 20 "troisieme"
ran_since "$before" || fail "no msgfmt check ran around the click"
touch "$gate"
wait_for 200 checks_over || fail "the save's check did not end"
save_and_wait "the save after the click"
[ "$(msgstr_of 1 "$saved")" = "premier" ] || fail "message 1 holds \"$(msgstr_of 1 "$saved")\", not the first word alone"
[ "$(msgstr_of 3 "$saved")" = "troisieme" ] || fail "message 3 holds \"$(msgstr_of 3 "$saved")\", not the word typed after the click"
echo "a word typed after a click on row 3 during the check is message 3's"

# 2. Two rows down (message 5): "abc", Ctrl+S, and 33 more characters at 20 ms a key while the check
#    runs; after a second save the file holds all 36.
send ctrl+Down ctrl+Down
xdotool type --delay 20 "abc"
before=$(runs)
rm -f "$gate"
xdotool key --clearmodifiers ctrl+s
xdotool type --delay 20 "0123456789defghijklmnopqrstuvwxyz"
ran_since "$before" || fail "no msgfmt check ran around the keys"
touch "$gate"
wait_for 200 checks_over || fail "the save's check did not end"
save_and_wait "the second save"
got=$(msgstr_of 5 "$saved")
[ "$got" = "abc0123456789defghijklmnopqrstuvwxyz" ] ||
  fail "typed around Ctrl+S: the file holds \"$got\" for message 5"
echo "36 characters typed around Ctrl+S are all in the file"

kill -TERM "$app_pid"
wait_for 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end"
wait "$app_pid" 2>/dev/null
app_pid=""
