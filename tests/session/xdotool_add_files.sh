#!/usr/bin/env bash
# Project Manager > Add Files on a real X server under a window manager: two catalogs named at once
# in the file dialog's name box, quoted as selecting two rows lists them, are both added to the
# project and saved with it.
# Usage: xdotool_add_files.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool or openbox.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800
mkdir -p "$work/program" "$work/files"
cp "$program" "$work/program/tarnelo" || fail "no program at $program"
for name in a b; do
  printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgid "One"\nmsgstr "Un"\n' \
    >"$work/files/$name.po"
done
project="$work/files/p.sml"

start_program

close_start_window
activate "^Tarnelo$"
menu Right Right Right Right Down Down  # Tools > Project Manager
activate "^Project Manager$"
menu Down  # File > New Project
activate "^New Project$"
xdotool type --delay 30 "$project"
send Return
wait_for 100 test -s "$project" || fail "the new project was not saved"

activate "^Project Manager$"
menu Right Down  # Project > Add Files
activate "^Add Files$"
xdotool type --delay 30 "\"$work/files/a.po\" \"$work/files/b.po\""
send Return
wait_for 100 sh -c "grep -q 'File = a.po' '$project' && grep -q 'File = b.po' '$project'" ||
  fail "two files chosen at once were not both added: $(grep 'File =' "$project" | tr '\n' ' ')"
[ -z "$(shown '^Error$')" ] || fail "choosing two files showed an error"
echo "session passed: Add Files adds every file chosen at once"
exit 0
