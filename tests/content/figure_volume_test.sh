#!/usr/bin/env bash
# scripts/figure-volume against fake udisksctl, findmnt and losetup: what it
# asks udisks for, and what it tells the user when there are no figures.
# usage: figure_volume_test.sh <source folder>
set -euo pipefail

script=$1/scripts/figure-volume
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "figure_volume_test: $*" >&2
  exit 1
}

fake=$work/bin
state=$work/state
mkdir -p "$fake" "$state"
iso=$work/ZELQ_EXAM.iso
echo image > "$iso"
mounted_line='LABEL="ZELQ_EXAM" TARGET="/media/user/ZELQ_EXAM"'

cat > "$fake/findmnt" << EOF
#!/bin/sh
echo 'LABEL="" TARGET="/"'
echo 'LABEL="DATA" TARGET="/mnt/data"'
cat "$state/mounts" 2> /dev/null
exit 0
EOF
cat > "$fake/losetup" << EOF
#!/bin/sh
cat "$state/loops" 2> /dev/null
exit 0
EOF
cat > "$fake/udisksctl" << EOF
#!/bin/sh
echo "\$*" >> "$state/calls"
case \$1 in
  loop-setup)
    [ -e "$state/setup-fails" ] && exit 1
    echo "Mapped file \$4 as /dev/loop7."
    [ -e "$state/automount" ] && echo '$mounted_line' > "$state/mounts"
    ;;
  mount)
    [ -e "$state/mount-fails" ] && { echo "Error mounting: Not authorized" >&2; exit 1; }
    echo '$mounted_line' > "$state/mounts"
    echo "Mounted \$3 at /media/user/ZELQ_EXAM"
    ;;
esac
exit 0
EOF
chmod +x "$fake"/*

# scenario <name> <expected exit status> <expected udisksctl calls, one a line>
# Runs the script with the files in $state set up beforehand.
scenario() {
  local status=0
  PATH="$fake:$PATH" "$script" "$iso" > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq "$2" ] || fail "$1: exit status $status"
  [ ! -s "$work/out" ] || fail "$1: wrote $(cat "$work/out")"
  [ "$(cat "$state/calls" 2> /dev/null)" = "$3" ] || fail "$1: udisksctl calls:
$(cat "$state/calls" 2> /dev/null)"
  if [ "$2" -eq 0 ]; then
    [ ! -s "$work/err" ] || fail "$1: said $(cat "$work/err")"
  else
    [ "$(wc -l < "$work/err")" -eq 1 ] && grep -q '図なしで出題' "$work/err" ||
      fail "$1: said $(cat "$work/err")"
  fi
  rm -f "$state"/*
}

echo "$mounted_line" > "$state/mounts"
scenario "already mounted" 0 ""

echo 'LABEL="" TARGET="/media/user/zelq_exam1"' > "$state/mounts"
scenario "mounted, label unreadable" 0 ""

touch "$state/automount"
scenario "desktop mounts the loop device" 0 "loop-setup -r -f $iso --no-user-interaction"

scenario "udisks mounts it when asked" 0 "loop-setup -r -f $iso --no-user-interaction
mount -b /dev/loop7 --no-user-interaction"

echo /dev/loop3 > "$state/loops"
scenario "loop device from an earlier run" 0 "mount -b /dev/loop3 --no-user-interaction"

touch "$state/mount-fails"
scenario "mounting not allowed" 1 "loop-setup -r -f $iso --no-user-interaction
mount -b /dev/loop7 --no-user-interaction
loop-delete -b /dev/loop7 --no-user-interaction"

touch "$state/setup-fails"
scenario "no loop device" 1 "loop-setup -r -f $iso --no-user-interaction"

rm "$iso"
scenario "no image" 1 ""
echo "figure_volume_test: ok"
