#!/usr/bin/env bash
# A Message Editor's Apply kept for a save's msgfmt check never writes over what the translator typed
# into the same message after it, on a real X server with keys from xdotool as a person types them
# (60 ms a key). On a message: a word, Ctrl+S, and during the check Ctrl+D, End, a letter and Ctrl+S
# in the Message Editor (its Apply and the save, both kept), Esc; then in the main window
# 1. nothing more: once the check is over the Apply is done and the save writes it;
# 2. End and a letter in the translation editor;
# 3. Ctrl+W (the list), F2, End and a letter in the message's grid cell, left open as the check ends;
# in 2 and 3 the letter typed last is what the file holds.
# Usage: kept_apply_session.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool, openbox
# or msgfmt.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt

catalog="$work/kept.po"
german_messages 200 10 >"$catalog"
install_program "$program" "$catalog" kept.po
saved="$work/catalogs/kept.po"
install_gated_msgfmt

key_delay=60
inode() { stat -c %i "$saved"; }

start_program "$saved"
activate "kept.po"
wait_for 200 sh -c '[ -f "'"$work"'/msgfmt.runs" ]' || fail "the open-time check did not run"
wait_for 200 checks_over || fail "the open-time check did not end"

# One case on message N (the current one): a word, Ctrl+S with the check held, the Message Editor's
# Apply and save given, then After (the main window's keys) while the check still runs; the check
# let go and the kept commands run. The file then holds message N as Expected.
one_case() {
  local n=$1 word=$2 after=$3 expected=$4 before written
  send ctrl+t
  xdotool type --delay "$key_delay" "$word"
  before=$(runs)
  rm -f "$gate"
  send ctrl+s
  wait_for 100 sh -c "[ \"\$(wc -l <'$work/msgfmt.runs' 2>/dev/null || echo 0)\" -gt $before ]" ||
    fail "message $n: no msgfmt check ran after Ctrl+S"
  written=$(inode)
  send ctrl+d
  wait_for 100 box_shown "Message Editor" || fail "message $n: the Message Editor did not come"
  activate "Message Editor"
  send End b ctrl+s Escape
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "Message Editor" >/dev/null 2>&1' ||
    fail "message $n: the Message Editor stayed"
  activate "kept.po"
  case $after in
  none) ;;
  editor) send ctrl+t End c ;;
  cell) send ctrl+w F2 End c ;;
  esac
  touch "$gate"
  # The kept save writes the file anew once the check and the pause in typing are over.
  wait_for 200 sh -c "[ \"\$(stat -c %i '$saved')\" != '$written' ]" ||
    fail "message $n: the kept save did not write the catalog"
  wait_for 200 checks_over || fail "message $n: the kept save's check did not end"
  got=$(msgstr_of "$n" "$saved")
  [ "$got" = "$expected" ] ||
    fail "message $n ($after typed after the Apply): the file holds \"$got\", not \"$expected\""
  echo "message $n, $after typed after the kept Apply: the file holds \"$got\""
}

one_case 1 eins none einsb
send ctrl+Down
one_case 2 zwei editor zweic
send ctrl+Down
one_case 3 drei cell dreic

stop_program
