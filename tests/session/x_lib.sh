# What the session scripts share: their tools, a work folder, an X server, a window manager, and
# the helpers to wait and to fail. Sourced by each script after `set -uo pipefail`.

work=$(mktemp -d)
# A home of the session's own: nothing of the user's settings reaches the programs, and they write
# nothing into the user's home.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
xvfb_pid=""
wm_pid=""
app_pid=""
# A script that has asked the program to end kills what is left of it outright.
app_stop_signal=TERM
cleanup() {
  [ -n "$app_pid" ] && kill "-$app_stop_signal" "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/app.log" ] && sed 's/^/  tarnelo: /' "$work/app.log" | tail -20
  exit 1
}

# Exits 77 (skipped) when a tool is missing; a run that installed every tool fails instead.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    [ "${TARNELO_REQUIRE_TOOLS:-}" = 1 ] && { echo "FAIL: $tool is missing although this run installs it"; exit 1; }
    echo "$tool is not installed: skipped"
    exit 77
  done
}

# Exits 77 (skipped) without the accessibility bus and the python bindings a screen reader uses.
need_atspi() {
  launcher=/usr/libexec/at-spi-bus-launcher
  if [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    [ "${TARNELO_REQUIRE_TOOLS:-}" = 1 ] && { echo "FAIL: at-spi2-core or python3-pyatspi is missing although this run installs it"; exit 1; }
    echo "at-spi2-core or python3-pyatspi is not installed: skipped"
    exit 77
  fi
}

# Polls a condition for at most the given number of tenths of a second, as an idle machine takes;
# a loaded one (a whole test suite in parallel beside other work) is given ten times that. A
# condition met returns at once, so the bound costs nothing.
wait_for() {
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# An X server of the given screen size (WIDTHxHEIGHT) on a display it picks itself, exported.
start_x() {
  # -noreset: left alone, the server starts over each time its last client leaves (an xdotool call
  # done), and a client that connects meanwhile is turned away.
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$1x24" 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 200 test -s "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# The window manager stacks and activates the windows, as on a desktop.
start_wm() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "the window manager did not start"
}

# The usual start of a script: the tools it needs besides Xvfb, xdotool, openbox and xprop (skipped
# without any), an X server of the given size and the window manager on it.
start_desktop() {
  local size=$1
  shift
  need_tools Xvfb xdotool openbox xprop "$@"
  start_x "$size"
  start_wm
}

# The program in a folder of its own, which holds its options and temporary files, and, when given,
# a copy of the catalog under the given name in $work/catalogs.
install_program() {
  mkdir -p "$work/program" "$work/catalogs"
  cp "$1" "$work/program/tarnelo" || fail "no program at $1"
  [ $# -lt 2 ] || cp "$2" "$work/catalogs/$3" || fail "no catalog at $2"
}

# The installed program started on the X server with the given arguments, its output in app.log.
start_program() {
  QT_QPA_PLATFORM=xcb "$work/program/tarnelo" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
}

# The program asked to end (SIGTERM), and gone.
stop_program() {
  kill -TERM "$app_pid"
  wait_for 100 sh -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end"
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

# A process that runs: there, and no zombie.
alive() { [ -n "$1" ] && [ -d "/proc/$1" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# The whole program's CPU time so far, in seconds, from /proc (all its threads).
ticks=$(getconf CLK_TCK)
cpu_seconds() { awk -v t="$ticks" '{ sub(/^.*\) /, ""); printf "%.2f", ($12 + $13) / t }' "/proc/$app_pid/stat"; }

# A German catalog of the given count of messages "Message N" to standard output; past the given
# count of untranslated ones (all of them when not given) each is translated "Nachricht N".
german_messages() {
  local count=$1 untranslated=${2:-$1} i
  printf 'msgid ""\nmsgstr ""\n"Language: de\\n"\n"MIME-Version: 1.0\\n"\n'
  printf '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n'
  for ((i = 1; i <= count; i++)); do
    if ((i <= untranslated)); then
      printf '\nmsgid "Message %d"\nmsgstr ""\n' "$i"
    else
      printf '\nmsgid "Message %d"\nmsgstr "Nachricht %d"\n' "$i" "$i"
    fi
  done
}

# The translation of "Message N" in a catalog file of those.
msgstr_of() {
  awk -v id="msgid \"Message $1\"" '$0 == id { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' "$2"
}

# Window helpers of the xdotool scripts.
# Keys as a person presses them, key_delay milliseconds apart (a script sets its own pace), the
# modifiers held meanwhile let go of first.
key_delay=80
send() { xdotool key --clearmodifiers --delay "$key_delay" "$@"; }
# The first shown window whose title matches.
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
# A window whose title matches is shown.
box_shown() { [ -n "$(shown "$1")" ]; }
# The titles of the shown windows, one a line.
shown_names() { xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do xdotool getwindowname "$w"; done; }
# question) takes no key or click until a moment after it showed with the keyboard at rest: a key
# typed meanwhile goes back to the window typed in, a click does nothing. These answer it as a
# person does once it could be read, and say false when it never goes.
# Gives the box of that title the key, again after each rest while it stays; only for a key that
# does nothing where it goes back to (Escape in the main window).
answer() {
  local title=$1 key=$2 try
  for ((try = 0; try < 10; try++)); do
    send "$key"
    wait_for 15 sh -c "[ -z \"\$(xdotool search --onlyvisible --name '$title' 2>/dev/null)\" ]" && return 0
  done
  return 1
}
# Clicks a button of the box of that title, the first of its row (read left to right) being 1 of
# Count, again after each rest while it stays.
click_box() {
  local title=$1 index=${2:-1} count=${3:-1} try window WIDTH HEIGHT
  for ((try = 0; try < 10; try++)); do
    window=$(shown "$title")
    [ -n "$window" ] || return $((try == 0))
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    # The box's row of buttons, each 75 wide and 5 apart, centred 22 above its bottom edge.
    xdotool mousemove --window "$window" $(((WIDTH - count * 80 + 5) / 2 + (index - 1) * 80 + 37)) $((HEIGHT - 22)) click 1
    wait_for 15 sh -c "[ -z \"\$(xdotool search --onlyvisible --name '$title' 2>/dev/null)\" ]" && return 0
  done
  return 1
}
# The window of that title, shown, made active.
activate() {
  local window
  wait_for 100 sh -c "xdotool search --onlyvisible --name '$1' >/dev/null 2>&1" || fail "no window \"$1\" (line ${BASH_LINENO[0]})"
  window=$(shown "$1")
  timeout 60 xdotool windowactivate --sync "$window" || fail "\"$1\" did not become active"
}
# A pop-up menu of the program is up: a shown window of its own that the window manager leaves
# alone (Qt types its menus as normal windows, but maps them override-redirect).
menu_shown() {
  local w
  for w in $(xdotool search --onlyvisible --classname . 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
# A menu item reached from the keyboard, as Alt alone and the arrows reach it.
menu() { send alt; send "$@" Return; }
# The start window: the smaller of the shown windows titled as the program.
smaller_of_two() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Tarnelo$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$((WIDTH * HEIGHT)) $id"
  done | sort -n | head -n1 | cut -d' ' -f2
}
# The main window up with the start window a fresh program folder shows beside it (however late on
# a loaded machine), and the start window closed with Esc; `main` is the main window.
close_start_window() {
  main=$(timeout 60 xdotool search --sync --onlyvisible --name "^Tarnelo$" | head -n1)
  [ -n "$main" ] || fail "the main window did not appear"
  wait_for 100 sh -c '[ "$(xdotool search --onlyvisible --name "^Tarnelo$" 2>/dev/null | wc -l)" -ge 2 ]' ||
    fail "the start window did not show"
  timeout 60 xdotool windowactivate --sync "$(smaller_of_two)" || fail "the start window did not become active"
  send Escape
  wait_for 50 sh -c '[ "$(xdotool search --onlyvisible --name "^Tarnelo$" 2>/dev/null | wc -l)" -eq 1 ]' ||
    fail "Esc did not close the start window"
}

# The real msgfmt behind a gate, in the program folder's gettext/: each run notes its process id in
# $work/msgfmt.runs and, while the file $gate is missing (at most a minute), waits before it checks.
# A script shuts the gate (rm) to hold a check under the keys it sends, and opens it (touch) after.
gate="$work/msgfmt.gate"
install_gated_msgfmt() {
  local real
  real=$(command -v msgfmt) || fail "msgfmt is missing"
  touch "$gate"
  mkdir -p "$work/program/gettext"
  cat >"$work/program/gettext/msgfmt" <<EOF
#!/bin/sh
echo \$\$ >>"$work/msgfmt.runs"
i=0
while [ ! -e "$gate" ] && [ \$i -lt 600 ]; do sleep 0.1; i=\$((i + 1)); done
exec "$real" "\$@"
EOF
  chmod +x "$work/program/gettext/msgfmt"
}
# The count of msgfmt runs so far.
runs() { [ -f "$work/msgfmt.runs" ] && wc -l <"$work/msgfmt.runs" || echo 0; }
# No msgfmt of the program runs: every one it started has ended.
checks_over() {
  local pid
  [ -f "$work/msgfmt.runs" ] || return 0
  while read -r pid; do
    [ -d "/proc/$pid" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" 2>/dev/null && return 1
  done <"$work/msgfmt.runs"
  return 0
}
