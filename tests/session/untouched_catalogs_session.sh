#!/usr/bin/env bash
# Real catalogs of many shapes opened by the built program under a window manager, and looked
# through with keys only, as a reader does: the catalogs named (tests/data/untouched has header
# comments with quotes, comments over several lines, contexts, plurals, obsolete messages, long
# lines, texts with line breaks, Windows line breaks, a template, lines the reader cannot place)
# and catalogs made from the compiled catalogs this machine has. In each catalog every message (the first and last ones of a
# big catalog) is shown with Down in the list, and the caret is moved with caret keys in every
# pane that Tab and Shift+Tab reach from the list. Then:
# 1. the catalog is not modified (Ctrl+O opens the file dialog, it asks no question), and Ctrl+S
#    writes every byte as it was but the header fields a save sets;
# 2. one letter typed at the end of a message's translation and one at the end of its comment,
#    then Ctrl+S, change that message's lines only.
# What else changed is printed, catalog by catalog; every catalog is checked before the verdict.
# Usage: untouched_catalogs_session.sh <built tarnelo> <catalog or folder>...
# Exits 77 (skipped) without Xvfb, xdotool, openbox or the gettext tools.
set -uo pipefail

program=$1
shift
here=$(dirname "$0")
source "$here/x_lib.sh"
start_desktop 1600x1000 msgunfmt python3
mkdir -p "$work/program" "$work/catalogs" "$work/before"
cp "$program" "$work/program/tarnelo" || fail "no program at $program"

python3 "$here/untouched_catalogs.py" corpus "$work/before" "${MACHINE_CATALOGS:-10}" "$@" >"$work/corpus" ||
  fail "the catalogs could not be made"
[ "$(wc -l <"$work/corpus")" -ge 10 ] || fail "too few catalogs: $(cat "$work/corpus")"

send() { xdotool key --delay 1 "$@"; }
# The caret moved every way; only End where the focus may be on a button, which the arrows would
# move on.
caret=(Down Down End Up Home Right Left)
ends=(End)
# From the list Shift+Tab goes through the tool bar, the translator comment, the side panes and
# the error box to the translation; Tab goes through the source (and the plural source and the
# plural tabs of a plural message) up to the translation, which types a Tab. Neither comes round
# to the list, where the keys would change the row. Then the caret goes every way in the
# translation (Ctrl+T) and in the translator comment, the seventh stop back from the list.
back_to_comment=(shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab)
look_through() {
  local keys=(ctrl+w) i
  for ((i = 0; i < 18; i++)); do keys+=(shift+Tab "${ends[@]}"); done
  keys+=(ctrl+w)
  for ((i = 0; i < 5; i++)); do keys+=(Tab "${ends[@]}"); done
  send "${keys[@]}" ctrl+t "${caret[@]}" ctrl+w "${back_to_comment[@]}" "${caret[@]}" ctrl+w
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
inode() { stat -c %i "$saved"; }
# A save replaces the file: a new inode.
save() {
  local before
  before=$(inode)
  send ctrl+s
  wait_for 300 sh -c "[ \"\$(stat -c %i '$saved')\" != '$before' ]"
}

failures=0
report() {
  echo "--- $name: $1"
  sed 's/^/    /' "$work/problems"
  failures=$((failures + 1))
}

while read -r original rows edit_row; do
  name=$(basename "$original")
  saved="$work/catalogs/$name"
  cp "$original" "$saved"
  start_program "$saved"
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "$name" | head -n1)
  [ -n "$window" ] || fail "$name: the main window did not appear"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  wait_for 100 sh -c "[ \"\$(xdotool getactivewindow)\" = \"$window\" ]" || fail "$name: the window is not active"
  # The side panes (the list has the focus; Shift+Tab reaches the button that shows them).
  send ctrl+w shift+Tab space ctrl+w

  # Every row of a small catalog, the first and last ones of a big one.
  current=1
  for ((row = 1; row <= rows; row++)); do
    if ((rows > 12 && row > 3 && row <= rows - 3)); then
      continue
    fi
    if ((row == current + 1)); then
      send ctrl+w Down
    elif ((row > current)); then
      keys=(ctrl+w ctrl+End)
      for ((k = row; k < rows; k++)); do keys+=(Up); done
      send "${keys[@]}"
    fi
    current=$row
    look_through
  done

  # 1. Not modified: Ctrl+O opens the file dialog straight away (after every key sent before it).
  send ctrl+o
  wait_for 300 sh -c 'xdotool search --onlyvisible --name "^(Open|Save File)$" >/dev/null 2>&1' ||
    fail "$name: Ctrl+O showed neither the open dialog nor the save question"
  if shown "^Save File$"; then
    echo "the catalog counts as modified after caret keys only" >"$work/problems"
    report "looking through"
  fi
  # Kept while the open's check ran, the dialog comes held for a moment: Esc once it takes keys.
  answer "^(Open|Save File)$" Escape || fail "$name: Esc did not close the dialog"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
  save || fail "$name: Ctrl+S did not write the catalog"
  python3 "$here/untouched_catalogs.py" compare "$original" "$saved" >"$work/problems" 2>&1 ||
    report "saved without a change"

  # 2. A letter at the end of one message's translation and of its comment.
  cp "$saved" "$work/untouched.po"
  keys=(ctrl+w ctrl+Home)
  for ((k = 1; k < edit_row; k++)); do keys+=(Down); done
  send "${keys[@]}" ctrl+t ctrl+End Z ctrl+w "${back_to_comment[@]}" ctrl+End Y
  save || fail "$name: Ctrl+S after typing did not write the catalog"
  python3 "$here/untouched_catalogs.py" compare "$work/untouched.po" "$saved" "$edit_row" >"$work/problems" 2>&1 ||
    report "saved after typing into row $edit_row"

  kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  app_pid=""
done <"$work/corpus"

catalogs=$(wc -l <"$work/corpus")
if ((failures > 0)); then
  echo "FAIL: $failures finding(s) in $catalogs catalogs"
  exit 1
fi
echo "session passed: $catalogs catalogs looked through and saved, byte for byte"
exit 0
