#!/usr/bin/env bash
# File > New from Source Code Files on a real X server under a window manager, with an earlier
# template of 601 messages in place. The program started under a file-size limit (ulimit -f 8),
# then the template's disk full: each failed xgettext run shows a warning, keeps the earlier
# template byte for byte, leaves no other file beside it and opens nothing. A program ended by force
# during a run takes xgettext with it. With room and the limit lifted, the same run writes the new
# template, opens it and removes what the ended run left.
# Usage: xdotool_gettext_failures.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool,
# openbox or xgettext.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
app_stop_signal=KILL
start_desktop 1280x800 xgettext
mkdir -p "$work/program/user" "$work/src" "$work/out" "$work/home"
# The template's folder is a small disk of its own where one can be mounted (root, tmpfs).
disk=0
if mount -t tmpfs -o size=1m tmpfs "$work/out" 2>/dev/null; then
  disk=1
  trap 'umount "$work/out" 2>/dev/null; cleanup' EXIT
fi
cp "$program" "$work/program/tarnelo" || fail "no program at $program"

# Sources of 600 messages, and the template an earlier run made of them (some 40 KB).
{
  printf '#include <libintl.h>\nvoid f(void) {\n'
  for i in $(seq 1 600); do printf '  gettext("Message number %d of the program");\n' "$i"; done
  printf '}\n'
} >"$work/src/big.c"
xgettext --from-code=UTF-8 --keyword=gettext -D "$work/src" -o "$work/out/app.pot" big.c ||
  fail "xgettext could not make the earlier template"
[ "$(grep -c '^msgid ' "$work/out/app.pot")" = 601 ] || fail "the earlier template is not of 601 messages"
sed -i 's/^"Project-Id-Version: .*/"Project-Id-Version: earlier\\n"/' "$work/out/app.pot"
before=$(cksum <"$work/out/app.pot")

# The manager starts with these settings: the sources and the template to write.
write_settings() {
  {
    printf 'Parser Command\n  AppName = xgettext\n  Source_Encoding = UTF-8\n'
    [ "$1" = join ] && printf '  Join_Existing = True\n'
    printf '  Keywords\n    gettext\n  Directories\n    %s\n  InputFiles\n    big.c\n' "$work/src"
    printf '  OutPutFile = %s\n' "$2"
  } >"$work/program/user/parser_default_values.parser"
}

running() { kill -0 "$app_pid" 2>/dev/null; }

# Starts the program (under a file-size limit of 8 KB when asked) and runs the manager's command:
# File > New from Source Code Files, the Build page, Execute command.
run_extraction() {
  local limit=$1 main
  if [ "$limit" = limit ]; then
    ( ulimit -S -f 8 && HOME="$work/home" QT_QPA_PLATFORM=xcb exec "$work/program/tarnelo" ) >"$work/app.log" 2>&1 &
  else
    HOME="$work/home" QT_QPA_PLATFORM=xcb "$work/program/tarnelo" >"$work/app.log" 2>&1 &
  fi
  app_pid=$!
  # The options are never saved (the program is killed), so the start window shows each time.
  close_start_window
  activate "^Tarnelo$"
  menu Down Down  # File > New from Source Code Files
  activate "xgettext Command Manager"
  # The first side button has the focus; the side buttons go as one group, so the arrows reach the
  # third, which shows the Build page. From there Execute command is four steps back along the
  # focus chain: Close (after the page), the page's output box, "Open output file", Execute command.
  send Down Down shift+Tab shift+Tab shift+Tab shift+Tab space
}

stop_program() {
  kill -KILL "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

# A failed run: a warning, the earlier template whole, nothing beside it, no catalog opened.
boxes() { [ "$(xdotool search --onlyvisible --name '^Tarnelo$' 2>/dev/null | wc -l)" -ge 2 ]; }
expect_failure() {
  wait_for 300 boxes || { running || fail "$1: the program ended"; fail "$1: no warning"; }
  [ "$(cksum <"$work/out/app.pot")" = "$before" ] || fail "$1: the earlier template was changed"
  [ "$(ls -A "$work/out" | grep -v '^\.filler$')" = app.pot ] || fail "$1: files beside the template: $(ls -A "$work/out")"
  [ -z "$(shown 'app\.pot')" ] || fail "$1: a catalog was opened"
  running || fail "$1: the program ended"
  stop_program
}

for mode in plain join; do
  write_settings "$mode" "$work/out/app.pot"
  run_extraction limit
  expect_failure "size limit, $mode"
done

if [ "$disk" = 1 ]; then
  # One page of room left: no room for the new template, nor for a copy of the earlier one.
  avail=$(df -B1 --output=avail "$work/out" | tail -n1)
  dd if=/dev/zero of="$work/out/.filler" bs=4096 count=$(((avail - 4096) / 4096)) status=none
  for mode in plain join; do
    write_settings "$mode" "$work/out/app.pot"
    run_extraction no-limit
    expect_failure "full disk, $mode"
  done
  rm -f "$work/out/.filler"
else
  echo "no small disk could be mounted: the full-disk runs are left out"
fi

# A program ended by force during a run: xgettext (here one that writes a little and waits) ends
# with it, and the file the run left beside the template goes at the next run.
mkdir -p "$work/program/gettext"
printf '#!/bin/sh\nfor a; do case $a in --output=*) out=${a#--output=};; esac; done\n' >"$work/program/gettext/xgettext"
printf 'printf "msgid \\"\\"\\n" >"$out"\necho $$ >"%s"\nexec sleep 600\n' "$work/fake.pid" >>"$work/program/gettext/xgettext"
chmod +x "$work/program/gettext/xgettext"
write_settings plain "$work/out/app.pot"
run_extraction no-limit
wait_for 300 test -s "$work/fake.pid" || fail "the waiting xgettext did not start"
fake=$(cat "$work/fake.pid")
stop_program
if ! wait_for 100 sh -c "! kill -0 $fake 2>/dev/null"; then
  kill -KILL "$fake" 2>/dev/null
  fail "xgettext went on after the program was ended"
fi
[ -n "$(ls -A "$work/out" | grep -v '^app\.pot$')" ] || fail "the ended run left nothing beside the template"
rm -f "$work/program/gettext/xgettext" "$work/fake.pid"

# With room and without the limit the same run writes the new template and opens it; the file the
# ended run left is gone.
write_settings plain "$work/out/app.pot"
run_extraction no-limit
wait_for 300 sh -c "xdotool search --onlyvisible --name 'app\.pot' >/dev/null 2>&1" ||
  fail "the new template was not opened"
opened=$(xdotool search --onlyvisible --name 'app\.pot' getwindowpid 2>/dev/null | head -n1)
[ -n "$opened" ] && kill -TERM "$opened" 2>/dev/null
boxes && fail "the run that succeeded showed a box"
[ "$(grep -c '^msgid ' "$work/out/app.pot")" = 601 ] || fail "the new template is not of 601 messages"
grep -q 'Project-Id-Version: earlier' "$work/out/app.pot" && fail "the template was not written anew"
[ "$(ls -A "$work/out")" = app.pot ] || fail "files beside the new template: $(ls -A "$work/out")"
stop_program
echo "session passed: failed xgettext runs keep the earlier template whole and say so; a good run replaces it"
exit 0
