#!/usr/bin/env bash
# File > Save As and the update window's Update, on a real X server with keys from xdotool as a
# person types them (40 ms a key), on a catalog of two thousand messages:
# 1. without "Create MO file on save": a word in message 4, Save As e.po in the real file dialog,
#    then 120 characters typed on: they are message 4's, and a Ctrl+S writes them all into e.po;
# 2. with the option: a word in message 6, Save As f.po, and words typed on while msgfmt makes f.mo
#    and after: no question comes, and Ctrl+S writes every word into f.po, beside f.mo;
# 3. Catalog > Update/Merge from File with a reference, then a word, Ctrl+S, and the update window's
#    Start update while the save's check runs: nothing is asked and nothing is written until the
#    check ends; then the update asks its options and writes the updated catalog. Select Reference
#    catalog given by Space during the check shows its file dialog, which takes Esc at once.
# msgfmt waits at a gate the script holds shut while it types.
# Usage: save_as_session.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool, openbox or
# msgfmt.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt

catalog="$work/d.po"
german_messages 2000 >"$catalog"
install_program "$program" "$catalog" d.po
saved="$work/catalogs/d.po"
install_gated_msgfmt
mkdir -p "$work/program/user"
options() {
  printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n  Create MO On Save = %s\n' "$1" \
    >"$work/program/user/options.sml"
}

start() {
  start_program "$1"
  activate "$(basename "$1")"
  wait_for 200 checks_over || fail "the open-time check did not end"
}
# Any window of the program shown besides the main window, whose title names File.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    xdotool getwindowname "$w" | grep -qv "$1" && return 0
  done
  return 1
}
# File > Save As (the File menu's sixth item), the name typed into the real file dialog.
save_as() {
  menu Down Down Down Down Down Down
  wait_for 100 box_shown '^Save As$' || fail "Save As showed no file dialog"
  activate '^Save As$'
  send ctrl+a
  xdotool type --delay 40 "$1"
  send Return
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1' || fail "the file dialog stayed open"
}
# Gives the window of that title the key, again after each rest while it stays (a window nobody
# just asked for takes no key until the keyboard has rested); false when it never goes.
answer() {
  local title=$1 key=$2 try
  for ((try = 0; try < 10; try++)); do
    timeout 60 xdotool windowactivate --sync "$(shown "$title")" >/dev/null 2>&1
    send "$key"
    wait_for 15 sh -c "[ -z \"\$(xdotool search --onlyvisible --name '$title' 2>/dev/null)\" ]" && return 0
  done
  return 1
}
# Polls, in the background until stopped, for a box titled Save File; notes it in $work/asked.
watch_questions() {
  rm -f "$work/asked"
  (while kill -0 $$ 2>/dev/null; do box_shown "Save File" && echo seen >"$work/asked"; sleep 0.05; done) &
  watcher=$!
}

# 1. Without the MO file: the typing after Save As goes on in message 4.
options false
start "$saved"
send ctrl+Down ctrl+Down ctrl+Down ctrl+t
xdotool type --delay 40 "vier"
save_as "$work/catalogs/e.po"
typed=$(printf 'x%.0s' $(seq 1 40))$(printf 'y%.0s' $(seq 1 40))$(printf 'z%.0s' $(seq 1 40))
xdotool type --delay 40 "$typed"
wait_for 100 sh -c "xdotool search --onlyvisible --name 'e\.po' >/dev/null 2>&1" || fail "the window is not named after e.po"
send ctrl+s
wait_for 100 sh -c "grep -q 'vier$typed' '$work/catalogs/e.po'" ||
  fail "Save As without the MO file: message 4 of e.po holds \"$(msgstr_of 4 "$work/catalogs/e.po")\""
wait_for 200 checks_over || fail "the last save's check did not end"
stop_program
echo "after Save As, 120 characters typed on are message 4's"

# 2. With the MO file made on save: the words typed while msgfmt makes f.mo and after are kept and
#    answer nothing.
options true
start "$saved"
send ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+t
xdotool type --delay 40 "sechs"
watch_questions
rm -f "$gate"
before=$(runs)
save_as "$work/catalogs/f.po"
words="w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16"
# The MO file's msgfmt ends in the middle of the words.
(sleep 1 && touch "$gate") &
xdotool type --delay 40 " $words"
[ "$(runs)" -gt "$before" ] || fail "Save As ran no msgfmt"
wait_for 200 checks_over || fail "the MO file's msgfmt did not end"
# A question the end of that run asked would show at once, or be kept until the typing pauses with
# the commands given after it kept behind it: the watch goes on until the Ctrl+S after the typing has
# written f.po and its check is over.
send ctrl+s
wait_for 100 sh -c "grep -q 'sechs $words' '$work/catalogs/f.po'"
f_po_written=$?
wait_for 200 checks_over || fail "the last save's check did not end"
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null
[ -f "$work/asked" ] && fail "Save As with the MO file asked \"Save File\" while the user typed"
[ "$f_po_written" = 0 ] ||
  fail "Save As with the MO file: message 6 of f.po holds \"$(msgstr_of 6 "$work/catalogs/f.po")\""
[ -s "$work/catalogs/f.mo" ] || fail "Save As made no f.mo"
stop_program
echo "after Save As with the MO file, every word typed on is in f.po and nothing was asked"

# 3. The update window's Start update during a save's check.
options false
reference="$work/catalogs/ref.po"
sed 's/^msgid "Message 3"$/msgid "Message 3."/' "$saved" >"$reference"
start "$saved"
menu Right Right Right Down Down Down
wait_for 100 box_shown '^Open' || fail "Update/Merge from File asked for no reference"
activate '^Open'
send ctrl+a
xdotool type --delay 40 "$reference"
send Return
wait_for 100 box_shown 'Update' || fail "no update window"
merge=$(shown 'Update')
activate "d\.po"
send ctrl+t
xdotool type --delay 40 "zwei"
written=$(stat -c %Y.%i "$saved")
watch_questions
rm -f "$gate"
before=$(runs)
send ctrl+s
wait_for 100 sh -c "[ \"\$(stat -c %Y.%i '$saved')\" != '$written' ]" || fail "Ctrl+S did not write d.po"
wait_for 100 sh -c "[ \"\$(wc -l <'$work/msgfmt.runs')\" -gt $before ]" || fail "the save ran no check"
written=$(stat -c %Y.%i "$saved")
send ctrl+t
xdotool type --delay 40 " drei"
# Start update: the window's second button, after Select Reference catalog.
timeout 60 xdotool windowactivate --sync "$merge" || fail "the update window did not become active"
send Tab
send space
# Then Select Reference catalog (Shift+Tab back to it), which is no change of the catalog and shows
# its file dialog at once: once it shows, the window has handled the Start update before it, and an
# update that did not wait has asked, shown its options or written by then.
send shift+Tab
send space
answered() { box_shown '^Open reference file$' || box_shown 'Update Options' || [ -f "$work/asked" ]; }
wait_for 100 answered || fail "Select Reference catalog showed no file dialog after Start update"
[ -f "$work/asked" ] && fail "Start update asked \"Save File\" under the save's check"
box_shown 'Update Options' && fail "Start update showed its options under the save's check"
[ "$(stat -c %Y.%i "$saved")" = "$written" ] || fail "Start update wrote d.po under the save's check"
# The dialog is what Space on its button asked for, during the run too: it takes Esc at once (never
# the update window behind it, where Esc would drop the comparison).
send Escape
wait_for 100 sh -c "! xdotool search --onlyvisible --name '^Open reference file$' >/dev/null 2>&1" ||
  fail "Esc did not close the reference's file dialog Space had asked for"
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null
touch "$gate"
wait_for 200 checks_over || fail "the save's check did not end"
wait_for 100 box_shown 'Update Options' || fail "Start update did not go on after the check"
answer 'Update Options' Return || fail "Return did not start the update"
wait_for 100 box_shown 'Save File' || fail "the update did not ask about \" drei\""
answer 'Save File' alt+s || fail "Alt+S did not answer the save question"
wait_for 100 sh -c "grep -q 'zwei drei' '$saved'" || fail "d.po lacks the words typed: \"$(msgstr_of 1 "$saved")\""
wait_for 100 sh -c "ls '$work/catalogs' | grep -v '^[def]\.po$\|^ref\.po$\|\.mo$' | grep -q ." ||
  fail "the update wrote no catalog: $(ls "$work/catalogs")"
stop_program
echo "the update window's Start update waited for the save's check, then asked and wrote"

echo "save as session passed"
exit 0
