#!/usr/bin/env bash
# The Debian package of the build: made and checked by scripts/package, its
# files extracted into a tree that cannot be written, and the program started
# from there three times on an X server and driven by the keyboard alone. The
# first start ends at once; the second drills a block of ten, the third shows a
# figure, both with figures on: the figure image in the program folder stands
# in for the volume. The settings file and
# the answer go into the user's data folder, and the tree stays as it was.
# As root the program runs as nobody, since root could write the tree.
# usage: package_test.sh <source folder> <build folder>
set -euo pipefail

source_dir=$1
build=$2
work=$(mktemp -d)
chmod 755 "$work"  # nobody passes through
cleanup() {
  chmod -R u+w "$work" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package_test: $*" >&2
  [ -f "$work/home/zelq.log" ] && sed 's/^/zelq: /' "$work/home/zelq.log" >&2
  exit 1
}

deb=$("$source_dir/scripts/package" --from "$build" "$work/out") || fail "scripts/package failed"
dpkg-deb -x "$deb" "$work/tree"
tree=$work/tree
for file in usr/lib/zelq/zelq usr/lib/zelq/S3_ZELQ.mdb usr/lib/zelq/Html/index.htm \
  usr/lib/zelq/jpg/e.jpg usr/lib/zelq/jpg/e@2x.jpg usr/share/applications/zelq.desktop \
  usr/share/icons/hicolor/256x256/apps/zelq.png usr/share/metainfo/org.zelq.zelq.metainfo.xml \
  usr/lib/zelq/ZELQ_EXAM.iso usr/share/man/man1/zelq.1.gz usr/share/doc/zelq/copyright; do
  [ -s "$tree/$file" ] || fail "the package lacks /$file"
done
[ "$(readlink "$tree/usr/bin/zelq")" = ../lib/zelq/zelq ] || fail "/usr/bin/zelq is not the link"
grep -qx 'Exec=/usr/lib/zelq/zelq' "$tree/usr/share/applications/zelq.desktop" ||
  fail "the desktop entry does not start /usr/lib/zelq/zelq"

chmod -R a-w "$tree"
snapshot() { (cd "$tree" && find . -printf '%p %y %m %s %T@ %l\n' | sort && find . -type f -exec sha256sum {} + | sort); }
snapshot > "$work/before"

home=$work/home
mkdir -p "$home"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# One start of the extracted program under its own X server; $1 is what the
# keyboard does once the start screen is up.
run_zelq() {
  "${as_user[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$home" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" \
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$source_dir/tests/content/package_drive.sh" "$tree/usr/bin/zelq" "$1"
}
"${as_user[@]}" mkdir -m 700 "$home/run"

# The first start copies the question database into the data folder; 終了 writes zelq.txt.
run_zelq end || fail "the first start did not end through 終了"
data=$home/data/zelq
[ -s "$data/zelq.txt" ] || fail "no zelq.txt in the user's data folder"
cmp -s "$data/S3_ZELQ.mdb" "$tree/usr/lib/zelq/S3_ZELQ.mdb" || fail "the data folder's database is not the installed one"

# Figures on (the default), with no volume mounted: /usr/lib/zelq/ZELQ_EXAM.iso.
[ "$(sed -n 6p "$data/zelq.txt" | tr -d '\r')" = 0 ] || fail "figures are not on by default"
cp "$data/zelq.txt" "$work/zelq.txt.before"
run_zelq block || fail "the block of ten did not end through 終了"
! cmp -s "$data/S3_ZELQ.mdb" "$tree/usr/lib/zelq/S3_ZELQ.mdb" || fail "the answer was not recorded in the data folder"
! cmp -s "$data/zelq.txt" "$work/zelq.txt.before" || fail "zelq.txt did not take the drill's marks"
run_zelq figure || fail "question 17's figure did not show"

snapshot > "$work/after"
diff "$work/before" "$work/after" > /dev/null || fail "the installed tree changed: $(diff "$work/before" "$work/after")"
echo "package_test: ok ($(basename "$deb"))"
