#!/usr/bin/env bash
# A question that comes when a save's msgfmt check ends is never answered by the translator who is
# still typing, on a real X server with keys from xdotool as a person types them (60 ms a key). On
# message 1: a word, Ctrl+S, and during the check
# 1. File > Revert to Saved (kept until the check ends; it asks "Reload ... and lose all changes?"),
# 2. Ctrl+O (kept; it asks whether to save the changes first),
# 3. another program writes the catalog's file (the window asks whether to reload it),
# then a dozen words typed on while the check ends. The question comes once the typing has paused:
# every word is still in the editor (Esc to the question, a save, and the file holds them all).
# Then Returns typed between letters as another program's change is asked about answer nothing, a
# Validate kept during a check takes none of the typing as its window comes, and Alt+F4 given while
# a kept save waits asks at once.
# The check waits for a gate this script opens while the words are typed, so the check always ends
# in the middle of them.
# Usage: questions_during_check_session.sh <built tarnelo>. Exits 77 (skipped) without Xvfb,
# xdotool, openbox or msgfmt.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt

catalog="$work/questions.po"
german_messages 2000 >"$catalog"
install_program "$program" "$catalog" questions.po
saved="$work/catalogs/questions.po"
install_gated_msgfmt

key_delay=60
ran_since() { [ "$(runs)" -gt "$1" ]; }

start_program "$saved"
activate "questions.po"
wait_for 200 sh -c '[ -f "'"$work"'/msgfmt.runs" ]' || fail "the open-time check did not run"
wait_for 200 checks_over || fail "the open-time check did not end"

words="w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12"
# One case: Given during the save's check of message 1, the words typed on while the check ends;
# the question Title comes after them and takes Esc; Ctrl+S then writes what the editor holds
# (Overwrite when the file was changed by another program).
question_case() {
  local name=$1 title=$2 before
  shift 2
  activate "questions.po"
  send ctrl+t ctrl+a
  xdotool type --delay 60 "$name"
  rm -f "$gate"
  before=$(runs)
  send ctrl+s
  wait_for 100 ran_since "$before" || fail "$name: Ctrl+S started no check"
  "$@"
  # The check ends while the words are typed.
  (sleep 1 && touch "$gate") &
  xdotool type --delay 60 " $words"
  wait_for 200 checks_over || fail "$name: the check did not end"
  wait_for 100 box_shown "$title" || fail "$name: no \"$title\" question after the typing"
  # The user reads the question, then answers it.
  timeout 60 xdotool windowactivate --sync "$(shown "$title")" >/dev/null 2>&1
  answer "$title" Escape || fail "$name: Esc did not close the question"
  activate "questions.po"
  send ctrl+s
  if [ "$name" = outside ]; then
    wait_for 100 box_shown "Reload file" || fail "$name: the save did not ask about the other program's change"
    answer "Reload file" alt+o || fail "$name: Alt+O did not answer the save's question"
  fi
  wait_for 100 sh -c "grep -q '$name $words' '$saved'" ||
    fail "$name: a typed word was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  wait_for 200 checks_over || fail "$name: the last save's check did not end"
  echo "$name: every word typed while the check ended is in the file"
}

question_case revert "Reload catalog" menu Down Down Down Down
question_case open "Save File" send ctrl+o
other() { sed -i 's/^msgid "Message 2000"$/msgid "Message 2000 (theirs)"/' "$saved"; }
question_case outside "Reload file" other

# Returns typed as another program's change is asked about: the translator types a translation with a
# line break after each letter (120 ms a key) right as "Reload file" shows. No Return answers it (one
# would have reloaded the file and lost the typing), all 26 letters land in the translation, and the
# question waits until the keyboard rests; Esc then keeps the window's copy, which a save writes.
returns_case() {
  local letters=abcdefghijklmnopqrstuvwxyz i
  activate "questions.po"
  send ctrl+t ctrl+a
  xdotool type --delay 120 "${letters:0:6}"
  sed -i 's/^msgid "Message 1999"$/msgid "Message 1999 (theirs)"/' "$saved"
  # The window's look at the file (once a second) comes while the typing goes on; the question waits
  # for the pause after it, and the typing goes on as the question comes.
  xdotool type --delay 240 "${letters:6:7}"
  sleep 0.8
  xdotool key --delay 120 "${letters:13:1}"
  for ((i = 14; i < 26; i++)); do
    xdotool key --delay 120 Return "${letters:i:1}"
  done
  wait_for 30 box_shown "Reload file" || fail "returns: a typed key answered the question, or none came"
  answer "Reload file" Escape || fail "returns: Esc did not close the question once the keyboard rested"
  activate "questions.po"
  send ctrl+s
  wait_for 100 box_shown "Reload file" || fail "returns: the save did not ask about the other program's change"
  answer "Reload file" alt+o || fail "returns: Alt+O did not answer the save's question"
  wait_for 100 sh -c "[ \"\$(awk -v id='msgid \"Message 1\"' '\$0 == id { getline; print; exit }' '$saved' | tr -cd a-z | sed 's/^msgstr//')\" = '$letters' ]" ||
    fail "returns: a typed letter was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  wait_for 200 checks_over || fail "returns: the save's check did not end"
  echo "returns: no Return answered the question, and all 26 letters are in the file"
}

# Validate given during a save's check, the translator typing on: it runs once the typing pauses,
# and its window, coming as the translator types on, takes none of those keys. Every word is in the
# translation, and the window stays up with its check run to its end.
validate_case() {
  local before words2="v1 v2 v3"
  activate "questions.po"
  send ctrl+t ctrl+a
  xdotool type --delay 60 "validate"
  rm -f "$gate"
  before=$(runs)
  send ctrl+s
  wait_for 100 ran_since "$before" || fail "validate: Ctrl+S started no check"
  menu Right Right Right Down
  (sleep 1 && touch "$gate") &
  xdotool type --delay 60 " $words"
  wait_for 200 checks_over || fail "validate: the save's check did not end"
  before=$(runs)
  # The typing pauses as long as the kept command waits for, and goes on as its window comes.
  sleep 0.8
  xdotool type --delay 60 " $words2"
  xdotool key --delay 60 Return Escape
  wait_for 100 box_shown "Validate" || fail "validate: the kept Validate did not open its window"
  wait_for 200 ran_since "$before" || fail "validate: Validate ran no check"
  wait_for 200 checks_over || fail "validate: Validate's check did not end"
  box_shown "Validate" || fail "validate: a typed key closed the Validate window, its check not run"
  sleep 1
  timeout 60 xdotool windowactivate --sync "$(shown Validate)" >/dev/null 2>&1
  answer "Validate" Escape || fail "validate: Esc did not close the Validate window once the keyboard rested"
  activate "questions.po"
  send ctrl+s
  wait_for 100 sh -c "grep -q 'validate $words $words2' '$saved'" ||
    fail "validate: a typed word was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  wait_for 200 checks_over || fail "validate: the last save's check did not end"
  echo "validate: every word typed around the kept Validate is in the file, and its check ran"
}

# The window's close (Alt+F4, which the window manager turns into its close) given while a save kept
# during a check waits for the translator's typing to pause: it asks about the unsaved work at once,
# as Exit does, before the kept save's check; Esc cancels it, and the kept save runs once the
# keyboard rests, with every word.
close_case() {
  local before
  activate "questions.po"
  send ctrl+t ctrl+a
  xdotool type --delay 60 "close"
  rm -f "$gate"
  before=$(runs)
  send ctrl+s
  wait_for 100 ran_since "$before" || fail "close: Ctrl+S started no check"
  send ctrl+s
  (sleep 1 && touch "$gate") &
  xdotool type --delay 60 " $words c1 c2"
  send alt+F4
  wait_for 30 box_shown "File Changed" || fail "close: the close did not ask at once"
  ! grep -q "close $words c1 c2" "$saved" || fail "close: the kept save ran before the close asked"
  before=$(runs)
  answer "File Changed" Escape || fail "close: Esc did not cancel the close"
  activate "questions.po"
  wait_for 100 ran_since "$before" || fail "close: the kept save did not run once the keyboard rested"
  wait_for 200 checks_over || fail "close: the kept save's check did not end"
  wait_for 100 sh -c "grep -q 'close $words c1 c2' '$saved'" ||
    fail "close: a typed word was lost; message 1 holds \"$(msgstr_of 1 "$saved")\""
  echo "close: Alt+F4 asked at once while a save was kept, and the save kept every word"
}

returns_case
validate_case
close_case

stop_program
