#!/usr/bin/env bash
# Save Selected Messages with "Add to existing file" into a file that is no catalog, on a real X
# server: notes.txt named in the dialog is refused with a message, keeps every byte, and the dialog
# stays open; a catalog whose last string is cut short is refused the same way and keeps every byte;
# into a catalog that holds the message with another translation and a comment, the
# program asks, and No keeps the file's translation and comment, and msgfmt -c accepts the file.
# Usage: xdotool_merge_target.sh <built tarnelo> <catalog>. Exits 77 (skipped) without Xvfb, xdotool,
# openbox or msgfmt.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
need_tools Xvfb xdotool openbox msgfmt
start_x 1280x800
start_wm
install_program "$program" "$catalog" c.po
notes="$work/catalogs/notes.txt"
printf 'Buy milk.\nCall Anna about the release.\n\nmsgid is a word here.\nThe end.\n' >"$notes"
before=$(md5sum <"$notes")
other="$work/catalogs/other.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' '' \
  '# reviewer: checked' 'msgid "Recent documents"' 'msgstr "Ostatnio otwarte"' '' \
  '# kept' 'msgid "Own"' 'msgstr "Eigen"' >"$other"

QT_QPA_PLATFORM=xcb "$work/program/tarnelo" "$work/catalogs/c.po" >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'c\.po' | head -n1)
[ -n "$window" ] || fail "no window named after c.po appeared"

send() { xdotool key --clearmodifiers --delay 80 "$@"; }
title='^Save selected messages in file$'
dialog_shown() { xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; }
shown_names() { xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done; }
# A shown window besides the main window and the dialog: the program's message box.
box_shown() { [ "$(shown_names | grep -v 'c\.po' | grep -vc 'Save selected messages in file')" -ge 1 ]; }
box_gone() { ! box_shown; }

# The current message marked as selected: Shift pressed while Alt is held, in the grid.
activate 'c\.po'
xdotool keydown alt key shift keyup alt

# Catalog > Catalog Management > Save Selected Messages: the Catalog menu's third item from its
# end, and the last item but one of its submenu.
save_selected() {
  activate 'c\.po'
  menu Right Right Right Down Up Up Up Right Up Up
  wait_for 100 dialog_shown || fail "Save Selected Messages showed no dialog; shown: $(shown_names | tr '\n' ' ')"
  activate "$title"
  # The name field has the focus with the proposed name selected: typing replaces it.
  xdotool type --delay 40 "$1"
  send Return
}

save_selected "$notes"
wait_for 100 box_shown || fail "no message about notes.txt; shown: $(shown_names | tr '\n' ' ')"
[ "$(md5sum <"$notes")" = "$before" ] || fail "notes.txt was changed: $(cat "$notes")"
send Return
wait_for 100 box_gone || fail "Return did not close the message"
dialog_shown || fail "the dialog closed although nothing was written"
activate "$title"
send Escape
wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' || fail "Esc did not close the dialog"
[ "$(md5sum <"$notes")" = "$before" ] || fail "notes.txt was changed after the dialog closed"

# Into a catalog whose last string is cut short (no closing quote, no line end): refused with a
# message, every byte kept.
cut="$work/catalogs/cut.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' '' \
  'msgid "Recent documents"' >"$cut"
printf 'msgstr "Ostatnio otw' >>"$cut"
cut_before=$(md5sum <"$cut")
save_selected "$cut"
wait_for 100 box_shown || fail "no message about the cut catalog; shown: $(shown_names | tr '\n' ' ')"
[ "$(md5sum <"$cut")" = "$cut_before" ] || fail "the cut catalog was changed: $(cat "$cut")"
send Return
wait_for 100 box_gone || fail "Return did not close the message about the cut catalog"
if dialog_shown; then
  activate "$title"
  send Escape
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' || fail "Esc did not close the dialog"
fi
[ "$(md5sum <"$cut")" = "$cut_before" ] || fail "the cut catalog was changed after the dialog closed: $(cat "$cut")"

# Into a catalog holding the selected message with another translation: one question, No keeps the
# file's translation, then the count of what was kept.
save_selected "$other"
wait_for 100 box_shown || fail "no question about the different translation; shown: $(shown_names | tr '\n' ' ')"
send Escape
wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' ||
  fail "the dialog stayed open over a catalog; shown: $(shown_names | tr '\n' ' ')"
wait_for 100 box_shown || fail "no word of the message kept; shown: $(shown_names | tr '\n' ' ')"
send Return
wait_for 100 box_gone || fail "Return did not close the count"
grep -q '^msgstr "Ostatnio otwarte"$' "$other" && grep -q '^# reviewer: checked$' "$other" ||
  fail "the file's translation or comment was replaced: $(cat "$other")"
grep -q 'Ostatnie dokumenty' "$other" && fail "the copy's translation was written: $(cat "$other")"
grep -q '^msgid "Own"$' "$other" && grep -q '^# kept$' "$other" || fail "the catalog lost its own message: $(cat "$other")"
msgfmt -c -o /dev/null "$other" 2>"$work/msgfmt.log" || fail "msgfmt -c refused the file: $(cat "$work/msgfmt.log")"
kill -0 "$app_pid" || fail "the program ended"

echo "session passed: notes.txt and the cut catalog kept every byte, the catalog kept its own translation on No"
exit 0
