#!/usr/bin/env bash
# Help > About under a real X server with a window manager: the box opens in front of the main
# window, takes the activation, and carries the program's icon, as does the main window.
# Usage: about_session.sh <built tarnelo> <catalog>. Exits 77 (skipped) without the tools.
set -uo pipefail

program=$1
catalog=$2
source "$(dirname "$0")/x_lib.sh"
start_desktop 1600x1000
install_program "$program" "$catalog" about.po

start_program "$work/catalogs/about.po"

main=$(timeout 60 xdotool search --sync --onlyvisible --name "about.po" | head -n1)
[ -n "$main" ] || fail "the main window with the catalog did not appear"
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q "Icon ("; }
wait_for 50 has_icon "$main" || fail "the main window has no icon"
xdotool windowactivate --sync "$main" 2>/dev/null
wait_for 100 sh -c "[ \"\$(xdotool getactivewindow)\" = \"$main\" ]" || fail "the main window was not activated"

# Help > About through the menu bar's keys: Alt+H opens Help, Up wraps to its last item, About.
xdotool key --clearmodifiers --delay 80 alt+h Up Return
active_is_about() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "About Tarnelo" ]; }
wait_for 100 active_is_about || fail "the active window after Help > About is \"$(xdotool getactivewindow getwindowname 2>/dev/null)\", not the about box"
about=$(xdotool getactivewindow)
wait_for 50 has_icon "$about" || fail "the about box has no icon"
# In front: the box stands above the main window in the window manager's stacking order.
stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
pos_main=-1 pos_about=-1 i=0
for w in $stack; do
  [ $((w)) = $((main)) ] && pos_main=$i
  [ $((w)) = $((about)) ] && pos_about=$i
  i=$((i + 1))
done
[ "$pos_about" -gt "$pos_main" ] || fail "the about box stands behind the main window ($pos_about <= $pos_main)"

echo "about session passed: the box opened in front, active, with the program's icon"
exit 0
