#!/usr/bin/env bash
# What the user is asked before the open catalog or the message editor's text gives way, on a real
# X server under a window manager, keys from xdotool:
# 1. text typed in the Message Editor and left there: Ctrl+D on another row of the main window asks
#    "Apply changes?" (box "Translation changed"); Esc keeps the text unapplied, Apply stores it and
#    Ctrl+S saves it;
# 2. the save question before Find in Files > Open replaces a modified catalog names the open
#    catalog, not the file about to be opened: its box is the one Ctrl+O shows for the same catalog,
#    while the file found has a name far longer than the open one's.
# Usage: xdotool_replacing.sh <built tarnelo> <catalog whose first message is translated>.
# Exits 77 (skipped) without Xvfb, xdotool or openbox.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
app_stop_signal=KILL
start_desktop 1280x800
install_program "$program" "$catalog" fr.po
saved="$work/catalogs/fr.po"

box_gone() { ! box_shown "$1"; }
focused_is() { [ "$(xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null)" = "$1" ]; }
# The window of that title, shown, made active and holding the keyboard.
activate() {
  local window
  wait_for 150 box_shown "$1" || fail "no window \"$1\" (line ${BASH_LINENO[0]})"
  window=$(shown "$1")
  timeout 60 xdotool windowactivate --sync "$window" || fail "\"$1\" did not become active (line ${BASH_LINENO[0]})"
  wait_for 100 sh -c "[ \"\$(xdotool getwindowfocus)\" = \"$window\" ]" ||
    fail "\"$1\" did not take the keyboard (line ${BASH_LINENO[0]})"
}
# The size of the shown window of that title.
size_of() { xdotool getwindowgeometry --shell "$(shown "$1")" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' '; }
start() {
  start_program "$saved"
  activate "fr\\.po$"
}
stop() {
  kill -KILL "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

# 1. Typed in the Message Editor, then Ctrl+D on another row of the main window.
start
send ctrl+d
activate "^Message Editor$"
send ctrl+a
xdotool type --delay 80 "Nowe"
activate "fr\\.po$"
send ctrl+Down
send ctrl+d
wait_for 100 box_shown "^Translation changed$" || fail "Ctrl+D on another row dropped the typed text without a question"
wait_for 50 focused_is "Translation changed" || fail "the question did not take the keyboard"
send Escape
wait_for 50 box_gone "^Translation changed$" || fail "Esc did not answer the question"
activate "fr\\.po$"
send ctrl+d
wait_for 100 box_shown "^Translation changed$" || fail "Ctrl+D after Cancel did not ask again: the text was dropped"
wait_for 50 focused_is "Translation changed" || fail "the second question did not take the keyboard"
send Return  # Apply
wait_for 50 box_gone "^Translation changed$" || fail "Apply did not answer the question"
activate "fr\\.po$"
send ctrl+s
wait_for 100 sh -c "grep -q '^msgstr \"Nowe\"\$' '$saved'" || { grep -n '^msgstr' "$saved"; fail "the applied text was not saved"; }
stop

# 2. A file found by Find in Files, under a long name, opened over the modified catalog.
other="$work/catalogs/a folder whose name is much longer than the open catalog's own name/and one more level/de.po"
mkdir -p "$(dirname "$other")"
printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "Zebra crossing"\nmsgstr ""\n' >"$other"
mkdir -p "$work/program/user"
printf '%s\n' "$other" >"$work/program/user/recent_files.txt"
start
send ctrl+t
xdotool type --delay 80 "!"
# The question Ctrl+O asks about this catalog, as the reference.
send ctrl+o
wait_for 100 box_shown "^Save File$" || fail "Ctrl+O did not ask to save the modified catalog"
own=$(size_of "^Save File$")
send Escape
wait_for 50 box_gone "^Save File$" || fail "Esc did not cancel the save question"
activate "fr\\.po$"
send alt
send Right Down Down Return  # Edit > Find in Files
activate "^Find in Files$"
xdotool type --delay 60 "Zebra"
send Tab space  # Find in recent files
send shift+Tab space  # Find
# The one file found, double-clicked in the list below the search box.
find_window=$(shown "^Find in Files$")
[ -n "$find_window" ] || fail "Find in Files closed"
xdotool mousemove --window "$find_window" 150 100 click --repeat 2 --delay 80 1
wait_for 100 box_shown "^Save File$" || fail "Find in Files > Open did not ask to save the modified catalog"
asked=$(size_of "^Save File$")
[ "$asked" = "$own" ] ||
  fail "the save question before Find in Files > Open is not the one about the open catalog ($asked, not $own): it names the file to be opened"
send Escape
wait_for 50 box_gone "^Save File$" || fail "Esc did not cancel the save question"
stop
echo "session passed: typed text in the Message Editor is asked about, the save question names the open catalog"
exit 0
