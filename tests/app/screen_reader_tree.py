#!/usr/bin/env python3
"""Inside an X server and a D-Bus session with the accessibility bus: starts
zelq (argv[1]), opens every window by the keyboard and reads each window's
accessibility tree as a screen reader does. Fails on any focusable control
and any picture that is showing without a name, printing each offender's role
and path, and on names that do not say what the drill shows. ZELQ_TREE_VERBOSE=1 prints
every object it reads, with its description."""

import os
import subprocess
import sys
import time

import pyatspi

TITLE = "PT・OT国家試験 過去問ドリル"  # every main screen's title
RIGHT_OR_WRONG = ("正解", "不正解")
problems = []


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(acc, path=""):
    """Every showing object under acc, with its path of roles and names."""
    for child in acc:
        if child is None or not showing(child):
            continue
        here = f"{path}/{child.getRoleName()}[{child.name}]"
        yield child, here
        yield from walk(child, here)


def find(win, name_start, role=None):
    for acc, _ in walk(win):
        if acc.name.startswith(name_start) and (role is None or acc.getRole() == role):
            return acc
    return None


def window(title, holding, tries=100):
    """zelq's showing window of that title with an object named `holding`."""
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "zelq":
                continue
            for w in app:
                if w is not None and w.name == title and showing(w) and find(w, holding):
                    return w
        time.sleep(0.1)
    raise SystemExit(f"screen_reader_tree: no window {title!r} showing {holding!r}")


def check_tree(label, win):
    """Every focusable control and every picture has a name."""
    count = 0
    for acc, path in walk(win, f"{win.getRoleName()}[{win.name}]"):
        count += 1
        if os.environ.get("ZELQ_TREE_VERBOSE"):
            print(f"  {path} {acc.description!r}"[:300])
        focusable = acc.getState().contains(pyatspi.STATE_FOCUSABLE)
        if (focusable or acc.getRole() == pyatspi.ROLE_IMAGE) and not acc.name.strip():
            problems.append(f"{label}: {acc.getRoleName()} without a name: {path}")
    print(f"screen_reader_tree: {label}: {count} objects")


def expect(label, ok, what):
    if not ok:
        problems.append(f"{label}: {what}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    time.sleep(0.6)


def start_screen():
    return window(TITLE, "問題スタート")


def until(condition, tries=50):
    """Waits for the program to catch up with the keys, up to five seconds."""
    for _ in range(tries):
        if condition():
            return
        time.sleep(0.1)


def check_judged(quiz):
    label = "quiz screen after judging"
    until(lambda: find(quiz, "1問目: ") is not None)
    marks = [a for a, _ in walk(quiz) if a.getRole() == pyatspi.ROLE_IMAGE
             and a.name in RIGHT_OR_WRONG]
    expect(label, len(marks) == 1, "the mark is not named 正解 or 不正解")
    for mark in marks:
        said = mark.description
        expect(label, said.startswith(mark.name + "。正答は "), f"the mark says {said!r}")
        judge = find(quiz, "次問へ", pyatspi.ROLE_PUSH_BUTTON)
        expect(label, judge is not None and judge.description == said,
               "the judge button does not say the judgement")
    spoken = [a.name for a, _ in walk(quiz) if a.getRole() == pyatspi.ROLE_NOTIFICATION]
    expect(label, len(spoken) == 1 and spoken[0].startswith(tuple(m + "。正答は " for m in RIGHT_OR_WRONG)),
           f"the judgement is not announced: {spoken!r}")
    result = find(quiz, "1問目: ")
    expect(label, result is not None and result.name.endswith(RIGHT_OR_WRONG),
           "no result button named 1問目: 正解 or 不正解")


def drill():
    """A genre drill of ten, answered 1 each, to the judgement message."""
    quiz = window(TITLE, "判定")
    check_tree("quiz screen before judging", quiz)
    label = "quiz screen before judging"
    expect(label, not any(a.getRole() == pyatspi.ROLE_NOTIFICATION for a, _ in walk(quiz)),
           "an announcement shows before judging")
    expect(label, find(quiz, "未判定", pyatspi.ROLE_IMAGE) is not None, "the mark is not named 未判定")
    expect(label, find(quiz, "未回答") is not None, "no result button named 未回答")
    for slot in range(1, 11):
        keys("1", "Return")  # answer 1 (the focus goes to 判定) and judge it
        if slot == 1:
            check_judged(quiz)
            check_tree("quiz screen after judging", quiz)
        if slot < 10:
            keys("Return")  # 次問へ
    message = window("判定メッセージ", "")
    check_tree("judgement message", message)
    picture = find(message, "", pyatspi.ROLE_IMAGE)
    expect("judgement message", picture is not None and len(picture.name) > 8,
           "the picture does not say its sentence")
    expect("judgement message", picture is not None and message.description == picture.name,
           "the window's description is not the picture's sentence")
    keys("Return")  # closes the message
    keys("Return")  # 戻る


def charts():
    for tabs, art, label in ((1, "時系列成績グラフ", "time chart"),
                             (2, "ジャンル別成績グラフ", "genre chart")):
        keys(*["Tab"] * tabs, "Return")
        chart = window(TITLE, art)
        check_tree(label, chart)
        values = [a.description for a, _ in walk(chart) if "正答率" in a.description]
        expect(label, len(values) == 1 and values[0].count("\n") >= 12,
               "no plot lists every value in its description")
        keys("Return")  # 閉じる
        start_screen()


def start(program, attempts=3):
    """The program with its start screen up. On a busy machine its first
    connection to a fresh X server now and then fails: it then ends at once
    and is started again."""
    for _ in range(attempts):
        zelq = subprocess.Popen([program])
        for _ in range(300):
            if zelq.poll() is not None:
                break
            try:
                return zelq, window(TITLE, "問題スタート", 1)
            except SystemExit:
                pass
        zelq.kill()
        zelq.wait()
    raise SystemExit("screen_reader_tree: zelq did not start")


def main():
    zelq, menu = start(sys.argv[1])
    try:
        time.sleep(1)
        check_tree("start screen", menu)
        keys("Return")  # 問題スタート
        drill()
        start_screen()
        charts()
        keys(*["Tab"] * 3, "Return")  # オプション
        check_tree("options", window("オプション", "スタート画面へ"))
        keys("Return")  # スタート画面へ
        start_screen()
        keys(*["Tab"] * 4, "Return")  # バージョン情報
        check_tree("version", window("Version", "ＯＫ"))
        keys("Return")  # ＯＫ, and the focus is back on バージョン情報
        start_screen()
        keys(*["shift+Tab"] * 4, "ctrl+shift+r")  # the start-number dialog on 問題スタート
        check_tree("start number", window("問題開始番号入力", "OK"))
    finally:
        zelq.kill()
        zelq.wait()
    for p in problems:
        print(f"screen_reader_tree: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
