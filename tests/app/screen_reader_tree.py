#!/usr/bin/python3
"""Reads the real program's windows as a screen reader does (AT-SPI).

Run inside a private session bus:
    dbus-run-session -- /usr/bin/python3 screen_reader_tree.py PROGRAM DATA_FOLDER

Starts a virtual display and the program on the data folder given, opens
each window from the keyboard and fails when a focusable control has no name,
when the day panel's levels and trends cannot be read, or when the
calendar's day is not read as a date.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM = sys.argv[1]
DATA = sys.argv[2]
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


def wait_for_window_manager(display, seconds=30):
    env = dict(os.environ, DISPLAY=display)
    deadline = time.time() + seconds
    while time.time() < deadline:
        shown = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, check=False,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        if "window id" in shown:
            return
        time.sleep(0.05)


def start_display():
    for number in range(91, 120):
        if not os.path.exists("/tmp/.X%d-lock" % number):
            display = ":%d" % number
            server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists("/tmp/.X11-unix/X%d" % number):
                    # A window manager gives the keyboard to the active window.
                    manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    wait_for_window_manager(display)
                    return server, manager, display
                time.sleep(0.05)
            server.kill()
    raise SystemExit("no free display")


def find_application(pid, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    # Tables of many cells (the calendar) are read row by row by a reader too.
    for index in range(min(count, 200)):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        yield from walk(child, depth + 1)


CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TABLE,
}


def check_window(app, what, report=True):
    unnamed = []
    names = []
    descriptions = []
    for node in walk(app):
        try:
            state = node.getState()
            role = node.getRole()
            name = node.name or ""
        except Exception:
            continue
        if not state.contains(pyatspi.STATE_SHOWING):
            continue
        names.append(name)
        descriptions.append(node.description or "")
        focusable = state.contains(pyatspi.STATE_FOCUSABLE)
        if focusable and role in CONTROL_ROLES and not name.strip():
            unnamed.append("%s (%s)" % (node.getRoleName(), node.description or ""))
    if unnamed and report:
        fail("%s: unnamed controls: %s" % (what, ", ".join(unnamed)))
    return names, descriptions


def key(display, *keys):
    env = dict(os.environ, DISPLAY=display)
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), env=env, check=False)


def wait_until(condition, seconds=60):
    """Waits for what the program shows; the limit is against a hang."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            if condition():
                return True
        except Exception:
            pass
        time.sleep(0.05)
    return False


def window_titles(app):
    titles = []
    for index in range(app.childCount):
        try:
            window = app.getChildAtIndex(index)
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                titles.append(window.name or "")
        except Exception:
            pass
    return titles


def panel_levels(names):
    level = re.compile(r"^(Физическая|Эмоциональная|Интеллектуальная): \d+(,\d+)? ?%, (растёт|падает)$")
    return sorted(n.split(":")[0] for n in names if level.match(n))


def main():
    home = tempfile.mkdtemp(prefix="velmora-reader-")
    server, manager, display = start_display()
    program = None
    try:
        env = dict(os.environ)
        env.update({
            "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1", "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_RUNTIME_DIR": os.path.join(home, "run"), "LANG": "ru_RU.UTF-8",
        })
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        program = subprocess.Popen([PROGRAM, "--data-dir", DATA], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        app = find_application(program.pid)
        if app is None:
            fail("the program never appeared on the accessibility bus")
            return
        all_levels = ["Интеллектуальная", "Физическая", "Эмоциональная"]
        wait_until(lambda: panel_levels(check_window(app, "main window", report=False)[0]) == all_levels)

        names, descriptions = check_window(app, "main window")
        read = panel_levels(names)
        if read != all_levels:
            fail("day panel: levels read %s; names seen: %s" % (read, [n for n in names if n][:60]))
        date = re.compile(r"^(понедельник|вторник|среда|четверг|пятница|суббота|воскресенье), \d{1,2} \w+ \d{4}")
        if not any(date.match(d) for d in names + descriptions):
            fail("calendar: the picked day is not read as a date")
        # Every cell of the grid is a date; the weeks around the month say
        # which month their days belong to.
        days = [n for n in names if date.match(n)]
        if len(days) < 35:
            fail("calendar: %d cells read as dates; names seen: %s" % (len(days), [n for n in names if n][:80]))
        if not any(n.endswith("предыдущий месяц") or n.endswith("следующий месяц") for n in days):
            fail("calendar: no day of a neighbouring month says so: %s" % days)

        # Each window opened from the keyboard, by the shortcut the menus show.
        for shortcut, title in (("ctrl+g", "Графическая интерпретация биоритмов"),
                                ("ctrl+d", "Дни макс/мин биоритмов"),
                                ("ctrl+r", "Сравнение биоритмов двух людей"),
                                ("ctrl+t", "Параметры HTML таблицы"), ("ctrl+n", "Редактор профиля")):
            key(display, shortcut)
            wait_until(lambda: title in window_titles(app))
            names, _ = check_window(app, title)
            if title not in names:
                fail("%s did not open the window «%s»" % (shortcut, title))
            key(display, "Escape")
            if not wait_until(lambda: title not in window_titles(app)):
                fail("Escape did not close the window «%s»" % title)
    finally:
        if program is not None:
            program.terminate()
            try:
                program.wait(20)
            except subprocess.TimeoutExpired:
                program.kill()
        manager.terminate()
        server.terminate()
        shutil.rmtree(home, ignore_errors=True)


main()
if failures:
    sys.exit(1)
print("screen reader tree: all read")
