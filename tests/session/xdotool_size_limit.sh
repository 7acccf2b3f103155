#!/usr/bin/env bash
# The program started under a file-size limit (ulimit -f 8, 8 KiB) on a real X server, with a
# catalog of 14 KB: it opens the catalog, and Ctrl+S after an edit leaves it running with an error
# box, the old file whole and the catalog still modified. Once the limit is lifted, the next Ctrl+S
# writes the edit. Nothing here ignores SIGXFSZ: the program meets the limit as a user's shell gives it.
# Usage: xdotool_size_limit.sh <built tarnelo>. Exits 77 (skipped) without Xvfb, xdotool or prlimit.
set -uo pipefail

program=$1
source "$(dirname "$0")/x_lib.sh"
need_tools Xvfb xdotool prlimit msgfmt
app_stop_signal=KILL
start_x 1280x800

# A catalog larger than the limit: a header and 160 messages.
{
  printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: pl\\n"\n'
  for i in $(seq 1 160); do
    printf '\n#: src/main.c:%d\nmsgid "Message number %d of the catalog"\nmsgstr "Komunikat %d"\n' "$i" "$i" "$i"
  done
} >"$work/limit.po"
install_program "$program" "$work/limit.po" limit.po
saved="$work/catalogs/limit.po"
[ "$(stat -c %s "$saved")" -gt 12000 ] || fail "the catalog is not larger than the limit"
before=$(cksum <"$saved")

# The soft limit only, so that it can be lifted later.
( ulimit -S -f 8 && exec env QT_QPA_PLATFORM=xcb "$work/program/tarnelo" "$saved" ) >"$work/app.log" 2>&1 &
app_pid=$!
running() { kill -0 "$app_pid" 2>/dev/null; }
window=$(timeout 60 xdotool search --sync --onlyvisible --name "limit.po" | head -n1)
[ -n "$window" ] || { running || fail "the program ended while it opened the catalog"; fail "no window with the catalog"; }
# No window manager runs: the window takes the keyboard focus itself, also back from a closed box.
refocus() {
  timeout 60 xdotool windowfocus --sync "$window" || fail "the window did not take the focus (line ${BASH_LINENO[0]})"
  wait_for 100 sh -c "[ \"\$(xdotool getwindowfocus)\" = \"$window\" ]" || fail "the focus did not arrive (line ${BASH_LINENO[0]})"
}
key_delay=60
refocus

send ctrl+t
xdotool type --delay 60 "Zapisano"
send ctrl+s
wait_for 100 box_shown "^Error$" || { running || fail "Ctrl+S under the limit ended the program"; fail "Ctrl+S under the limit showed no error"; }
running || fail "the program ended after the error"
[ "$(cksum <"$saved")" = "$before" ] || fail "the failed save changed the old catalog"
[ -z "$(ls -A "$work/catalogs" | grep -v '^limit.po$')" ] || fail "the failed save left a file beside the catalog: $(ls -A "$work/catalogs")"
answer "^Error$" Escape || fail "the error box did not close"

# Still modified: opening another file first asks to save this one.
refocus
send ctrl+o
wait_for 50 box_shown "^Save File$" || fail "after the failed save the catalog no longer counts as modified"
send Escape
wait_for 50 sh -c '! xdotool search --onlyvisible --name "^Save File$" >/dev/null 2>&1' || fail "Esc did not cancel"

# The limit lifted, the same Ctrl+S writes the edit.
prlimit --pid "$app_pid" --fsize=unlimited || fail "prlimit could not lift the limit"
refocus
send ctrl+s
wait_for 100 grep -q "Zapisano" "$saved" || fail "Ctrl+S without the limit did not write the edit"
msgfmt -c -o /dev/null "$saved" || fail "the saved catalog does not pass msgfmt -c"
[ "$(grep -c '^msgid "Message number ' "$saved")" = 160 ] || fail "the saved catalog lost messages"
running || fail "the program ended"
echo "session passed: a save under the file-size limit is reported, keeps the old file and the edit"
exit 0
