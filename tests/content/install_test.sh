#!/usr/bin/env bash
# Installs the build into temporary prefixes the way a user installs it into
# ~/.local, checks the tree and the desktop entry, starts the installed
# program from its desktop entry, and installs again over the user's files.
# usage: install_test.sh <build folder>
set -euo pipefail

build=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "install_test: $*" >&2
  exit 1
}
install_to() {  # <prefix> [DESTDIR]
  DESTDIR=${2:-} cmake --install "$build" --prefix "$1" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install --prefix $1 failed"; }
}
entry_value() {  # <desktop file> <key>: the value as written
  sed -n "s/^$2=//p" "$1"
}

# A space in the prefix, as in some home folders: Exec must quote the path.
prefix="$work/home dir/.local"
install_to "$prefix"
folder="$prefix/lib/zelq"
entry="$prefix/share/applications/zelq.desktop"

# The program folder, complete and the user's to write into.
[ -x "$folder/zelq" ] || fail "no program in $folder"
[ -s "$folder/S3_ZELQ.mdb" ] || fail "no question database"
for page in index.htm menu2.htm menu31.htm menu32.htm menu4.htm help.css; do
  [ -s "$folder/Html/$page" ] || fail "no Html/$page"
done
[ "$(find "$folder/jpg" -name 'g[1-7]-[1-4].jpg' | wc -l)" -eq 28 ] || fail "jpg/ lacks judgement banners"
for picture in e.jpg e3.jpg f3.jpg; do [ -s "$folder/jpg/$picture" ] || fail "no jpg/$picture"; done
[ ! -e "$folder/zelq.txt" ] || fail "zelq.txt is the user's, never installed"
[ -z "$(find "$folder" ! -perm -u+w)" ] || fail "parts of the program folder are read-only"

# The launcher: a relative link to the program.
[ -L "$prefix/bin/zelq" ] || fail "bin/zelq is not a link"
[ "$(readlink "$prefix/bin/zelq")" = ../lib/zelq/zelq ] || fail "bin/zelq -> $(readlink "$prefix/bin/zelq")"
[ "$(readlink -f "$prefix/bin/zelq")" = "$(readlink -f "$folder/zelq")" ] || fail "bin/zelq leads elsewhere"

# The icon at each of the theme's sizes, named as the entry's Icon= says, and no others.
sides=(16 22 24 32 48 64 128 256)
for side in "${sides[@]}"; do
  cmp -s "$build/icons/zelq-$side.png" "$prefix/share/icons/hicolor/${side}x$side/apps/zelq.png" ||
    fail "icon ${side}x$side not installed"
done
[ "$(find "$prefix/share/icons" -type f | wc -l)" -eq ${#sides[@]} ] ||
  fail "other files in share/icons: $(find "$prefix/share/icons" -type f)"

# Made by the figure drawings; installed whenever the build has them.
if [ -f "$build/ZELQ_EXAM.iso" ]; then
  cmp -s "$build/ZELQ_EXAM.iso" "$prefix/lib/zelq/ZELQ_EXAM.iso" || fail "figure volume not installed"
fi

# The desktop entry.
[ -f "$entry" ] || fail "no $entry"
[ "$(entry_value "$entry" Exec)" = "\"$folder/zelq\"" ] || fail "Exec=$(entry_value "$entry" Exec)"
[ "$(entry_value "$entry" TryExec)" = "$folder/zelq" ] || fail "TryExec=$(entry_value "$entry" TryExec)"
for line in Type=Application Icon=zelq Terminal=false 'Categories=Education;'; do
  grep -qxF "$line" "$entry" || fail "no $line in zelq.desktop"
done
for key in Name 'Name\[ja\]' 'Comment\[ja\]'; do
  [ -n "$(entry_value "$entry" "$key")" ] || fail "no $key in zelq.desktop"
done
entry_value "$entry" 'Name\[ja\]' | grep -q '国家試験' || fail "Name[ja] is not Japanese"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses zelq.desktop"
fi

# Start the program as the launcher would: the Exec line, unquoted.
run="$work/run"
mkdir -m 700 "$run"
exec_line=()
eval "exec_line=($(entry_value "$entry" Exec))"
export XDG_RUNTIME_DIR=$run QT_QPA_PLATFORM=offscreen
"${exec_line[@]}" > "$work/zelq.log" 2>&1 &
pids+=($!)
sleep 1
kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/zelq.log" >&2; fail "the installed program did not keep running"; }
# It holds the instance lock, so a second start through bin/zelq ends at once, quietly.
timeout 60 "$prefix/bin/zelq" || fail "a second start did not end cleanly"
[ -e "$run/zelq.lock" ] || fail "no instance lock in XDG_RUNTIME_DIR"
kill "${pids[0]}"
wait "${pids[0]}" 2>/dev/null || true
pids=()

# On an X server the start screen can be seen: the question database opened
# through the link and the menu came up (a failed start shows a message box).
if command -v xvfb-run > /dev/null && command -v xdotool > /dev/null; then
  mkdir -m 700 "$run/x"
  XDG_RUNTIME_DIR=$run/x QT_QPA_PLATFORM=xcb timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash -c '"$1" & pid=$!
             timeout 60 xdotool search --sync --name "^PT・OT国家試験 過去問ドリル$" > /dev/null; found=$?
             kill $pid; exit $found' _ "$prefix/bin/zelq" > "$work/x.log" 2>&1 ||
    { cat "$work/x.log" >&2; fail "the start screen of the installed program did not appear"; }
fi

# Installing again keeps the user's settings and answer history.
echo "user settings" > "$folder/zelq.txt"
cp "$folder/S3_ZELQ.mdb" "$work/S3_ZELQ.mdb"
echo "user answers" > "$folder/S3_ZELQ.mdb"
rm "$folder/Html/menu2.htm"
install_to "$prefix"
[ "$(cat "$folder/zelq.txt")" = "user settings" ] || fail "a second install touched zelq.txt"
[ "$(cat "$folder/S3_ZELQ.mdb")" = "user answers" ] || fail "a second install replaced S3_ZELQ.mdb"
[ -s "$folder/Html/menu2.htm" ] || fail "a second install did not restore the help"

# Staged for a package: the entry names the final place, not the staging folder.
final=/opt/zelq-install-test-$$
install_to "$final" "$work/stage"
staged="$work/stage$final"
[ -x "$staged/lib/zelq/zelq" ] && [ -s "$staged/lib/zelq/S3_ZELQ.mdb" ] || fail "DESTDIR install incomplete"
[ "$(entry_value "$staged/share/applications/zelq.desktop" Exec)" = "$final/lib/zelq/zelq" ] ||
  fail "staged Exec=$(entry_value "$staged/share/applications/zelq.desktop" Exec)"
[ ! -e "$final" ] || fail "installed outside DESTDIR"
echo "install_test: ok"
