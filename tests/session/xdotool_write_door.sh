#!/usr/bin/env bash
# What the program writes, it opens again as what it is, on a real X server: a catalog saved under
# another extension (c.po.bak) and given on the command line opens as the catalog, not as a text
# document made of its lines; Catalog > Create POT File, named as the open catalog's own file in the
# real file dialog, is refused with a message and leaves the catalog's bytes as they were.
# Usage: xdotool_write_door.sh <built tarnelo> <catalog>. Exits 77 (skipped) without Xvfb, xdotool or openbox.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800
install_program "$program" "$catalog" c.po.bak
bak="$work/catalogs/c.po.bak"
before=$(md5sum <"$bak")

start_program "$bak"
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'c\.po\.bak' | head -n1)
[ -n "$window" ] || fail "no window named after c.po.bak appeared"
title=$(xdotool getwindowname "$window")
case $title in
  *"Extracted From"*) fail "c.po.bak was opened as a text document: $title" ;;
esac

# A shown window besides the main window.
other_window() { [ "$(shown_names | grep -vc 'c\.po\.bak')" -ge 1 ]; }
# Catalog > Create POT File (the Catalog menu's last item but one), the name typed into the file
# dialog; Yes to its question before it replaces a file, and Return to the box the program shows.
said=0
create_pot() {
  local name=$1 existed=$2
  activate 'c\.po\.bak'
  menu Right Right Right Down Up Up
  wait_for 100 sh -c 'xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1' ||
    fail "Create POT File showed no file dialog"
  activate '^Save As$'
  send ctrl+a
  xdotool type --delay 40 "$name"
  send Return
  if [ "$existed" = 1 ]; then
    # The dialog's own question, over it under the same title.
    wait_for 100 sh -c '[ "$(xdotool search --onlyvisible --name "^Save As$" 2>/dev/null | wc -l)" -ge 2 ]' ||
      fail "no question before $name was replaced; shown: $(shown_names | tr '\n' ' ')"
    send alt+y
    # The program's refusal is a box of its own over the main window.
    wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1' ||
      fail "the file dialog stayed open"
    said=0
    wait_for 30 other_window && said=1 && send Return
  fi
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1' || fail "the file dialog stayed open"
}

create_pot "$work/catalogs/new.pot" 0
wait_for 100 test -s "$work/catalogs/new.pot" || fail "Create POT File wrote no template under a new name"
grep -q '^msgid "Close all windows"$' "$work/catalogs/new.pot" || fail "the template lacks the catalog's messages"
create_pot "$bak" 1
[ "$(md5sum <"$bak")" = "$before" ] || fail "Create POT File replaced the open catalog's file"
[ "$said" = 1 ] || fail "Create POT File over the open catalog said nothing"
kill -0 "$app_pid" || fail "the program ended"

echo "session passed: c.po.bak opened as a catalog, Create POT File kept the open catalog's file"
exit 0
