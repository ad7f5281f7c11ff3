#!/usr/bin/env bash
# The Windows packages under Wine, as a student gets them. In a fresh Wine
# prefix whose user is named in Japanese ("学生", so every path of the install
# holds Japanese characters), on an X server of its own:
#   - the installer, run silently, installs per user into
#     %LOCALAPPDATA%\Programs\zelq with its Start-menu entry and uninstall key;
#   - the installed zelq.exe, started without any DLL folder of the build,
#     drills a block of ten by the keyboard alone with the figure volume found
#     on drive E: (a CD-ROM drive labelled ZELQ_EXAM); the answers reach the
#     database and the results zelq.txt, both in the program folder;
#   - the review chord opens question 17, whose figure shows;
#   - a Jet 3 and a Jet 4 question file with Japanese text are converted at
#     start-up into the same database the Linux build makes of them;
#   - the portable zip runs from a folder named in Japanese, with no drive E:,
#     and shows question 17's figure from the image ZELQ_EXAM.iso in its folder;
#   - the silent uninstall removes the program and keeps the answers.
# Screenshots of the start screen, a judged question and the figure go to
# <cross build>/screenshots/.
#
# usage: windows_test.sh <source folder> <cross build folder> <native build folder>
set -euo pipefail

source_dir=$1
build=$2
host=$3

fail() {
  echo "windows_test: $*" >&2
  # Inside, the output went to Wine's log; the failure goes where it would have.
  if [ "${ZELQ_INSIDE_X:-}" = 1 ]; then
    echo "windows_test: $*" >&3
    tail -20 "$ZELQ_WORK/wine.log" >&3
  fi
  exit 1
}

if [ "${ZELQ_INSIDE_X:-}" != 1 ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$source_dir/scripts/package-windows" --from "$build" "$work/dist" > /dev/null ||
    fail "scripts/package-windows failed"
  ZELQ_INSIDE_X=1 ZELQ_WORK=$work xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$0" "$source_dir" "$build" "$host"
  exit
fi

work=$ZELQ_WORK
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
shots=$build/screenshots
mkdir -p "$shots"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" USER=学生
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
wine=/usr/lib/wine/wine64
# Wine's own processes outlive the programs that start them: all that Wine
# prints goes to a file, so that none of them holds this test's output open,
# and the prefix's server and processes end with the test.
trap '/usr/lib/wine/wineserver -k 2> /dev/null || true' EXIT
exec 3>&1 > "$work/wine.log" 2>&1
"$wine" wineboot --init || true
/usr/lib/wine/wineserver -w

program_dir=$WINEPREFIX/drive_c/users/学生/AppData/Local/Programs/zelq
program='C:\users\学生\AppData\Local\Programs\zelq\zelq.exe'
title='^PT・OT国家試験 過去問ドリル$'

# --- The silent install -----------------------------------------------------
"$wine" "$work/dist/zelq-$version-setup.exe" /S || fail "the installer failed"
/usr/lib/wine/wineserver -w
for file in zelq.exe S3_ZELQ.mdb Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll Html/index.htm \
  jpg/e3.jpg uninstall.exe; do
  [ -s "$program_dir/$file" ] || fail "the install lacks $file"
done
# The program file's version resource describes it in Japanese (UTF-16).
python3 -c 'import sys; sys.exit("PT・OT国家試験 過去問ドリル".encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
  "$program_dir/zelq.exe" || fail "zelq.exe has no Japanese description"
[ -f "$WINEPREFIX/drive_c/users/学生/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/PT・OT国家試験 過去問ドリル.lnk" ] ||
  fail "no Start-menu entry"
"$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\zelq' /v UninstallString \
  2> /dev/null | grep -q 'uninstall.exe' || fail "no uninstall entry"

# --- The figure volume: drive E:, a CD-ROM whose label is ZELQ_EXAM -----------
mkdir -p "$work/disc"
cp -r "$build/figure_volume/Zuhan" "$work/disc/"
echo ZELQ_EXAM > "$work/disc/.windows-label"
ln -s "$work/disc" "$WINEPREFIX/dosdevices/e:"
"$wine" reg add 'HKLM\Software\Wine\Drives' /v 'e:' /t REG_SZ /d cdrom /f > /dev/null 2>&1
/usr/lib/wine/wineserver -w

# --- Driving the program ------------------------------------------------------
zelq_pid=""
start_zelq() {  # <Windows path of zelq.exe>
  "$wine" "$1" > "$work/zelq.log" 2>&1 &
  zelq_pid=$!
}
# The visible window named $1 other than $2, once there is one and it has
# had a moment to draw itself and take the focus.
window() {
  local w
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name "$1" 2> /dev/null); do
      if [ "$w" != "${2:-}" ]; then
        sleep 1.5
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no window '$1'"
}
keys() {  # <window> <key>...
  xdotool windowfocus --sync "$1" 2> /dev/null || true
  sleep 0.4
  shift
  xdotool key --delay 150 "$@"
}
shot() { import -window root "$shots/$1.png"; }
# 終了 on the start screen, then the process must end by itself.
end_zelq() {
  keys "$(window "$title")" Tab Tab Tab Tab Tab Tab Return
  for _ in $(seq 200); do
    kill -0 "$zelq_pid" 2> /dev/null || break
    sleep 0.1
  done
  kill -0 "$zelq_pid" 2> /dev/null && fail "zelq did not end"
  wait "$zelq_pid" || fail "zelq ended with status $?"
  /usr/lib/wine/wineserver -w
}
sql() {  # <database> <query>: through the Linux sqlcipher shell
  printf "PRAGMA key='wodfrine';\nPRAGMA kdf_iter=1;\n%s;\n" "$2" | sqlcipher -batch "$1"
}

# A block of ten by the keyboard: 問題スタート, then "1" (the focus goes to
# 判定) and Enter to judge, Enter for the next; Enter closes the judgement
# message, Enter on 戻る returns to the start screen. A second start while
# zelq runs ends at once and leaves the first running.
start_zelq "$program"
menu=$(window "$title")
shot windows-start
second_start=$(date +%s)
timeout 60 "$wine" "$program" > "$work/second.log" 2>&1 || fail "the second start ended with status $?"
[ $(($(date +%s) - second_start)) -lt 30 ] || fail "the second start did not end at once"
kill -0 "$zelq_pid" 2> /dev/null || fail "the second start ended the first"
keys "$menu" Return
quiz=$(window "$title" "$menu")
keys "$quiz" 1 Return
sleep 1.5
shot windows-judged
for _ in $(seq 9); do keys "$quiz" Return 1 Return; done
keys "$(window '^判定メッセージ$')" Return
keys "$quiz" Return
window "$title" "$quiz" > /dev/null
end_zelq

answered=$(sql "$program_dir/S3_ZELQ.mdb" "SELECT count(*) FROM tblMain WHERE [履歴10] IN ('○', '×')")
[ "$answered" = 10 ] || fail "$answered answers recorded, not 10"
[ -f "$program_dir/zelq.txt" ] || fail "no zelq.txt in the program folder"
# The block's score (per cent right) and scope label, newest last.
right=$(sql "$program_dir/S3_ZELQ.mdb" "SELECT count(*) FROM tblMain WHERE [正解]='ON'")
score=$(sed -n 7p "$program_dir/zelq.txt" | tr -d '\r' | awk -F, '{print $20}')
[ "$score" = $((right * 10)) ] || fail "zelq.txt has the score $score for $right right answers"
[ -n "$(sed -n 8p "$program_dir/zelq.txt" | tr -d '\r' | awk -F, '{print $20}')" ] ||
  fail "the block's label is not in zelq.txt"

# The review chord from question 17, which has a figure, in zelq.exe at the
# Windows path $1; the screenshot is named $2.
figure_of_17() {
  start_zelq "$1"
  menu=$(window "$title")
  keys "$menu" ctrl+shift+r
  dialog=$(window '^問題開始番号入力$')
  keys "$dialog" 1 7 Return
  quiz=$(window "$title" "$menu")
  # The thumbnail's box (648,376 in the window, which sits at 0,23 without a
  # window manager) comes to hold the figure: many colours, not an empty box's
  # few (the first picture from the CD-ROM drive takes Wine a few seconds).
  for _ in $(seq 30); do
    shot "$2"
    colours=$(convert "$shots/$2.png" -crop 96x96+652+403 +repage -format '%k' info:)
    [ "$colours" -gt 200 ] && break
    sleep 0.5
  done
  [ "$colours" -gt 200 ] || fail "$2: no figure in the thumbnail ($colours colours)"
  keys "$quiz" Return  # メニュー has the focus on a block's first question
  window "$title" "$quiz" > /dev/null
  end_zelq
}
figure_of_17 "$program" windows-figure

# --- Question files in the Jet format, converted at start-up ----------------
for kind in jet3 jet4; do
  "$host/tests/support/jet/zelq_jetfixture" "$kind" "$work/$kind.mdb" wodfrine
  "$host/tools/zelq_mkdb" --from-jet "$work/$kind.mdb" "$work/$kind-linux.mdb" > /dev/null
  rm -f "$program_dir/S3_ZELQ.mdb" "$program_dir/S3_ZELQ.jet.mdb"
  cp "$work/$kind.mdb" "$program_dir/S3_ZELQ.mdb"
  start_zelq "$program"
  window "$title" > /dev/null
  end_zelq
  cmp -s "$program_dir/S3_ZELQ.jet.mdb" "$work/$kind.mdb" || fail "$kind: the original is not kept"
  dump='SELECT * FROM tblMain ORDER BY [NO]'
  [ "$(sql "$program_dir/S3_ZELQ.mdb" "$dump")" = "$(sql "$work/$kind-linux.mdb" "$dump")" ] ||
    fail "$kind: the conversion differs from the Linux one"
  [ "$(sql "$program_dir/S3_ZELQ.mdb" "SELECT count(*) FROM tblMain WHERE [問題] LIKE '%①～③%'")" = 1 ] ||
    fail "$kind: the Japanese text did not survive"
done

# --- The portable zip, in a folder named in Japanese ---------------------------
# No drive E: any more: the figure comes from the zip's own ZELQ_EXAM.iso.
"$wine" reg delete 'HKLM\Software\Wine\Drives' /v 'e:' /f > /dev/null 2>&1
rm "$WINEPREFIX/dosdevices/e:"
/usr/lib/wine/wineserver -w
mkdir -p "$WINEPREFIX/drive_c/ドリル"
(cd "$WINEPREFIX/drive_c/ドリル" && cmake -E tar xf "$work/dist/zelq-$version-win64.zip")
[ -f "$WINEPREFIX/drive_c/ドリル/zelq/ZELQ_EXAM.iso" ] || fail "the zip has no ZELQ_EXAM.iso"
figure_of_17 'C:\ドリル\zelq\zelq.exe' windows-figure-from-image
[ -f "$WINEPREFIX/drive_c/ドリル/zelq/zelq.txt" ] || fail "the portable zelq wrote no zelq.txt"

# --- The silent uninstall keeps the answers -------------------------------------
"$wine" "$program_dir/uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 100); do
  [ -f "$program_dir/zelq.exe" ] || break
  sleep 0.2
done
/usr/lib/wine/wineserver -w
[ ! -f "$program_dir/zelq.exe" ] || fail "the uninstaller left zelq.exe"
[ -f "$program_dir/S3_ZELQ.mdb" ] && [ -f "$program_dir/zelq.txt" ] ||
  fail "the uninstaller did not keep the answers and settings"
echo "windows_test: passed" >&3
