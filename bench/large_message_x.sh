#!/usr/bin/env bash
# What a first message of a large size costs the built program on a real X server (Xvfb with a
# window manager), in the program's CPU seconds: opening until the window is shown and at rest, two
# resizes of the main window, and (with "editor") Ctrl+D, the Message Editor shown and at rest,
# then ten seconds left idle. The peak RSS of the whole run comes last. Run by hand:
#   bench/large_message_x.sh <built tarnelo> <newlines|short_lines|words|unbroken|continued> <bytes> [editor]
set -uo pipefail

program=$1 shape=$2 size=$3 editor=${4:-}
source "$(dirname "$0")/../tests/session/x_lib.sh"
need_tools Xvfb xdotool openbox xprop
start_x 1280x800
start_wm
install_program "$program"

# Size bytes of Unit repeated.
repeat() { awk -v u="$1" -v n="$size" 'BEGIN { s = u; while (length(s) < n) s = s s; printf "%s", substr(s, 1, n) }'; }

catalog="$work/catalogs/$shape.po"
header='msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
case $shape in
  newlines) { printf "$header"; printf 'msgid "Lines"\nmsgstr "'; repeat '\\n'; printf '"\n'; } >"$catalog" ;;
  short_lines)
    { printf "$header"; printf 'msgid "Lines"\nmsgstr ""\n'; awk -v n="$size" 'BEGIN { for (i = 0; i < n / 3; i++) print "\"x\\n\"" }'; } >"$catalog" ;;
  words) { printf "$header"; printf 'msgid "Words"\nmsgstr "'; repeat 'word '; printf '"\n'; } >"$catalog" ;;
  unbroken) { printf "$header"; printf 'msgid "Data"\nmsgstr "'; repeat 'aB3x'; printf '"\n'; } >"$catalog" ;;
  continued)
    { printf "$header"; printf 'msgid "Lines"\nmsgstr ""\n'
      awk -v n="$size" 'BEGIN { for (i = 0; i < n / 60; i++) print "\"a line of words, one of many in the message, number " i "\\n\"" }'; } >"$catalog" ;;
  *) fail "no shape $shape" ;;
esac

# At rest: less than the given CPU seconds (0.05 when not given) over a second. Prints the CPU
# seconds then.
rest() {
  local last=-1 now i
  for ((i = 0; i < 900; i++)); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    now=$(cpu_seconds)
    awk -v a="$now" -v b="$last" -v r="${1:-0.05}" 'BEGIN { exit !(b >= 0 && a - b < r) }' && { echo "$now"; return; }
    last=$now
    sleep 1
  done
  fail "no rest ($now s of CPU)"
}

/usr/bin/time -v -o "$work/time.txt" env QT_QPA_PLATFORM=xcb "$work/program/tarnelo" "$catalog" >"$work/app.log" 2>&1 &
time_pid=$!
wait_for 100 sh -c "pgrep -P $time_pid >/dev/null" || fail "the program did not start"
app_pid=$(pgrep -P "$time_pid" | head -n1)
wait_for 3000 sh -c "xdotool search --onlyvisible --name '$shape.po' >/dev/null 2>&1" || fail "no window"
opened=$(rest)
echo "$shape $size: shown and at rest after $opened s of CPU"
# With SHOT set, a picture of the screen there (taken by the program GRAB names), to see what was shown.
[ -n "${SHOT:-}" ] && QT_QPA_PLATFORM=xcb "${GRAB:-grab}" "$SHOT"
main=$(xdotool search --onlyvisible --name "$shape.po" | head -n1)
before=$opened
for geometry in "1000 650" "1200 760"; do
  xdotool windowsize "$main" $geometry
  after=$(rest)
  echo "$shape $size: resize to $geometry: $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", a - b }') s of CPU"
  before=$after
done
if [ -n "$editor" ]; then
  timeout 60 xdotool windowactivate --sync "$main" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+d
  wait_for 3000 sh -c "xdotool search --onlyvisible --name 'Message Editor' >/dev/null 2>&1" || fail "no Message Editor"
  # A window that never comes to rest (a caret blinking over a text laid out whole) is taken as
  # settled below a fifth of a second each second.
  after=$(rest 0.2)
  echo "$shape $size: Ctrl+D, Message Editor shown and settled: $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", a - b }') s of CPU"
  [ -n "${SHOT:-}" ] && QT_QPA_PLATFORM=xcb "${GRAB:-grab}" "${SHOT%.png}-editor.png"
  before=$after
  sleep 10
  after=$(cpu_seconds)
  echo "$shape $size: ten seconds idle: $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", a - b }') s of CPU"
fi
kill -TERM "$app_pid"
wait "$time_pid"
app_pid=""
echo "$shape $size: whole run $(awk -F': ' '/User time/ { u = $2 } /System time/ { s = $2 } END { printf "%.2f", u + s }' "$work/time.txt") s of CPU, peak RSS $(awk -F': ' '/Maximum resident/ { printf "%d MB", $2 / 1024 }' "$work/time.txt")"
