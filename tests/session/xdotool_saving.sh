#!/usr/bin/env bash
# Saving as a translator does it on a real X server, keys from xdotool (which lets go of the
# modifiers before the letter):
# 1. Ctrl+S from the translation editor on a fuzzy message keeps it fuzzy through two saves, a save
#    after typing leaves the catalog saved, and opening another file then asks nothing;
# 2. a copy another program makes over the file while the window is active, keeping its size and
#    time (cp -p), survives Ctrl+S: a question is asked, Esc cancels the save, and only Overwrite
#    writes over it; a change with a new time is offered by itself, once, while the window stays
#    active, and after No the next Ctrl+S still asks before it writes over it;
# 3. SIGTERM ends the program within a few seconds while a question box is open (the save question
#    of a modified catalog, the error box of an unreadable options file at start-up, with a catalog
#    argument and without one) or the start window that follows that box, writing nothing.
# Usage: xdotool_saving.sh <built tarnelo> <catalog with a fuzzy second message>.
# Exits 77 (skipped) without Xvfb, xdotool or the gettext tools.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
need_tools Xvfb xdotool msgattrib msgfmt
# Each part asks the program to end itself; what is left at the end is killed.
app_stop_signal=KILL
start_x 1280x800
install_program "$program" "$catalog" saving.po
saved="$work/catalogs/saving.po"

# Starts the program on the catalog and waits until its window (named Title) has the keyboard.
start() {
  local title=$1
  start_program "$saved"
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "$title" | head -n1)
  [ -n "$window" ] || fail "no window named $title appeared"
  refocus
}
# No window manager runs: the window takes the keyboard focus itself, also back from a closed box.
refocus() {
  timeout 60 xdotool windowfocus --sync "$window" || fail "the window did not take the focus (line ${BASH_LINENO[0]})"
  wait_for 100 sh -c "[ \"\$(xdotool getwindowfocus)\" = \"$window\" ]" ||
    fail "the focus did not arrive (line ${BASH_LINENO[0]}): $(xdotool getwindowfocus) is not $window; shown: $(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do echo -n "$w=$(xdotool getwindowname "$w") "; done)"
}
key_delay=60
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# Each save replaces the file, so its inode tells one save from the next.
inode() { stat -c %i "$saved"; }
fuzzy_kept() { msgattrib --only-fuzzy --no-wrap --no-location "$saved" | grep -q '^msgid "Close all windows"$'; }
# A saved catalog is opened over without a question: Ctrl+O shows the open dialog at once.
still_saved() {
  send ctrl+o
  wait_for 50 sh -c 'xdotool search --onlyvisible --name "^(Open|Save File)$" >/dev/null 2>&1' ||
    fail "$1: Ctrl+O showed neither the open dialog nor the save question"
  box_shown "^Save File$" && fail "$1: the saved catalog still counts as modified"
  # A Ctrl+O kept while the save's check ran brings the dialog held for a moment, as a person sees it.
  answer "^Open$" Escape || fail "$1: Esc did not close the open dialog"
}
terminate() {
  kill -TERM "$app_pid"
  wait_for 50 ended || fail "$1: SIGTERM did not end the program"
  wait "$app_pid"
  app_pid=""
}

# 1. Ctrl+S from the editor on a fuzzy message, twice; then typed and saved.
start saving.po
send ctrl+alt+z
send ctrl+t
for save in 1 2; do
  before=$(inode)
  send ctrl+s
  wait_for 50 sh -c "[ \"\$(stat -c %i '$saved')\" != '$before' ]" || fail "save $save did not write the catalog"
  fuzzy_kept || fail "save $save from the editor dropped the fuzzy mark"
done
send ctrl+Down
xdotool type --delay 60 "Rozrozniaj"
before=$(inode)
send ctrl+s
wait_for 50 sh -c "[ \"\$(stat -c %i '$saved')\" != '$before' ]" || fail "the typed translation was not saved"
grep -q "^msgstr \"Rozrozniaj\"$" "$saved" || { grep -n "^msgstr" "$saved"; fail "the typed translation is not in the file"; }
fuzzy_kept || fail "the save after typing dropped the other message's fuzzy mark"
still_saved "after saving"
terminate "after saving"

# 2. Another program puts its copy in place of the file while the window is active, with the file's
# size and time, as a sync tool does (written aside, then renamed over it): only the bytes differ.
start saving.po
sed 's/^msgstr "Ostatnie dokumenty"$/msgstr "Ostatnie Dokumenty"/' "$saved" >"$work/theirs.po"
touch -r "$saved" "$work/theirs.po"
stamp=$(stat -c %s.%y "$saved")
mv "$work/theirs.po" "$saved"
[ "$(stat -c %s.%y "$saved")" = "$stamp" ] || fail "the copy did not keep size and time"
theirs=$(cksum <"$saved")
send ctrl+t
xdotool type --delay 60 "!"
send ctrl+s
wait_for 50 box_shown "^Reload file$" || fail "Ctrl+S wrote over another program's change without a question"
[ "$(cksum <"$saved")" = "$theirs" ] || fail "the other program's change is gone"
answer "^Reload file$" Escape || fail "Esc did not cancel"
[ "$(cksum <"$saved")" = "$theirs" ] || fail "a cancelled save wrote the file"
refocus
send ctrl+s
wait_for 50 box_shown "^Reload file$" || fail "the second Ctrl+S did not ask again"
# The buttons: Reload, Overwrite, Cancel.
click_box "^Reload file$" 2 3 || fail "Overwrite did not answer"
wait_for 50 sh -c "[ \"\$(cksum <'$saved')\" != '$theirs' ]" || fail "Overwrite did not write the catalog"
grep -q "Ostatnie dokumenty" "$saved" || { grep -n "^msgstr" "$saved"; fail "Overwrite did not write the typed translation"; }
refocus
still_saved "after overwriting"
# A change with a new time is offered with no key pressed, once; No means "not now", so the next
# Ctrl+S still asks before it writes over their change.
refocus
sed -i 's/^msgstr "!Ostatnie dokumenty"$/msgstr "Ostatnio otwierane"/' "$saved"
grep -q '^msgstr "Ostatnio otwierane"$' "$saved" || fail "the other program's change did not take"
theirs=$(cksum <"$saved")
wait_for 50 box_shown "^Reload file$" || fail "a change while the window stays active was not offered"
answer "^Reload file$" Escape || fail "Esc did not answer No"
refocus
# Two polls and more (8 s): the answered change is not offered again.
wait_for 8 box_shown "^Reload file$" && fail "the poll asked again about the change the user had answered"
send ctrl+s
wait_for 50 box_shown "^Reload file$" || fail "Ctrl+S after No wrote over the other program's change without a question"
[ "$(cksum <"$saved")" = "$theirs" ] || fail "the other program's change is gone before the answer"
click_box "^Reload file$" 2 3 || fail "Overwrite after No did not answer"
wait_for 50 sh -c "[ \"\$(cksum <'$saved')\" != '$theirs' ]" || fail "Overwrite after No did not write the catalog"
grep -q '^msgstr "!Ostatnie dokumenty"$' "$saved" || fail "Overwrite after No did not write ours"
terminate "after overwriting"

# 3a. SIGTERM with the save question of a modified catalog open.
start saving.po
send ctrl+t
xdotool type --delay 60 "?"
send ctrl+o
wait_for 50 box_shown "^Save File$" || fail "Ctrl+O did not ask to save the modified catalog"
before=$(cksum <"$saved")
terminate "with the save question open"
[ "$(cksum <"$saved")" = "$before" ] || fail "SIGTERM saved the catalog without an answer"
[ -z "$(ls -A "$work/program/~temp" 2>/dev/null)" ] || fail "SIGTERM left temporary files"

# 3b. SIGTERM with the message box about a damaged options file open at start-up: a window titled
# as the program, smaller than the main window. With a catalog argument, and without one, where the
# start window comes up once the box is answered (never inside the box's loop).
# The first window titled as the program that is the box (box) or the start window (start).
titled_program() {
  local id
  for id in $(xdotool search --onlyvisible --name "^Tarnelo$" 2>/dev/null); do
    xdotool getwindowgeometry --shell "$id" | awk -F= -v kind="$1" '
      $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
      END { exit !(kind == "box" ? h < 400 : w == 692 && h == 534) }' && { echo "$id"; return 0; }
  done
  return 1
}
start_box_shown() { titled_program box >/dev/null; }
start_window_shown() { titled_program start >/dev/null; }
for with_catalog in yes no; do
  args=()
  [ "$with_catalog" = yes ] && args=("$saved")
  printf '\xef\xbb\xbfsml\n\xff\n' >"$work/program/user/options.sml"
  start_program "${args[@]}"
  wait_for 300 start_box_shown || fail "no message box for the damaged options file (catalog: $with_catalog)"
  terminate "with the start-up error box open (catalog: $with_catalog)"
done
# Without a catalog the box is answered: the start window follows, and SIGTERM ends it too.
printf '\xef\xbb\xbfsml\n\xff\n' >"$work/program/user/options.sml"
start_program
wait_for 300 start_box_shown || fail "no message box for the damaged options file"
start_window_shown && fail "the start window opened under the box"
timeout 60 xdotool windowfocus --sync "$(titled_program box)" && xdotool key Return
wait_for 300 start_window_shown || fail "the start window did not come after the box"
start_box_shown && fail "the box is still open under the start window"
terminate "with the start window open"

msgfmt -c -o /dev/null "$saved" || fail "the saved catalog does not pass msgfmt -c"
echo "session passed: saves keep fuzzy marks, outside changes and copies are asked about, SIGTERM ends past questions"
exit 0
