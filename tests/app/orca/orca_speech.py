#!/usr/bin/python3
"""What Orca says while a person uses the real program from the keyboard.

Run inside a private session bus:
    dbus-run-session -- /usr/bin/python3 orca_speech.py PROGRAM DATA_FOLDER LANGUAGE

DATA_FOLDER holds the profiles Анна (selected, born 01.01.1990) and Борис
(05.06.1985); LANGUAGE is ru or en. The script starts a virtual display, a
window manager, Orca (speech logged to its debug file, no sound) and the
program, types real keys with xdotool and checks the lines Orca speaks.
Every wait is for a line of Orca's log or an event of the display, with a
deadline; nothing sleeps a fixed time. Exits 0 when every check passed, 1
when one failed and 2 when the tools to run the check are missing.
"""
import datetime
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM, DATA, LANGUAGE = sys.argv[1], sys.argv[2], sys.argv[3]
# An ASan build on a loaded machine answers slowly; these only end a hung run.
DEADLINE = float(os.environ.get("VELMORA_ORCA_DEADLINE", "40"))
# Starting the display, its window manager and Orca on a busy machine.
START_DEADLINE = 3 * DEADLINE

failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text, flush=True)


def need_tools():
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "setxkbmap", "xprop", "orca")
               if shutil.which(tool) is None]
    try:
        import pyatspi  # noqa: F401  (orca needs it)
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        print("Orca cannot run here: %s missing (scripts/setup.sh installs them)" % ", ".join(missing))
        sys.exit(2)


# ---------------------------------------------------------------- the texts

RU_WEEKDAYS = ["понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"]
RU_MONTHS = ["января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября",
             "октября", "ноября", "декабря"]
EN_WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
EN_MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"]


def long_date(day):
    """A day as the program's language writes it in full."""
    if LANGUAGE == "ru":
        return "%s, %d %s %d" % (RU_WEEKDAYS[day.weekday()], day.day, RU_MONTHS[day.month - 1], day.year)
    return "%s, %d %s %d" % (EN_WEEKDAYS[day.weekday()], day.day, EN_MONTHS[day.month - 1], day.year)


TEXTS = {
    "ru": {
        "rhythms": ["Физическая", "Эмоциональная", "Интеллектуальная"],
        "rising": "растёт", "falling": "падает",
        "profile": "Профиль", "graph": "График", "closing": "Закрытие через",
        "delete_question": re.escape("Хотите удалить выбраную запись?"),
        "first_menu": "Действие", "view_menu": r"(^|\| )Вид\b", "graph_menu_first": r"(^|\| )Сохранить",
        "delete_item": r"(^|\| )Удалить", "new_item": r"(^|\| )Создать", "special_days": "Особые дни",
        "anna": r"Анна  -  01\.01\.1990", "boris": r"Борис  -  05\.06\.1985",
    },
    "en": {
        "rhythms": ["Physical", "Emotional", "Intellectual"],
        "rising": "rising", "falling": "falling",
        "profile": "Profile", "graph": "Graph", "closing": "Closing in",
        "delete_question": r"(?i)delete",
        "first_menu": "Actions", "view_menu": r"(^|\| )View\b", "graph_menu_first": r"(?i)(^|\| )save",
        "delete_item": r"(?i)(^|\| )delete", "new_item": r"(?i)(^|\| )(new|create)", "special_days": "(?i)special days",
        # Lists show dates in the language's way; the stored text stays dd.mm.yyyy.
        "anna": r"Анна  -  1 Jan 1990", "boris": r"Борис  -  5 Jun 1985",
    },
}[LANGUAGE]


def levels_of(profile, day):
    """The three levels and trends the terminal prints for the day: the
    program's own calculator, asked another way."""
    env = dict(os.environ, LANG="ru_RU.UTF-8" if LANGUAGE == "ru" else "en_US.UTF-8", LANGUAGE="",
               LC_ALL="", LC_MESSAGES="")
    env.pop("DISPLAY", None)
    out = subprocess.run([PROGRAM, "--today", "--profile", profile, "--date", day.strftime("%d.%m.%Y"),
                          "--data-dir", DATA], env=env, capture_output=True, text=True, timeout=60)
    levels = []
    for line in out.stdout.splitlines()[2:5]:
        parts = line.split()
        levels.append((parts[1], TEXTS["rising"] if parts[2] == "↑" else TEXTS["falling"]))
    if len(levels) != 3:
        raise SystemExit("the terminal gave no levels: %r %r" % (out.stdout, out.stderr))
    return levels


def levels_pattern(profile, day):
    """The three rhythms as one statement each, in order."""
    parts = ["%s: %s, %s" % (re.escape(name), re.escape(value), trend)
             for name, (value, trend) in zip(TEXTS["rhythms"], levels_of(profile, day))]
    return ".*".join(parts)


# ---------------------------------------------------------------- the session

class Session:
    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="velmora-orca-")
        self.log_path = os.path.join(self.home, "orca-debug.log")
        self.processes = []
        self.log_offset = 0
        self.pending = ""
        self.spoken = []  # every spoken line so far, in order

    # -- processes
    def spawn(self, args, env, log_name):
        out = open(os.path.join(self.home, log_name), "w")
        process = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def start_display(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24",
                                   "-nolisten", "tcp"], pass_fds=(write_end,),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(server)
        os.close(write_end)
        ready, _, _ = select.select([read_end], [], [], DEADLINE)
        number = os.read(read_end, 32).decode().strip() if ready else ""
        self.display_pipe = read_end  # kept open while the server runs
        if not number:
            raise SystemExit("Xvfb did not start")
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + number, "HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "share"), "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"), "GSETTINGS_BACKEND": "memory",
        })
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        # The number comes once the server listens; a first client may
        # still be turned away on a loaded machine.
        self.wait_until(lambda: subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL).returncode == 0, "the display",
                        START_DEADLINE)
        # A Latin layout: the menus must open whatever the layout.
        subprocess.run(["setxkbmap", "-layout", "us"], env=self.env, check=True, timeout=DEADLINE)
        self.spawn(["openbox"], self.env, "openbox.log")
        self.wait_until(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout, "the window manager to start", START_DEADLINE)

    def start_orca(self):
        prefs = os.path.join(self.home, "orca-prefs")
        os.makedirs(prefs)
        env = dict(self.env, LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
        # Speech goes to the debug file only: no speech server, no sound card.
        self.orca = self.spawn(["/usr/bin/python3", os.path.join(HERE, "launch_orca.py"), "-u", prefs,
                                "--debug-file", self.log_path, "-d", "speech", "-d", "braille"],
                               env, "orca.out")
        self.wait_for_log("ORCA: Startup complete", "Orca to start", START_DEADLINE)

    def start_program(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   LANG="ru_RU.UTF-8" if LANGUAGE == "ru" else "en_US.UTF-8", LANGUAGE="", LC_ALL="",
                   LC_MESSAGES="")
        self.program = self.spawn([PROGRAM, "--data-dir", DATA], env, "program.log")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # -- waiting
    def wait_until(self, condition, what, deadline=DEADLINE):
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            if condition():
                return True
            time.sleep(0.05)
        raise SystemExit("timed out waiting for %s" % what)

    def read_log(self):
        """New lines of Orca's log; spoken lines are kept in self.spoken."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                log.seek(self.log_offset)
                chunk = log.read()
                self.log_offset = log.tell()
        except FileNotFoundError:
            return []
        text = self.pending + chunk
        lines = text.split("\n")
        self.pending = lines.pop()
        for line in lines:
            # SPEECH OUTPUT: 'text'[ voice=NAME][ ]{voice settings}
            match = re.search(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}\s*$", line) or \
                re.search(r"SPEECH OUTPUT: '(.*)'", line)
            # Key echo ("tab ", "left shift ") ends in a blank: not said by
            # the program.
            if match and not match.group(1).endswith(" "):
                self.spoken.append(match.group(1))
        return lines

    def wait_for_log(self, needle, what, deadline=DEADLINE):
        seen = []

        def found():
            seen.extend(self.read_log())
            return any(needle in line for line in seen)
        self.wait_until(found, what, deadline)

    def expect(self, what, *patterns, since=None, deadline=DEADLINE, quiet=False):
        """Waits until Orca has said lines matching every pattern, in order,
        after the mark `since` (an index into self.spoken). Returns the
        lines said, or None after a failure."""
        start = len(self.spoken) if since is None else since
        compiled = [re.compile(p) for p in patterns]

        def matched():
            self.read_log()
            # The patterns in order through what was said, one statement
            # after another (Orca splits a reading into several lines).
            said = " | ".join(self.spoken[start:])
            at = 0
            for pattern in compiled:
                found = pattern.search(said, at)
                if not found:
                    return False
                at = found.end()
            return True
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            if matched():
                return self.spoken[start:]
            if self.program.poll() is not None and not what.startswith("countdown"):
                break
            time.sleep(0.05)
        if not quiet:
            fail("%s: Orca said %r, expected %r" % (what, self.spoken[start:], patterns))
        return None

    def escape_to(self, what, *patterns):
        """Escape until the keyboard is back where the patterns are said: a
        menu closes first and leaves its bar holding the keys, and how many
        Escapes that takes depends on when each arrives."""
        for _ in range(4):
            if self.expect(what, *patterns, since=self.key("Escape"), deadline=DEADLINE / 4, quiet=True):
                return
        fail("%s: Escape never brought the keyboard back; Orca said %r" % (what, self.spoken[-10:]))

    def key(self, *keys):
        """Types keys; returns the mark of what is said from now on."""
        self.read_log()
        mark = len(self.spoken)
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), env=self.env, check=True,
                       timeout=DEADLINE)
        return mark

    def double_click_day_panel(self):
        """The day panel lies along the bottom of the program's window."""
        self.read_log()
        shape = subprocess.run(["xdotool", "getactivewindow", "getwindowgeometry", "--shell"], env=self.env,
                               capture_output=True, text=True, check=True, timeout=DEADLINE).stdout
        geometry = dict(line.split("=", 1) for line in shape.split())
        x = int(geometry["X"]) + int(geometry["WIDTH"]) // 4
        y = int(geometry["Y"]) + int(geometry["HEIGHT"]) - 40
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1"],
                       env=self.env, check=True, timeout=DEADLINE)

    def press(self, what, keys, *patterns):
        keys = keys if isinstance(keys, (list, tuple)) else [keys]
        return self.expect(what, *patterns, since=self.key(*keys))


# ---------------------------------------------------------------- what is checked

def scenario(s):
    today = datetime.date.today()
    texts = TEXTS
    anna, boris = "Анна", "Борис"

    # The program starts with the profile selector focused: named by its role,
    # with its value.
    s.start_program()
    s.expect("the first focus: the profile selector", r"(^|\| )%s combo box" % texts["profile"],
             TEXTS["anna"])

    # A profile change says the profile and its levels.
    s.press("profile change with Down", "Down", TEXTS["boris"],
            levels_pattern(boris, today))
    s.press("profile change with Up", "Up", TEXTS["anna"], levels_pattern(anna, today))

    # The calendar: every move says the day it lands on, with its levels.
    s.press("to the calendar", ["Tab", "Tab"], re.escape(long_date(today)))
    day = today
    for key, step in (("Right", 1), ("Right", 1), ("Down", 7), ("Left", -1), ("Up", -7), ("Left", -1)):
        day += datetime.timedelta(days=step)
        s.press("calendar %s to %s" % (key, day), key, r"^%s\b" % re.escape(long_date(day)),
                levels_pattern(anna, day))
    s.press("calendar Page Down", "Next", re.escape(long_date(add_month(day))))
    s.press("calendar Page Up", "Prior", re.escape(long_date(day)))

    # The graph: each move of the keyboard's readout says the day as a date and
    # the three levels on it.
    said = s.press("the graph opens", "ctrl+g", r"(^|\| )%s\." % texts["graph"])
    if said is not None:
        first = None
        for key, step in (("Right", 1), ("Right", 1), ("Left", -1), ("Home", None), ("End", None)):
            mark = s.key(key)
            said = s.expect("graph readout %s" % key, r"\d{4}", since=mark)
            if said is None:
                break
            shown = date_in(" ".join(said), today)
            if shown is None:
                fail("graph readout %s: no date in %r" % (key, said))
                break
            if first is not None and step is not None and shown != first + datetime.timedelta(days=step):
                fail("graph readout %s: went from %s to %s" % (key, first, shown))
            s.expect("graph readout %s levels" % key, levels_pattern(anna, shown), since=mark)
            first = shown
        # Shift+F10 opens the graph's menu, its first item chosen.
        s.press("graph menu with Shift+F10", "shift+F10", texts["graph_menu_first"])
        s.escape_to("graph closed", re.escape(long_date(day)))

    # F10 opens the first menu in a Latin layout; Escape brings the
    # keyboard back.
    s.press("F10 opens the first menu", "F10", r"(^|\| )%s\b" % texts["first_menu"])
    s.escape_to("the menu bar left", re.escape(long_date(day)))
    s.press("Alt alone opens the first menu", "alt", r"(^|\| )%s\b" % texts["first_menu"])
    s.escape_to("the menu bar left after Alt", re.escape(long_date(day)))

    # A message box is read: the question of deleting a profile, from the
    # profile selector's menu (Menu key), answered No.
    s.press("back to the profile selector", ["shift+Tab", "shift+Tab"], r"%s combo box" % texts["profile"])
    s.press("the selector's menu, its first item chosen", "Menu", texts["new_item"])
    s.press("its last item", "Up", texts["delete_item"])
    s.press("the question", "Return", texts["delete_question"])
    s.press("answered No", "Escape", r"%s combo box" % texts["profile"])

    # The short view (a double click on the day panel): the focus goes to
    # the panel, which is read, not to a control the view hides; then the
    # countdown is heard second by second until the program closes.
    for _ in range(8):
        said = s.press("Tab towards the special days button", "Tab", r"\S")
        if said is None or re.search(texts["special_days"], " | ".join(said)):
            break
    else:
        fail("Tab never reached the special days button")
    s.double_click_day_panel()
    said = s.expect("the short view", levels_pattern(anna, today), r"%s \d" % texts["closing"],
                    r"%s \d" % texts["closing"], since=len(s.spoken))
    if said is not None and re.search(texts["special_days"], " | ".join(said)):
        fail("the short view left the focus on a hidden button: %r" % said)
    s.expect("countdown to the end", r"%s 0" % texts["closing"], since=0)
    s.wait_until(lambda: s.program.poll() is not None, "the program to close after its countdown")


def add_month(day):
    month = day.month % 12 + 1
    year = day.year + (1 if day.month == 12 else 0)
    last = [31, 29 if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0) else 28, 31, 30, 31, 30, 31, 31,
            30, 31, 30, 31][month - 1]
    return datetime.date(year, month, min(day.day, last))


def date_in(text, around):
    """The day a spoken text names in full, looked for near `around`."""
    for offset in range(-120, 121):
        day = around + datetime.timedelta(days=offset)
        if long_date(day) in text:
            return day
    return None


def main():
    need_tools()
    s = Session()
    try:
        s.start_display()
        s.start_orca()
        scenario(s)
    except SystemExit as stop:
        if stop.code not in (None, 0):
            fail(str(stop.code))
    finally:
        s.stop()
        if failures:
            print("--- everything Orca said:")
            for line in s.spoken:
                print("   ", line)
            for name in ("program.log", "openbox.log", "orca.out"):
                path = os.path.join(s.home, name)
                if os.path.exists(path):
                    with open(path, errors="replace") as log:
                        print("--- %s:\n%s" % (name, log.read()[-3000:]))
        shutil.rmtree(s.home, ignore_errors=True)
    if failures:
        sys.exit(1)
    print("orca speech (%s): all said" % LANGUAGE)


main()
