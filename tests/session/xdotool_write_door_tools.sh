#!/usr/bin/env bash
# The xgettext manager's own writers on a real X server: Command Options > Save command.. and the
# Files pop-up's Save File List to File.., each given the open catalog's name and a symbolic link to
# it in the real file dialog. Each is refused with a box, the catalog's bytes stay as they were, and
# the main window still holds the catalog unchanged: File > Exit asks nothing.
# Usage: xdotool_write_door_tools.sh <built tarnelo> <catalog>. Exits 77 (skipped) without Xvfb,
# xdotool or openbox.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800
install_program "$program" "$catalog" c.po
po="$work/catalogs/c.po"
ln -s "$po" "$work/catalogs/link.po"
before=$(md5sum <"$po")
# The manager starts with a source file listed, so its Files pop-up has a list to save.
mkdir -p "$work/program/user" "$work/src"
printf 'void f(void) { gettext("Hello"); }\n' >"$work/src/a.c"
printf 'Parser Command\n  AppName = xgettext\n  Keywords\n    gettext\n  Directories\n    %s\n  InputFiles\n    a.c\n  OutPutFile = %s\n' \
  "$work/src" "$work/catalogs/x.pot" >"$work/program/user/parser_default_values.parser"

start_program "$po"
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'c\.po' | head -n1)
[ -n "$window" ] || fail "no window named after c.po appeared"

dialog_shown() { xdotool search --onlyvisible --name '^Save As$' >/dev/null 2>&1; }
# A box the program shows: a window titled as the program besides the main window.
message_shown() { [ "$(xdotool search --onlyvisible --name '^Tarnelo$' 2>/dev/null | wc -l)" -ge 1 ]; }


# Types the name into the real file dialog, answers its own replace question with Yes, and waits
# for the program's refusal, which it closes with Return.
answer_dialog() {
  local name=$1 what=$2
  wait_for 100 dialog_shown || fail "$what showed no file dialog; shown: $(shown_names | tr '\n' ' ')"
  activate '^Save As$'
  send ctrl+a
  xdotool type --delay 40 "$name"
  send Return
  wait_for 100 sh -c '[ "$(xdotool search --onlyvisible --name "^Save As$" 2>/dev/null | wc -l)" -ge 2 ]' ||
    fail "$what: no question before $name was replaced"
  send alt+y
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Save As$" >/dev/null 2>&1' ||
    fail "$what: the file dialog stayed open"
  wait_for 100 message_shown || fail "$what over $name said nothing; shown: $(shown_names | tr '\n' ' ')"
  click_box '^Tarnelo$' || fail "$what: the box stayed"
  [ "$(md5sum <"$po")" = "$before" ] || fail "$what over $name replaced the open catalog's file"
  [ -L "$work/catalogs/link.po" ] || fail "$what over $name replaced the link"
}

# The manager opened from the main window: File > New from Source Code Files. It shows with its
# first side button focused.
open_manager() {
  activate 'c\.po'
  menu Down Down
  activate "xgettext Command Manager"
  manager=$(shown "xgettext Command Manager")
}
# A click on the manager at a point of its client area, as laid out at the size it opens with.
click_at() { xdotool mousemove --window "$manager" "$1" "$2" click "$3"; }
close_manager() {
  activate "xgettext Command Manager"
  send Escape
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "xgettext Command Manager" >/dev/null 2>&1' ||
    fail "Esc did not close the manager"
}

for name in "$po" "$work/catalogs/link.po"; do
  # Command Options > Save command..: a click on the third side button shows the Build page; five
  # steps back along the focus chain from there (Close, after the page, the output box, "Open output
  # file", Execute command) is Command Options; its menu's second item is Save command.
  open_manager
  click_at 90 119 1
  send shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
  # The keys go to the menu once it is up.
  wait_for 100 menu_shown || fail "Command Options showed no menu"
  send Down Down Return
  answer_dialog "$name" "Save command"
  close_manager

  # The Files pop-up of the Source page's list: the first side button shows the page, a right click
  # on the list (it fills the middle of the page) the pop-up; Save File List to File.. is its last
  # item.
  open_manager
  click_at 74 37 1
  click_at 490 330 3
  wait_for 100 menu_shown || fail "the Files list showed no pop-up menu"
  send Up Return
  answer_dialog "$name" "Save File List"
  close_manager
done

kill -0 "$app_pid" || fail "the program ended"
# The catalog was never written: the main window holds it unchanged and closes without a question.
activate 'c\.po'
send alt+F4
wait_for 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "the main window did not close at once"
app_pid=""
[ "$(md5sum <"$po")" = "$before" ] || fail "the catalog changed"
echo "session passed: Save command and Save File List named as the open catalog or a link to it were refused"
exit 0
