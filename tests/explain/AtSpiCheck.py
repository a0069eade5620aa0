#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's pictures and tables the way a screen reader does, through AT-SPI.

    AtSpiCheck.py PROGRAM

Starts a private D-Bus session (dbus-run-session) unless it runs in one of its own, asks
for the accessibility bus, starts a private X server and on it PROGRAM
(tabulark_atspi_program) with the cells below, and reads them back: the table as an AT-SPI
table of its cells with their explanations as descriptions, the graph as a chart whose
children are its classes, the cumulative table's cells with theirs; then moves the cell
cursor and hears the focus follow it. Exits 77 (skipped) only when the accessibility bus
cannot start.
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
OWN_SESSION = "TABULARK_ATSPI_SESSION"

TABLE = {
    "rows": 2,
    "columns": 2,
    "cells": [
        {"row": 0, "column": 0, "area": [10, 75, 180, 50], "text": "150 ～ 160",
         "explanation": "150 以上 160 未満（150 ≦ x ＜ 160）　階級値 155"},
        {"row": 0, "column": 1, "area": [190, 75, 70, 50], "text": "  3",
         "explanation": "<b>152</b>, 155, 158 の 3 個"},
        {"row": 1, "column": 0, "area": [10, 580, 180, 30], "text": "合 計", "explanation": ""},
        {"row": 1, "column": 1, "area": [190, 580, 70, 30], "text": "  5", "explanation": "5 個の値を数えた"},
    ],
}
GRAPH = {
    "rows": 1,
    "columns": 2,
    "cells": [
        {"row": 0, "column": 0, "area": [40, 50, 50, 500], "text": "150 ～ 160", "value": "3",
         "explanation": "150 以上 160 未満：3 人"},
        {"row": 0, "column": 1, "area": [90, 50, 50, 500], "text": "160 ～ 170", "value": "0",
         "explanation": "160 以上 170 未満：0 人"},
    ],
}

CUMULATIVE = [
    {"heading": "階級", "cells": ["150 ～ 160", "合計"], "explanations": ["150 以上 160 未満", ""]},
    {"heading": "累積度数", "cells": ["3", ""], "explanations": ["<b>1</b> + 2 = 3", ""]},
]

# The data file 1.txt, loaded by its button before the controls are worked through AT-SPI.
DATA1 = ["身長(cm) 1組(人)", "150", "152", "161", "158", "149"]

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


def die_with_parent():
    """For a process this script starts: ends when the script ends, killed by a timeout too."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIPPED)


def in_own_session():
    if os.environ.get(OWN_SESSION) == "1":
        return
    runner = shutil.which("dbus-run-session")
    if runner is None:
        skip("dbus-run-session is missing: no D-Bus session, no accessibility bus")
    env = dict(os.environ, **{OWN_SESSION: "1"})
    sys.exit(subprocess.run([runner, "--", sys.executable, *sys.argv], env=env, timeout=60,
                            preexec_fn=die_with_parent).returncode)


def accessibility_bus_or_skip():
    from gi.repository import Gio, GLib
    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        skip(f"the accessibility bus does not start: {error.message}")
    if not reply.unpack()[0]:
        skip("the accessibility bus has no address")


class Display:
    """A private X server: Qt speaks AT-SPI on X only, not offscreen."""

    def __init__(self):
        server = shutil.which("Xvfb")
        if server is None:
            raise RuntimeError("Xvfb is missing (scripts/setup.sh installs it)")
        read, write = os.pipe()
        self.process = subprocess.Popen([server, "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0",
                                         "1280x1024x24"], pass_fds=[write], stderr=subprocess.DEVNULL,
                                        preexec_fn=die_with_parent)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.end()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def end(self):
        self.process.terminate()
        self.process.wait()


class Program:
    def __init__(self, path, cells_file, display):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", DISPLAY=display,
                   LC_ALL="C.UTF-8")
        if "ASAN_OPTIONS" in env:
            # Under the sanitizers: the X keyboard library reads past the end of its own strings
            # (strndup) and the D-Bus side of Qt keeps what it allocates; the program's own code
            # is checked by the offscreen widget tests.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0:detect_leaks=0"
        self.process = subprocess.Popen([path, cells_file], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=env, text=True, encoding="utf-8", preexec_fn=die_with_parent)
        self.unread = b""
        self.wait_for("ready")

    def wait_for(self, answer, seconds=10):
        """The lines the program wrote before `answer`."""
        lines = []
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            # Read by hand: a buffered reader would keep lines that select() no longer sees.
            while b"\n" in self.unread:
                line, self.unread = self.unread.split(b"\n", 1)
                if line.decode("utf-8") == answer:
                    return lines
                lines.append(line.decode("utf-8"))
            ready, _, _ = select.select([self.process.stdout], [], [], 0.1)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 4096)
                if not chunk:
                    raise RuntimeError("the program ended")
                self.unread += chunk
            pump()
        raise RuntimeError(f"no {answer!r} from the program")

    def command(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.wait_for("done")

    def end(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


def pump(seconds=0.0):
    from gi.repository import GLib
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def find(root, role, name, depth=0):
    from gi.repository import Atspi
    if root is None or depth > 30:
        return None
    try:
        if root.get_role() == role and root.get_name() == name:
            return root
        for i in range(root.get_child_count()):
            found = find(root.get_child_at_index(i), role, name, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went while it was read
        return None
    return None


def eventually(find_it, seconds=10):
    """What find_it returns once it is not None (or the wanted value), pumping events meanwhile."""
    end = time.monotonic() + seconds
    while True:
        found = find_it()
        if found is not None or time.monotonic() >= end:
            return found
        pump(0.05)


def application(pid, seconds=10):
    from gi.repository import Atspi
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        pump(0.1)
    return None


def action_named(accessible, name):
    from gi.repository import Atspi
    for i in range(Atspi.Action.get_n_actions(accessible)):
        if Atspi.Action.get_action_name(accessible, i) == name:
            return i
    return None


def text_of(accessible):
    from gi.repository import Atspi
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def classes(program, expected):
    """The models' start and width once they are `expected`, or as they stand after a while."""
    def answer():
        got = program.command("classes")
        return got if got == [f"classes {expected[0]} {expected[1]}"] else None
    got = eventually(answer, 3) or program.command("classes")
    return tuple(got[0].split(" ", 2)[1:]) if len(got) == 1 else got


def check_actions(app, program):
    """What a screen reader does to a control runs what a click or typing runs."""
    from gi.repository import Atspi
    program.command("click LoadButton1")
    check("classes after loading", classes(program, ("140", "1")), ("140", "1"))
    box = eventually(lambda: find(app, Atspi.Role.CHECK_BOX, "資料〔 1.txt 〕"))
    start = find(app, Atspi.Role.TEXT, "最初の値")
    width = find(app, Atspi.Role.TEXT, "階級の幅")
    if box is None or start is None or width is None:
        failures.append("no check box 資料〔 1.txt 〕 or no text 最初の値 or 階級の幅")
        return
    toggle = action_named(box, "Toggle")
    if toggle is None:
        failures.append("the check box 資料〔 1.txt 〕 has no Toggle action")
        return
    # Unticked by Toggle as by a click: the data set is no longer chosen, its classes go.
    Atspi.Action.do_action(box, toggle)
    check("classes after Toggle", classes(program, ("", "")), ("", ""))
    check("start box after Toggle", text_of(start), "")
    check("width box after Toggle", text_of(width), "")
    # Ticked again: its own classes come back.
    Atspi.Action.do_action(box, toggle)
    check("classes after the second Toggle", classes(program, ("140", "1")), ("140", "1"))
    # A width set through EditableText reaches the model, as typing does.
    Atspi.EditableText.set_text_contents(width, "10")
    check("classes after EditableText", classes(program, ("140", "10")), ("140", "10"))
    # The graph's kind chosen by Toggle renames the graph button, as a click does.
    histogram = find(app, Atspi.Role.RADIO_BUTTON, "ヒストグラム")
    if histogram is None or action_named(histogram, "Toggle") is None:
        failures.append("no option ヒストグラム with a Toggle action")
        return
    Atspi.Action.do_action(histogram, action_named(histogram, "Toggle"))
    check("graph button after Toggle",
          eventually(lambda: find(app, Atspi.Role.PUSH_BUTTON, "【ヒストグラム】作成"), 3) is not None, True)


def main():
    in_own_session()
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    accessibility_bus_or_skip()
    Atspi.init()

    with tempfile.TemporaryDirectory() as folder:
        cells_file = os.path.join(folder, "cells.json")
        with open(cells_file, "w", encoding="utf-8") as f:
            json.dump({"table": TABLE, "graph": GRAPH, "cumulative": CUMULATIVE, "data1": DATA1}, f, ensure_ascii=False)
        heard = []
        listener = Atspi.EventListener.new(
            lambda event: heard.append(event.source.get_name()) if event.detail1 == 1 else None)
        listener.register("object:state-changed:focused")
        display = Display()
        program = Program(sys.argv[1], cells_file, display.name)
        try:
            app = application(program.process.pid)
            if app is None:
                failures.append("the program does not show on the accessibility bus")
                return
            table = eventually(lambda: find(app, Atspi.Role.TABLE, "度数分布表"))
            if table is None:
                failures.append("no table named 度数分布表")
            else:
                check("table rows", Atspi.Table.get_n_rows(table), 2)
                check("table columns", Atspi.Table.get_n_columns(table), 2)
                for c in TABLE["cells"]:
                    cell = Atspi.Table.get_accessible_at(table, c["row"], c["column"])
                    where = f"table cell {c['row']},{c['column']}"
                    check(where + " name", cell.get_name(), c["text"])
                    check(where + " description", cell.get_description(), c["explanation"])
                    check(where + " role", cell.get_role(), Atspi.Role.TABLE_CELL)
            graph = eventually(lambda: find(app, Atspi.Role.CHART, "グラフ"))
            if graph is None:
                failures.append("no chart named グラフ")
            else:
                check("graph classes", graph.get_child_count(), 2)
                for i, c in enumerate(GRAPH["cells"]):
                    child = graph.get_child_at_index(i)
                    check(f"graph class {i} name", child.get_name(), c["text"])
                    check(f"graph class {i} description", child.get_description(), c["explanation"])

            cumulative = eventually(lambda: find(app, Atspi.Role.TABLE, "累積度数分布表"))
            if cumulative is None:
                failures.append("no table named 累積度数分布表")
            else:
                for column, c in enumerate(CUMULATIVE):
                    for row, text in enumerate(c["cells"]):
                        cell = Atspi.Table.get_accessible_at(cumulative, row, column)
                        where = f"cumulative cell {row},{column}"
                        check(where + " name", cell.get_name(), text)
                        check(where + " description", cell.get_description(), c["explanations"][row])

            # The cursor moves; the focus follows it, cell by cell.
            program.command("focus TablePicture")
            program.command("key Right")
            program.command("key Down")
            expected = ["150 ～ 160", "  3", "  5"]
            eventually(lambda: True if heard[-3:] == expected else None)
            check("focus heard", heard[-3:], expected)

            check_actions(app, program)
        finally:
            program.end()
            display.end()
            listener.deregister("object:state-changed:focused")


if __name__ == "__main__":
    main()
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("read back through AT-SPI")
