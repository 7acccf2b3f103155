#!/usr/bin/env bash
# The built program on a real X server ends when asked, whatever it is doing, and leaves no child
# behind. A catalog whose msgfmt check runs long (a msgfmt in the program folder's gettext/ that
# sleeps, as a huge catalog makes the real one work for minutes): the catalog is shown meanwhile;
# SIGTERM 3 s in ends the program and msgfmt within seconds, and so does the window's close by the
# window manager; and when the program is killed
# outright, msgfmt dies with it. Then a first message of a megabyte of short lines, shown, and
# SIGTERM: the program ends within seconds.
# Then work that holds the main loop for seconds, on the real msgfmt: SIGTERM 3 s into the open-time
# check of a 32 MB plural message, three times, and 2 s into the Message Editor's layout of two
# megabytes of short lines. Each time the program ends by its own shut-down within 5 s: status 0
# (not 142, its alarm's), its ~temp folder gone and the recent-files list written. Then SIGTERM 3 s
# into opening a 16 MB text document of one-character lines, twice: the import stops and the program
# ends the same way. Last the window manager's close (Alt+F4) during each phase of the opening of a
# 42 MB RTF document (the text converted, the catalog saved, freed and read back): the import hears
# it though it holds the user's input back, and the program ends within 5 s.
# Usage: ending_session.sh <built tarnelo> <catalog>. Exits 77 (skipped) without Xvfb, xdotool,
# openbox or msgfmt.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt
install_program "$program" "$2" editor.po
mkdir -p "$work/program/gettext"
cat >"$work/program/gettext/msgfmt" <<EOF
#!/bin/sh
echo \$\$ >>"$work/msgfmt.pids"
exec sleep 600
EOF
chmod +x "$work/program/gettext/msgfmt"

# Ended within the given seconds of the clock: ending does not wait on work, so a loaded machine
# gets no more time.
ended_within() {
  local seconds=$1 pid=$2 i
  for ((i = 0; i < seconds * 10; i++)); do
    alive "$pid" || return 0
    sleep 0.1
  done
  return 1
}

# The program opening the catalog, its msgfmt check started, with the window up; msgfmt_pid is set.
open_with_long_check() {
  rm -f "$work/msgfmt.pids"
  start_program "$work/catalogs/editor.po"
  wait_for 600 test -s "$work/msgfmt.pids" || fail "$1: msgfmt was never started"
  msgfmt_pid=$(head -n1 "$work/msgfmt.pids")
  wait_for 300 sh -c 'xdotool search --onlyvisible --name "editor.po" >/dev/null 2>&1' ||
    fail "$1: the catalog was not shown while msgfmt ran"
}

# The program ended one way 3 s into the check: it and msgfmt are gone within 5 s.
ends_during_check() {
  local way=$1 action=$2
  open_with_long_check "$way"
  sleep 3
  alive "$msgfmt_pid" || fail "the sleeping msgfmt ended by itself"
  "$action"
  ended_within 5 "$app_pid" || fail "$way did not end the program within 5 s while msgfmt ran"
  ended_within 5 "$msgfmt_pid" || fail "msgfmt still ran 5 s after $way"
  wait "$app_pid" 2>/dev/null
  app_pid=""
  echo "$way during the check: the program and msgfmt ended"
}
send_sigterm() { kill -TERM "$app_pid"; }
# The window manager's close: the check is given up, and the catalog (not changed) closes without a
# question.
close_the_window() {
  activate "editor.po"
  xdotool key alt+F4
}
ends_during_check SIGTERM send_sigterm
ends_during_check "the window's close (Alt+F4)" close_the_window

# Killed outright: nothing of the program can act, the system ends msgfmt.
open_with_long_check "SIGKILL"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=""
ended_within 5 "$msgfmt_pid" || fail "msgfmt outlived the killed program by 5 s"
echo "SIGKILL during the check: msgfmt ended with the program"

# A first message whose translation is a megabyte of short lines ("x\n"), shown, and SIGTERM. The
# check is left out here: no msgfmt in the program folder, none on the path.
rm -rf "$work/program/gettext"
catalog="$work/catalogs/short_lines.po"
{ printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "Lines"\nmsgstr "'
  awk 'BEGIN { for (i = 0; i < 349525; i++) printf "x\\n" }'
  printf '"\n'; } >"$catalog"
PATH=/usr/bin/false-only start_program "$catalog"
wait_for 600 sh -c 'xdotool search --onlyvisible --name "short_lines.po" >/dev/null 2>&1' ||
  fail "the window with the megabyte of short lines did not appear"
kill -TERM "$app_pid"
ended_within 5 "$app_pid" || fail "SIGTERM did not end the program within 5 s while it showed a megabyte of short lines"
wait "$app_pid" 2>/dev/null
app_pid=""
echo "SIGTERM with a megabyte of short lines shown: the program ended"

# Asked to end, the program ends by its own shut-down within 5 s: status 0 (its alarm's is 142), its
# temporary folder gone and the recent-files list written with the catalog.
ends_by_own_shut_down() {
  local what=$1 catalog=$2 status
  kill -TERM "$app_pid"
  ended_within 5 "$app_pid" || fail "$what: SIGTERM did not end the program within 5 s"
  wait "$app_pid"
  status=$?
  [ "$status" = 0 ] || fail "$what: the program ended with status $status, not by its own shut-down"
  [ ! -e "$work/program/~temp/$app_pid" ] || fail "$what: ~temp/$app_pid was left behind"
  [ -f "$work/program/user/recent_files.txt" ] || fail "$what: the recent-files list was not written"
  if [ -n "$catalog" ]; then
    recent_files | grep -qxF "$catalog" || fail "$what: the recent-files list was written without the catalog"
  fi
  app_pid=""
}
# The recent-files list, one name a line: written as the program's text files are, with a byte-order
# mark and CR LF.
recent_files() { sed -e $'1s/^\xEF\xBB\xBF//' -e 's/\r$//' "$work/program/user/recent_files.txt" 2>/dev/null; }

# A plural message of 32 MB (each form 16 MB of short lines): the real msgfmt checks it, and after it
# the own checks, a copy of the catalog for the second pass and msgfmt again. SIGTERM 3 s after the
# first msgfmt started finds the check under way.
catalog="$work/catalogs/plural_32mb.po"
{ printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
  printf '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\nmsgid "One file"\nmsgid_plural "%%d files"\n'
  for form in 0 1; do
    printf 'msgstr[%d] ""\n' "$form"
    awk 'BEGIN { for (i = 0; i < 419430; i++) print "\"a line of words in the translation %d\\n\"" }'
  done; } >"$catalog"
for run in 1 2 3; do
  rm -f "$work/program/user/recent_files.txt"
  start_program "$catalog"
  wait_for 600 sh -c "pgrep -x -P $app_pid msgfmt >/dev/null" || fail "run $run: the check of 32 MB never started msgfmt"
  sleep 3
  ends_by_own_shut_down "run $run, SIGTERM 3 s into the check of a 32 MB plural message" "$catalog"
  echo "run $run: SIGTERM 3 s into the check of a 32 MB plural message: ended by its own shut-down"
done

# The Message Editor (Ctrl+D) laying out two megabytes of short lines, and SIGTERM 2 s in. No msgfmt:
# the catalog is shown at once.
catalog="$work/catalogs/editor_2mb.po"
{ printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "Lines"\nmsgstr "'
  awk 'BEGIN { for (i = 0; i < 699050; i++) printf "x\\n" }'
  printf '"\n'; } >"$catalog"
rm -f "$work/program/user/recent_files.txt"
PATH=/usr/bin/false-only start_program "$catalog"
activate "editor_2mb.po"
xdotool key ctrl+d
wait_for 300 sh -c 'xdotool search --onlyvisible --name "^Message Editor" >/dev/null 2>&1' ||
  fail "Ctrl+D did not open the Message Editor"
sleep 2
ends_by_own_shut_down "SIGTERM 2 s into the Message Editor's layout of two megabytes" "$catalog"
echo "SIGTERM 2 s into the Message Editor's layout of two megabytes: ended by its own shut-down"

# A 16 MB text document of one-character lines opened from the command line, converted to a catalog
# as it opens: SIGTERM 3 s after the window appeared finds the import under way. The open stops there
# (the document never reaches the recent-files list) and the program ends by its own shut-down.
document="$work/catalogs/lines_16mb.txt"
yes x | head -c 16777216 >"$document"
for run in 1 2; do
  rm -f "$work/program/user/recent_files.txt"
  start_program "$document"
  wait_for 600 sh -c "xdotool search --onlyvisible --pid $app_pid >/dev/null 2>&1" ||
    fail "run $run: the window never appeared while the 16 MB document opened"
  sleep 3
  ends_by_own_shut_down "run $run, SIGTERM 3 s into opening a 16 MB text document" ""
  ! recent_files | grep -qxF "$document" || fail "run $run: the document was open before SIGTERM; nothing was stopped"
  echo "run $run: SIGTERM 3 s into opening a 16 MB text document: ended by its own shut-down"
done

# An RTF document of short paragraphs opened from the command line, converted to a catalog as it
# opens: the text is converted, the catalog made of it saved into the program's ~temp folder, freed,
# and read back. It is 42 MB, three times the 14 MB the close must stop, so that a fast machine is
# still importing it when the close comes. The window manager's close (Alt+F4 to openbox) is given
# during each phase in turn, once the window is active and while the window is not yet named after
# the document (a close after the import would find an unsaved catalog and ask about it, as it
# should). The window system gives the close as input, which the import holds back while it works:
# the import hears it all the same, stops (the document never reaches the recent-files list) and
# the window closes without a question, within 5 s, the program ending by its own shut-down.
document="$work/catalogs/paragraphs_42mb.rtf"
{ printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\n'
  awk 'BEGIN { for (i = 0; i < 840000; i++) printf "A paragraph of words, number %d of the document\\par\n", i }'
  printf '}\n'; } >"$document"
[ "$(stat -c %s "$document")" -gt 14000000 ] || fail "the RTF document is smaller than 14 MB"
# The phases, each as a condition that holds once it is under way. The text is converted as soon as
# the window shows. The converted catalog is saved into a file that has no name of its own until
# it is whole (the program holds it open under ~temp). Once it has its name there, the catalog made
# of the text is freed and the file read back.
converting() { true; }
saving() { ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -F "/~temp/" | grep -qv '\.po$'; }
reading() { [ -f "$work/program/~temp/$app_pid/paragraphs_42mb.po" ]; }
close_during_import() {
  local phase=$1 status window
  rm -f "$work/program/user/recent_files.txt"
  start_program "$document"
  wait_for 600 sh -c "xdotool search --onlyvisible --pid $app_pid >/dev/null 2>&1" ||
    fail "$phase: the window never appeared while the 42 MB RTF document opened"
  window=$(xdotool search --onlyvisible --pid "$app_pid" | head -n1)
  timeout 60 xdotool windowactivate --sync "$window" || fail "$phase: the window did not become active during the import"
  wait_for 600 "$phase" || fail "the import never came to $phase"
  xprop -id "$window" WM_NAME 2>/dev/null | grep -q "Extracted From" &&
    fail "$phase: the RTF import ended before the close could be given during it"
  xdotool key alt+F4
  ended_within 5 "$app_pid" ||
    fail "the window's close while $phase the 42 MB RTF document did not end the program within 5 s"
  wait "$app_pid"
  status=$?
  app_pid=""
  [ "$status" = 0 ] || fail "the window's close while $phase the RTF document: the program ended with status $status"
  ! recent_files | grep -qxF "$document" || fail "$phase: the RTF document was open before the close; nothing was stopped"
  echo "the window's close while $phase a 42 MB RTF document: the import stopped and the program ended"
}
for phase in converting saving reading; do
  close_during_import "$phase"
done

echo "session passed: the program ends within seconds when asked, and no child outlives it"
exit 0
