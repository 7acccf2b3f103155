#!/usr/bin/env bash
# Settings and documents shared with other programs, on a real X server with a window manager:
# 1. two copies of the program run at once on one program folder (Find in Files starts the second
#    one); each opens its catalog (a save of the options) and shows a column of its own through
#    View > Columns; both end. The options file holds both columns and no box was ever shown;
# 2. another program writes the translator's name into the options file: it is still there after
#    every later save of the program (the catalog opened at start, a column chosen, the end);
# 3. the Template Editor asks at every save while the template holds another program's change:
#    Cancel writes nothing and the next save asks again; Overwrite writes the user's template.
# Usage: xdotool_shared_settings.sh <built tarnelo> <catalog> <template>. Exits 77 (skipped) without
# Xvfb, xdotool or openbox.
set -uo pipefail

program=$1
catalog=$2
template=$3
source "$(dirname "$0")/x_lib.sh"
start_desktop 1280x800
install_program "$program" "$catalog" a.po
cp "$catalog" "$work/catalogs/b.po"
mkdir -p "$work/program/user" "$work/program/templates"
cp "$template" "$work/program/templates/tabs.tml"
# A second template first in the list, so the arrow key moves to tabs.tml and selects it.
printf 'Name: first\r\nExtension: x\r\nEscape_Characters\r\nStart_Block\r\nLoop_Block\r\n%%source%%\r\nEnd_Block\r\n' \
  >"$work/program/templates/first.tml"
options="$work/program/user/options.sml"
printf '\xef\xbb\xbfOptions\n  Show introductory window = false\n' >"$options"

# The box a refused or failed save of the options shows.
no_failure_shown() {
  shown_names | grep -q 'Save Failed' && fail "a box about saving the options was shown: $(shown_names | tr '\n' ' ')"
  return 0
}
pids=()
start_copy() {
  QT_QPA_PLATFORM=xcb "$work/program/tarnelo" "$work/catalogs/$1" >>"$work/app.log" 2>&1 &
  pids+=($!)
  app_pid=$!
  timeout 60 xdotool search --sync --onlyvisible --name "$1" >/dev/null || fail "no window named after $1 appeared"
}
# View > Columns.. in the copy whose window shows Name; the box Tabs steps down the column list is
# ticked, and Ok applies the choice.
show_column() {
  local name=$1 tabs=$2 i
  activate "$name"
  menu Right Right Down Up Up Up Up Up
  wait_for 100 sh -c 'xdotool search --onlyvisible --name "^Columns$" >/dev/null 2>&1' ||
    fail "View > Columns showed no window in the copy of $name; shown: $(shown_names | tr '\n' ' ')"
  activate '^Columns$'
  for ((i = 0; i < tabs; i++)); do send Tab; done
  send space alt+o
  wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Columns$" >/dev/null 2>&1' || fail "Columns stayed open"
}
end_copy() {
  local name=$1 pid=$2
  activate "$name"
  send alt+F4
  wait_for 100 sh -c "! kill -0 $pid 2>/dev/null" || fail "the copy of $name did not end: $(shown_names | tr '\n' ' ')"
}
holds() { grep -q "$1" "$options"; }

# 1. Two copies at once, each with a column of its own.
start_copy a.po
start_copy b.po
wait_for 100 holds 'Last Opened File = .*b\.po' || fail "the second copy's open left no trace in the options"
no_failure_shown
show_column 'a\.po' 0
wait_for 100 holds '^      Reference = true' || fail "the first copy's column is not in the options"
show_column 'b\.po' 1
wait_for 100 holds '^      Context = true' || fail "the second copy's column is not in the options"
no_failure_shown
end_copy 'a\.po' "${pids[0]}"
end_copy 'b\.po' "${pids[1]}"
app_pid=""
holds '^      Reference = true' || fail "the first copy's column was lost at the end: $(cat "$options")"
holds '^      Context = true' || fail "the second copy's column was lost at the end: $(cat "$options")"

# 2. Another program's change survives every later save.
sed -i 's/^  Translator$/  Translator = Someone Else/' "$options"
holds "^  Translator = Someone Else$" || fail "the other program's change was not made: $(cat -A "$options" | head -5)"
pids=()
start_copy a.po
wait_for 100 holds 'Last Opened File = .*a\.po' || fail "the open at start left no trace in the options"
holds '^  Translator = Someone Else$' || fail "the open at start wrote over the other program's change"
show_column 'a\.po' 2
wait_for 100 holds '^      Line Number = true' || fail "the line-number column is not in the options"
holds '^  Translator = Someone Else$' || fail "the column's save wrote over the other program's change"
no_failure_shown

# 3. The Template Editor over a template another program changed: Tools > Template Editor.., its
# list reached with Tab from the menu button (its first row current), the second row (tabs.tml)
# opened with Down and Enter, the extension box three Tabs on.
activate 'a\.po'
menu Right Right Right Right Down Up Up
activate '^Template Editor$'
send Tab Down Return Tab Tab Tab End s
tml="$work/program/templates/tabs.tml"
sed -i 's/^Extension: txt\r$/Extension: theirs\r/' "$tml"
grep -q '^Extension: theirs' "$tml" || fail "the other program's change to the template was not made"
theirs=$(md5sum <"$tml")
# Esc closes the editor, asking to save the changed template; the save asks about the change, which
# the given button answers.
save_and_answer() {
  local button=$1
  activate '^Template Editor$'
  send Escape
  wait_for 100 sh -c 'xdotool search --onlyvisible --name "^Save Template$" >/dev/null 2>&1' ||
    fail "closing the changed template did not ask to save it; shown: $(shown_names | tr '\n' ' ')"
  activate '^Save Template$'
  send alt+s
  wait_for 100 sh -c 'xdotool search --onlyvisible --name "^Reload file$" >/dev/null 2>&1' ||
    fail "the save over another program's change did not ask; shown: $(shown_names | tr '\n' ' ')"
  # The buttons: Reload, Overwrite, Cancel.
  click_box '^Reload file$' "$button" 3 || fail "the question stayed"
}
for round in 1 2; do
  save_and_answer 3
  [ "$(md5sum <"$tml")" = "$theirs" ] || fail "Cancel (round $round) wrote over the other program's template"
  xdotool search --onlyvisible --name '^Template Editor$' >/dev/null 2>&1 || fail "Cancel closed the editor"
done
save_and_answer 2
wait_for 100 grep -q '^Extension: txts' "$tml" || fail "Overwrite did not write the user's template: $(cat "$tml")"
wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Template Editor$" >/dev/null 2>&1' ||
  fail "the editor stayed open after its template was saved"

end_copy 'a\.po' "${pids[0]}"
app_pid=""
holds '^  Translator = Someone Else$' || fail "the end's save wrote over the other program's change: $(cat "$options")"
holds '^      Line Number = true' || fail "the line-number column was lost at the end"
echo "session passed: two copies kept both columns, another program's translator stayed, the template was asked about at every save"
exit 0
