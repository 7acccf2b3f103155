#!/usr/bin/env bash
# A translator's session on a real X server: the built program opens a copy of a catalog, a
# translation is typed (ending in a token from Ctrl+Shift+S), Ctrl+Down moves to the next message,
# Alt+Z marks it fuzzy and Ctrl+S saves; the saved file must show all of it. xdotool lets go of the
# modifiers before the letter, as many typists do.
# Usage: xdotool_session.sh <built tarnelo> <catalog>. Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
need_tools Xvfb xdotool msgattrib
start_x 1280x800
install_program "$program" "$catalog" session.po
saved="$work/catalogs/session.po"
before=$(stat -c %Y.%s "$saved")

start_program "$saved"

window=$(timeout 60 xdotool search --sync --onlyvisible --name "session.po" | head -n1)
[ -n "$window" ] || fail "the main window with the catalog did not appear"
# No window manager runs: the window takes the keyboard focus itself.
timeout 60 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
wait_for 100 sh -c "[ \"\$(xdotool getwindowfocus)\" = \"$window\" ]" || fail "the focus did not arrive"

key_delay=60
send ctrl+t
xdotool type --delay 60 "Ostatnie dokumenty "
send ctrl+shift+s
send ctrl+Down
send alt+z
send ctrl+s

changed() { [ "$(stat -c %Y.%s "$saved")" != "$before" ] && grep -q 'msgstr "Ostatnie dokumenty %s"' "$saved"; }
wait_for 150 changed || fail "the catalog was not saved with the typed translation"

# The typed translation is stored with its message, and only the next message became fuzzy.
translated=$(msgattrib --translated --no-fuzzy --no-wrap --no-location "$saved") || fail "msgattrib could not read the saved file"
grep -q -A1 '^msgid "Recent documents"$' <<<"$translated" || fail "the typed translation is not in the saved file"
grep -A1 '^msgid "Recent documents"$' <<<"$translated" | grep -q '^msgstr "Ostatnie dokumenty %s"$' ||
  fail "the typed translation does not belong to its message"
fuzzy=$(msgattrib --only-fuzzy --no-wrap --no-location "$saved")
grep -q '^msgid "Close all windows"$' <<<"$fuzzy" || fail "Alt+Z did not mark the next message fuzzy"
[ "$(grep -c '^msgid "[^"]' <<<"$fuzzy")" = 1 ] || fail "other messages became fuzzy too"
msgfmt -c -o /dev/null "$saved" || fail "the saved catalog does not pass msgfmt -c"

echo "session passed: typed, moved, marked fuzzy and saved"
exit 0
