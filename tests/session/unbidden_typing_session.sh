#!/usr/bin/env bash
# What a translator who types on at 60 ms a key loses when a window they could not expect comes, on
# the built program under a window manager with keys from xdotool (Space, Return, keypad Enter,
# letters): nothing. One case a row:
#   outside english|arabic  another program changed the catalog; Ctrl+S and typing on: the save's
#                           Reload / Overwrite / Cancel question waits, no key answers it, every key
#                           is in the editor; once read, Esc cancels and a second Ctrl+S overwrites
#   close                   the same change, then Alt+F4 and Return at each question: "Save file?"
#                           takes its Return, the Reload question none; the window stays
#   failed                  the catalog's folder removed; Ctrl+S and typing on: the error stays to be
#                           read, every key is in the editor, and a save once the folder is back
#                           writes them all
#   cell                    a translation typed into an open cell, another program's change asked
#                           about in the pause, digits typed as the question comes: all in the cell;
#                           and Ctrl+S typed in an open cell over another change, typing on: the
#                           first key opens the cell again and the rest follow it
#   apply                   during a save's check, the Message Editor's Ctrl+S (Apply, then save) on
#                           a letter, Esc, and a letter typed into the same message in the main
#                           window: the kept Apply does not write over it
# Usage: unbidden_typing_session.sh <built tarnelo> <case> [english|arabic]. Exits 77 (skipped)
# without Xvfb, xdotool, openbox or msgfmt.
set -uo pipefail

program=$1
case_name=$2
language=${3:-english}
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt

# Ten untranslated messages, then ten translated ones.
german_messages 20 10 >"$work/c.po"
install_program "$program"
mkdir -p "$work/catalogs/sub" "$work/program/user"
saved="$work/catalogs/sub/c.po"
cp "$work/c.po" "$saved"
install_gated_msgfmt
options="$work/program/user/options.sml"
if [ "$language" = arabic ]; then
  # The program writes its interface files at its first start; the options then name the Arabic one.
  arabic="$work/program/langs/tarnelo.arabic.local"
  start_program
  wait_for 600 test -s "$arabic" || fail "the first start wrote no Arabic interface file"
  stop_program
  printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n  Application\n    Language File = %s\n' \
    "$arabic" >"$options"
  reload_title="^إعادة تحميل الملف$"
else
  printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n' >"$options"
  reload_title="^Reload file$"
fi

key_delay=60
# The letters and digits of message 1's translation in the file, whatever the line breaks.
typed_in_file() { [ "$(msgstr_of 1 "$saved" | tr -cd 'a-z0-9')" = "$1" ]; }
ran_since() { [ "$(runs)" -gt "$1" ]; }
theirs() { sed -i 's/^msgid "Message 20"$/msgid "Message 20 (theirs)"/' "$saved"; }
# A box that stays after the keys: no key answered it.
still_asks() {
  sleep 0.3
  box_shown "$1" || fail "$case_name: a key typed on answered \"$1\"; shown: $(shown_names | tr '\n' ' ')"
}
# Once it could be read (it takes no click before), the translator clicks a button of the box.
read_and_click() {
  sleep 1
  click_box "$@"
}
# Once the keyboard has rested, the translator reads the box and gives it Esc.
read_and_escape() {
  sleep 1
  timeout 60 xdotool windowactivate --sync "$(shown "$1")" >/dev/null 2>&1
  answer "$1" Escape || fail "$case_name: Esc did not close \"$1\" once it could be read"
}

start_program "$saved"
activate "c\.po"
wait_for 200 checks_over || fail "the open-time check did not end"

case $case_name in
outside)
  send ctrl+t
  xdotool type --delay 60 "first"
  theirs
  before=$(cksum <"$saved")
  send ctrl+s
  xdotool key --delay 60 space w 1 Return w 2 KP_Enter w 3 space space Return space x
  still_asks "$reload_title"
  [ "$(cksum <"$saved")" = "$before" ] || fail "outside: the other program's change is gone"
  read_and_escape "$reload_title"
  [ "$(cksum <"$saved")" = "$before" ] || fail "outside: Esc wrote the file"
  activate "c\.po"
  send ctrl+s
  wait_for 50 box_shown "$reload_title" || fail "outside: the second Ctrl+S did not ask"
  # Reload, Overwrite, Cancel: Overwrite is in the middle in both directions.
  read_and_click "$reload_title" 2 3 || fail "outside: Overwrite did not answer"
  wait_for 100 typed_in_file firstw1w2w3x ||
    fail "outside: a typed key was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  ;;
close)
  send ctrl+t
  xdotool type --delay 60 "first"
  theirs
  before=$(cksum <"$saved")
  send alt+F4
  xdotool key --delay 60 Return Return Return Return Return Return
  still_asks "$reload_title"
  alive "$app_pid" || fail "close: the program ended"
  read_and_escape "$reload_title"
  sleep 1
  alive "$app_pid" || fail "close: the program ended after Cancel"
  box_shown "c\.po" || fail "close: the window closed after Cancel"
  [ "$(cksum <"$saved")" = "$before" ] || fail "close: the other program's change is gone"
  ;;
failed)
  send ctrl+t
  xdotool type --delay 60 "first"
  rm -rf "$work/catalogs/sub"
  send ctrl+s
  xdotool key --delay 60 space w 1 Return w 2 KP_Enter w 3 space space Return space x
  still_asks "^Error$"
  sleep 1
  box_shown "^Error$" || fail "failed: the error went before it could be read"
  read_and_click "^Error$" 1 1 || fail "failed: Ok did not close the error"
  mkdir -p "$work/catalogs/sub"
  activate "c\.po"
  send ctrl+s
  wait_for 100 typed_in_file firstw1w2w3x ||
    fail "failed: a typed key was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  ;;
cell)
  # The list, its first message's translation opened in its cell by F2.
  send ctrl+w F2
  xdotool type --delay 60 "abc"
  theirs
  wait_for 50 box_shown "$reload_title" || fail "cell: another program's change was not asked about"
  xdotool type --delay 60 "123456"
  still_asks "$reload_title"
  # Yes, No: No keeps the window's copy.
  read_and_click "$reload_title" 2 2 || fail "cell: No did not answer"
  activate "c\.po"
  send Return
  send ctrl+s
  wait_for 50 box_shown "$reload_title" || fail "cell: the save did not ask about the other program's change"
  read_and_click "$reload_title" 2 3 || fail "cell: Overwrite did not answer"
  wait_for 100 typed_in_file abc123456 ||
    fail "cell: a typed key was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  # Ctrl+S typed in the open cell of message 2 over another change, and typing on: the first key
  # opens the cell again, the rest follow it there.
  activate "c\.po"
  send ctrl+w Down F2
  xdotool type --delay 60 "def"
  sed -i 's/^msgid "Message 19"$/msgid "Message 19 (theirs)"/' "$saved"
  send ctrl+s
  xdotool key --delay 60 7 8 space 9
  still_asks "$reload_title"
  read_and_click "$reload_title" 3 3 || fail "cell: Cancel did not answer"
  activate "c\.po"
  send Return
  send ctrl+s
  wait_for 50 box_shown "$reload_title" || fail "cell: the second save did not ask about the other program's change"
  read_and_click "$reload_title" 2 3 || fail "cell: Overwrite did not answer"
  wait_for 100 sh -c "[ \"\$(awk -v id='msgid \"Message 2\"' '\$0 == id { getline; print; exit }' '$saved')\" = 'msgstr \"def78 9\"' ]" ||
    fail "cell: a key typed after Ctrl+S was lost; message 2 holds \"$(msgstr_of 2 "$saved")\""
  ;;
apply)
  send ctrl+t
  xdotool type --delay 60 "eins"
  rm -f "$gate"
  before=$(runs)
  send ctrl+s
  wait_for 100 ran_since "$before" || fail "apply: Ctrl+S started no check"
  send ctrl+d
  activate "Message Editor"
  send ctrl+End b ctrl+s Escape
  wait_for 50 sh -c '! xdotool search --onlyvisible --name "Message Editor" >/dev/null 2>&1' ||
    fail "apply: Esc did not close the Message Editor"
  activate "c\.po"
  send ctrl+t End c
  touch "$gate"
  wait_for 200 checks_over || fail "apply: the check did not end"
  # The kept Apply and the kept save have had their turn once the file holds the typed letter.
  wait_for 100 typed_in_file einsc ||
    fail "apply: the kept Apply wrote over the typing; message 1 holds \"$(msgstr_of 1 "$saved")\""
  sleep 2
  send ctrl+s
  wait_for 200 checks_over || fail "apply: the last check did not end"
  sleep 1
  typed_in_file einsc || fail "apply: message 1 holds \"$(msgstr_of 1 "$saved")\""
  ;;
*)
  fail "no case $case_name"
  ;;
esac

stop_program
echo "unbidden typing session passed: $case_name ($language)"
