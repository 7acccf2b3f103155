#!/usr/bin/env bash
# Save Selected Messages with "Add to existing file" into a file that is no catalog, on a real X
# server: notes.txt named in the dialog is refused with a message, keeps every byte, and the dialog
# stays open; a catalog whose last string is cut short, one cut after a msgid line and one cut
# between plural forms are refused the same way and keep every byte; one whose last lines are
# comments takes the message and keeps its own and those comments at its end; into a catalog that
# holds the message with another translation and a comment, the program asks, and No keeps the
# file's translation and comment, and msgfmt -c accepts the file. Update/Merge from File takes a
# reference ending in comments and refuses one cut after a msgid line.
# Usage: xdotool_merge_target.sh <built tarnelo> <catalog>. Exits 77 (skipped) without Xvfb, xdotool,
# openbox or msgfmt.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800 msgfmt
install_program "$program" "$catalog" c.po
notes="$work/catalogs/notes.txt"
printf 'Buy milk.\nCall Anna about the release.\n\nmsgid is a word here.\nThe end.\n' >"$notes"
before=$(md5sum <"$notes")
other="$work/catalogs/other.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' '' \
  '# reviewer: checked' 'msgid "Recent documents"' 'msgstr "Ostatnio otwarte"' '' \
  '# kept' 'msgid "Own"' 'msgstr "Eigen"' >"$other"

start_program "$work/catalogs/c.po"
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'c\.po' | head -n1)
[ -n "$window" ] || fail "no window named after c.po appeared"

title='^Save selected messages in file$'
dialog_shown() { xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; }
# A shown window besides the main window and the dialog: the program's message box.
box_title() { shown_names | grep -v 'c\.po' | grep -v 'Save selected messages in file' | head -n1; }
message_shown() { [ -n "$(box_title)" ]; }
message_gone() { ! message_shown; }
# Its Ok clicked, once it could be read.
close_box() { click_box "^$(box_title)\$" && wait_for 100 message_gone; }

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
wait_for 100 message_shown || fail "no message about notes.txt; shown: $(shown_names | tr '\n' ' ')"
[ "$(md5sum <"$notes")" = "$before" ] || fail "notes.txt was changed: $(cat "$notes")"
close_box || fail "Ok did not close the message"
dialog_shown || fail "the dialog closed although nothing was written"
activate "$title"
send Escape
wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' || fail "Esc did not close the dialog"
[ "$(md5sum <"$notes")" = "$before" ] || fail "notes.txt was changed after the dialog closed"

# Into a catalog cut short: refused with a message, every byte kept.
refused_unchanged() {
  local cut=$1 what=$2 cut_before
  cut_before=$(md5sum <"$cut")
  save_selected "$cut"
  wait_for 100 message_shown || fail "no message about the catalog $what; shown: $(shown_names | tr '\n' ' ')"
  [ "$(md5sum <"$cut")" = "$cut_before" ] || fail "the catalog $what was changed: $(cat "$cut")"
  close_box || fail "Ok did not close the message about the catalog $what"
  if dialog_shown; then
    activate "$title"
    send Escape
    wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' || fail "Esc did not close the dialog"
  fi
  [ "$(md5sum <"$cut")" = "$cut_before" ] || fail "the catalog $what was changed after the dialog closed: $(cat "$cut")"
}
# Its last string without a closing quote and a line end.
cut="$work/catalogs/cut.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' '' \
  'msgid "Recent documents"' >"$cut"
printf 'msgstr "Ostatnio otw' >>"$cut"
refused_unchanged "$cut" "whose last string is cut"
# Cut at a line end right after a msgid line.
cut_msgid="$work/catalogs/cut_msgid.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' '' \
  'msgid "Own"' 'msgstr "Eigen"' '' 'msgid "Zzz"' >"$cut_msgid"
refused_unchanged "$cut_msgid" "cut after a msgid line"
# Cut between the forms of a plural the header gives three.
cut_forms="$work/catalogs/cut_forms.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' \
  '"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"' '' \
  'msgid "%d file"' 'msgid_plural "%d files"' 'msgstr[0] "%d plik"' >"$cut_forms"
refused_unchanged "$cut_forms" "cut between plural forms"

# Into a catalog whose last lines are comments (a message commented out): the message is added, the
# file's own message and its last comments stay, those at its end, and msgfmt -c accepts it.
ends="$work/catalogs/ends.po"
printf '%s\n' 'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' '' \
  'msgid "Own"' 'msgstr "Eigen"' '' '# msgid "Gone"' '# msgstr "Weg"' >"$ends"
cp "$ends" "$work/catalogs/reference.po"
save_selected "$ends"
wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' ||
  fail "the dialog stayed open over a catalog ending in comments; shown: $(shown_names | tr '\n' ' ')"
message_shown && fail "a message was shown about a catalog ending in comments; shown: $(shown_names | tr '\n' ' ')"
grep -q '^msgid "Recent documents"$' "$ends" || fail "the message was not added: $(cat "$ends")"
grep -q '^msgid "Own"$' "$ends" || fail "the catalog lost its own message: $(cat "$ends")"
[ "$(grep -v '^$' "$ends" | tail -n2 | tr '\n' '|')" = '# msgid "Gone"|# msgstr "Weg"|' ] ||
  fail "the last comments are not kept at the end: $(cat "$ends")"
msgfmt -c -o /dev/null "$ends" 2>"$work/msgfmt.log" || fail "msgfmt -c refused the file: $(cat "$work/msgfmt.log")"

# Into a catalog holding the selected message with another translation: one question, No keeps the
# file's translation, then the count of what was kept.
save_selected "$other"
wait_for 100 message_shown || fail "no question about the different translation; shown: $(shown_names | tr '\n' ' ')"
send Escape
wait_for 100 sh -c '! xdotool search --onlyvisible --name "'"$title"'" >/dev/null 2>&1' ||
  fail "the dialog stayed open over a catalog; shown: $(shown_names | tr '\n' ' ')"
wait_for 100 message_shown || fail "no word of the message kept; shown: $(shown_names | tr '\n' ' ')"
close_box || fail "Ok did not close the count"
grep -q '^msgstr "Ostatnio otwarte"$' "$other" && grep -q '^# reviewer: checked$' "$other" ||
  fail "the file's translation or comment was replaced: $(cat "$other")"
grep -q 'Ostatnie dokumenty' "$other" && fail "the copy's translation was written: $(cat "$other")"
grep -q '^msgid "Own"$' "$other" && grep -q '^# kept$' "$other" || fail "the catalog lost its own message: $(cat "$other")"
msgfmt -c -o /dev/null "$other" 2>"$work/msgfmt.log" || fail "msgfmt -c refused the file: $(cat "$work/msgfmt.log")"
# Catalog > Update/Merge from File, the Catalog menu's fourth item from its end, asks for the
# reference: one ending in comments is taken (the window names it), one cut after a msgid line is
# refused with a message and keeps every byte.
# The update window is titled "Compare to File" until it holds a reference.
merge_title='^Update from file'
other_title() { shown_names | grep -v 'c\.po' | grep -v 'Update from file' | grep -v '^Compare to File$' | head -n1; }
other_shown() { [ -n "$(other_title)" ]; }
other_gone() { ! other_shown; }
update_from() {
  activate 'c\.po'
  menu Right Right Right Down Up Up Up Up
  activate '^Open reference file$'
  xdotool type --delay 40 "$1"
  send Return
}
update_from "$work/catalogs/reference.po"
wait_for 100 sh -c "xdotool search --onlyvisible --name 'Update from file: .*reference\.po' >/dev/null 2>&1" ||
  fail "a reference ending in comments was not taken; shown: $(shown_names | tr '\n' ' ')"
other_shown && fail "a message was shown about a reference ending in comments; shown: $(shown_names | tr '\n' ' ')"
activate "$merge_title"
send Escape
wait_for 100 sh -c "! xdotool search --onlyvisible --name '$merge_title' >/dev/null 2>&1" || fail "Esc did not close the update window"
cut_before=$(md5sum <"$cut_msgid")
update_from "$cut_msgid"
wait_for 100 other_shown || fail "no message about a reference cut after a msgid line; shown: $(shown_names | tr '\n' ' ')"
click_box "^$(other_title)\$" && wait_for 100 other_gone || fail "Ok did not close the message about the cut reference"
shown_names | grep -q 'Update from file: ' && fail "the cut reference was taken; shown: $(shown_names | tr '\n' ' ')"
[ "$(md5sum <"$cut_msgid")" = "$cut_before" ] || fail "the cut reference was changed: $(cat "$cut_msgid")"
activate '^Compare to File$'
send Escape
wait_for 100 sh -c "! xdotool search --onlyvisible --name '^Compare to File$' >/dev/null 2>&1" || fail "Esc did not close the update window"
kill -0 "$app_pid" || fail "the program ended"

echo "session passed: notes.txt and the cut catalogs kept every byte, a catalog ending in comments took the message and kept its comments and served as a reference, the catalog kept its own translation on No"
exit 0
