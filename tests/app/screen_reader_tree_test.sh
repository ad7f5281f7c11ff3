#!/usr/bin/env bash
# The program as a screen reader sees it: the program folder of the build
# copied into a temporary folder, figures off (the figure volume is not
# mounted here), started on its own X server in its own D-Bus session with
# the accessibility bus, and every window's tree read by screen_reader_tree.py.
# Exits 77 (skipped) when a tool it needs is missing.
# usage: screen_reader_tree_test.sh <build folder>
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session xdotool; do
  command -v "$tool" > /dev/null || { echo "screen_reader_tree_test: no $tool: skipped"; exit 77; }
done
[ -x "$launcher" ] || { echo "screen_reader_tree_test: no at-spi2-core: skipped"; exit 77; }
# Debian's pyatspi belongs to the system's Python, which need not be first on PATH.
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2> /dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || { echo "screen_reader_tree_test: no pyatspi: skipped"; exit 77; }

work=$(mktemp -d)
trap '[ -s "$work/xvfb.log" ] && sed "s/^/Xvfb: /" "$work/xvfb.log"; rm -rf "$work"' EXIT
cp -r "$build/zelq" "$work/zelq"
# The first-run settings with line 6, the figure mode, set to "without figures".
sed '6s/^0/1/' "$here/../fuzz/corpus/settings/defaults" > "$work/zelq/zelq.txt"
mkdir -m 700 "$work/run"

# In the session: the X server taking connections (on a busy machine it may
# not yet when xvfb-run goes on), the accessibility bus, then the program and
# the reader. The server's number starts from a random one, so that tests
# starting at once do not reach for the same.
session='for _ in $(seq 100); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
"$1" --launch-immediately & sleep 1; "$2" "$3" "$4"'
env HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" \
  XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  timeout 300 xvfb-run -a -n $((100 + RANDOM % 800)) -e "$work/xvfb.log" -s "-screen 0 1280x1024x24" \
  dbus-run-session -- bash -c "$session" session "$launcher" "$python" \
  "$here/screen_reader_tree.py" "$work/zelq/zelq"
