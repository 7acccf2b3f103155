#!/usr/bin/env bash
# A message with a great many lines in one side pane, opened by the built program on a real X
# server: translator comments, extracted comments, references, previous texts (20,000 lines of one
# kind each) and flags (10,000). The program shows the message on opening; it must then be at rest
# having spent at most a few seconds of CPU (a pane filled a line at a time took 45 s for 20,000
# comment lines). CPU time, not the clock, is measured, so a busy machine does not make it fail.
# Then a first message of a megabyte: one line without a place to break it (a data URI, a list of
# addresses; it took three minutes), one line of words, a megabyte of continuation lines, and a
# text file of one such unbroken line, and a translation of a megabyte of short lines ("x\n" a
# line) and of "\n" alone (it took minutes and gigabytes: a mark for every token). Showing it costs
# about its size: a few seconds; SIGTERM sent meanwhile ends the program once it is shown. A first
# message of 4 MB of "\n" is shown and its window resized at the cost of what is on screen, and
# Ctrl+D shows a megabyte of short lines in the Message Editor, at rest within seconds.
# Usage: large_message_session.sh <built tarnelo>. Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
need_tools Xvfb xdotool
start_x 1280x800
install_program "$program"

header='msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
# A megabyte of text in awk: Unit repeated to that length.
megabyte() { awk -v u="$1" 'BEGIN { s = u; while (length(s) < 1048576) s = s s; printf "%s", substr(s, 1, 1048576) }'; }

# kind: the comment line written for line number i (awk), as the PO file holds it. Flags are fewer:
# the reader weeds out repeated flags one by one against the others.
for kind in comments extracted references previous flags unbroken words continued text short_lines newlines; do
  lines=20000
  catalog="$work/catalogs/$kind.po"
  case $kind in
    comments) line='"# checked by reviewer " i' ;;
    extracted) line='"#. shown in dialog " i' ;;
    references) line='"#: src/file" i ".c:" i' ;;
    previous) line='"#| msgid \"Old text " i "\""' ;;
    flags) line='"#, flag-" i' lines=10000 ;;
  esac
  case $kind in
    unbroken | words)
      unit=aB3x; [ "$kind" = words ] && unit='word '
      { printf "$header"; printf 'msgid "'; megabyte "$unit"; printf '"\nmsgstr ""\n'; } >"$catalog" ;;
    continued)
      { printf "$header"; printf 'msgid ""\n'; awk 'BEGIN { for (i = 0; i < 15000; i++) print "\"a line of words, one of many in the message, number " i "\\n\"" }'
        printf 'msgstr ""\n'; } >"$catalog" ;;
    text)
      catalog="$work/catalogs/$kind.txt"
      megabyte aB3x >"$catalog" ;;
    short_lines)
      { printf "$header"; printf 'msgid "Lines"\nmsgstr ""\n'; awk 'BEGIN { for (i = 0; i < 349525; i++) print "\"x\\n\"" }'; } >"$catalog" ;;
    newlines)
      { printf "$header"; printf 'msgid "Lines"\nmsgstr "'; megabyte '\\n'; printf '"\n'; } >"$catalog" ;;
    *)
      { printf "$header"
        awk -v n="$lines" "BEGIN { for (i = 1; i <= n; i++) print $line }"
        printf 'msgid "Open"\nmsgstr "Ouvrir"\n\nmsgid "Close"\nmsgstr ""\n'; } >"$catalog" ;;
  esac
  # A megabyte shown is laid out a few times (the scroll bar, the window's size): a few seconds on an
  # idle machine, up to three times that on one whose every core is busy; the faults this catches
  # took minutes.
  bound=6 what="$lines lines"
  case $kind in unbroken | words | continued | text | short_lines | newlines) bound=20 what="a megabyte of text" ;; esac

  start_program "$catalog"
  # Shown and at rest: the window with the catalog is up and less than 0.05 s of CPU went over a
  # second (the file monitor's poll stays below it). Over the bound at any time fails at once.
  last=-1 rested=0 shown=0
  for ((i = 0; i < 300; i++)); do
    kill -0 "$app_pid" 2>/dev/null || fail "$kind: the program ended"
    now=$(cpu_seconds)
    awk -v a="$now" -v b="$bound" 'BEGIN { exit !(a > b) }' &&
      fail "$kind: showing a message with $what took more than $bound s of CPU ($now s and counting)"
    if [ "$shown" = 0 ]; then
      xdotool search --onlyvisible --name "$(basename "$catalog")" >/dev/null 2>&1 && shown=1
    elif awk -v a="$now" -v b="$last" 'BEGIN { exit !(b >= 0 && a - b < 0.05) }'; then
      rested=1
      break
    fi
    last=$now
    sleep 1
  done
  [ "$shown" = 1 ] || fail "$kind: the main window with the catalog did not appear"
  [ "$rested" = 1 ] || fail "$kind: the program did not come to rest ($now s of CPU)"
  echo "$kind: $what shown, $now s of CPU in all"
  kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  app_pid=""
done

# At rest: less than 0.05 s of CPU over a second, within the given CPU seconds from now (one more
# and it fails); the second argument says what was waited for.
at_rest_within() {
  local start last=-1 now i
  start=$(cpu_seconds)
  for ((i = 0; i < 300; i++)); do
    kill -0 "$app_pid" 2>/dev/null || fail "$2: the program ended"
    now=$(cpu_seconds)
    awk -v a="$now" -v s="$start" -v b="$1" 'BEGIN { exit !(a - s > b) }' &&
      fail "$2 took more than $1 s of CPU ($(awk -v a="$now" -v s="$start" 'BEGIN { print a - s }') s and counting)"
    awk -v a="$now" -v b="$last" 'BEGIN { exit !(b >= 0 && a - b < 0.05) }' && return
    last=$now
    sleep 1
  done
  fail "$2: the program did not come to rest ($now s of CPU)"
}

# A first message of 4 MB of "\n" alone, then resizes of its window: the grid measures and draws
# what its cell shows, so a resize costs what is on screen (each cost as much as the opening did,
# many seconds, while the row's height and markup went over the whole message). Then Ctrl+D on a
# megabyte of short lines: the Message Editor shows its beginning, as the main window does, and
# comes to rest (it laid out the whole megabyte for many seconds and never came to rest).
{ printf "$header"; printf 'msgid "Lines"\nmsgstr "'; megabyte '\\n' | awk '{ for (i = 0; i < 4; i++) printf "%s", $0 }'; printf '"\n'; } >"$work/catalogs/four.po"
start_program "$work/catalogs/four.po"
wait_for 600 sh -c 'xdotool search --onlyvisible --name "four.po" >/dev/null 2>&1' ||
  fail "the window with 4 MB of \\n did not appear"
at_rest_within 30 "showing 4 MB of \\n"
window=$(xdotool search --onlyvisible --name "four.po" | head -n1)
for geometry in "900 600" "1100 700"; do
  xdotool windowsize "$window" $geometry
  at_rest_within 2 "a resize of the window with 4 MB of \\n"
done
echo "4 MB of \\n: shown, resized twice at the cost of what is on screen"
kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null

start_program "$work/catalogs/short_lines.po"
wait_for 600 sh -c 'xdotool search --onlyvisible --name "short_lines.po" >/dev/null 2>&1' ||
  fail "the window with a megabyte of short lines did not appear"
at_rest_within 20 "showing a megabyte of short lines"
window=$(xdotool search --onlyvisible --name "short_lines.po" | head -n1)
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --clearmodifiers ctrl+d
wait_for 300 sh -c 'xdotool search --onlyvisible --name "Message Editor" >/dev/null 2>&1' ||
  fail "Ctrl+D did not show the Message Editor"
at_rest_within 5 "the Message Editor with a megabyte of short lines"
echo "a megabyte of short lines: shown in the Message Editor, at rest"
kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
app_pid=""

# SIGTERM sent as the window with the unbroken megabyte comes up is acted on once it is shown: the
# program ends within seconds, not after the minutes a layout of it took.
start_program "$work/catalogs/unbroken.po"
wait_for 600 sh -c 'xdotool search --onlyvisible --name "unbroken.po" >/dev/null 2>&1' ||
  fail "the window with the unbroken megabyte did not appear"
kill -TERM "$app_pid"
wait_for 150 sh -c "! kill -0 $app_pid 2>/dev/null" ||
  fail "SIGTERM did not end the program within 15 s while it showed the unbroken megabyte ($(cpu_seconds) s of CPU)"
wait "$app_pid" 2>/dev/null
app_pid=""

echo "session passed: every side pane shows its many lines at once, a message of a megabyte in seconds"
exit 0
