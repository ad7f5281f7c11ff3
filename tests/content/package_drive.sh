#!/usr/bin/env bash
# Inside an X server: starts zelq ($1) and drives it by the keyboard ($2):
#   end     press 終了 on the start screen
#   block   a block of ten as a student drives it: 問題スタート, then for each
#           question a digit (the focus goes to 判定), Enter to judge and
#           Enter for the next; Enter closes the judgement message and Enter
#           on 戻る goes back to the start screen, then 終了
#   figure  the review chord from question 17, whose figure must show in the
#           quiz screen's thumbnail, back with メニュー, then 終了
# Fails unless zelq ends by itself with status 0.
set -euo pipefail
program=$1
title='^PT・OT国家試験 過去問ドリル$'

"$program" > "$HOME/zelq.log" 2>&1 &
pid=$!
trap 'kill $pid 2> /dev/null || true' EXIT

# The visible window of the title $2 (the program's by default) other than
# $1, once there is one.
window_besides() {
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --name "${2:-$title}" 2> /dev/null); do
      [ "$w" != "${1:-}" ] && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
keys() {  # <window> <key>...
  xdotool windowfocus --sync "$1"
  sleep 0.3
  shift
  xdotool key --delay 60 "$@"
}

# The thumbnail's box (648,376 in the window $1) holds a figure: many colours,
# not an empty box's few.
shows_figure() {
  local X Y WIDTH HEIGHT SCREEN WINDOW colours=0
  eval "$(xdotool getwindowgeometry --shell "$1")"
  for _ in $(seq 30); do
    import -window root "$HOME/quiz.png"
    colours=$(convert "$HOME/quiz.png" -crop "96x96+$((X + 652))+$((Y + 380))" +repage \
      -format '%k' info:)
    [ "$colours" -gt 200 ] && return 0
    sleep 0.2
  done
  echo "package_drive: no figure in the thumbnail ($colours colours)" >&2
  return 1
}

menu=$(window_besides)
if [ "$2" = figure ]; then
  keys "$menu" ctrl+shift+r
  keys "$(window_besides "" '^問題開始番号入力$')" 1 7 Return
  quiz=$(window_besides "$menu")
  shows_figure "$quiz"
  keys "$quiz" Return  # メニュー has the focus on a block's first question
  menu=$(window_besides "$quiz")
fi
if [ "$2" = block ]; then
  keys "$menu" Return  # 問題スタート
  quiz=$(window_besides "$menu")
  for _ in $(seq 9); do
    keys "$quiz" 1 Return Return  # answer 1, judge, next question
  done
  keys "$quiz" 1 Return  # the last one: judged, the judgement message opens
  message=$(window_besides "" '^判定メッセージ$')
  keys "$message" Return  # closes it
  sleep 0.5
  keys "$quiz" Return  # 戻る
  menu=$(window_besides "$quiz")
fi
keys "$menu" Tab Tab Tab Tab Tab Tab Return  # from 問題スタート to 終了
for _ in $(seq 100); do
  kill -0 $pid 2> /dev/null || break
  sleep 0.1
done
trap - EXIT
wait $pid
