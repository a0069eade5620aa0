#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Goes through a lesson with the real screen reader Orca, by keyboard only.

    OrcaCheck.py PROGRAM DATA            the lesson, checked against what Orca says
    OrcaCheck.py PROGRAM DATA KEYS...    the keys given (xdotool names, "a+b" for a chord,
                                         "Tab*3" for three), and what Orca says, unchecked

Starts a private X server, a private D-Bus session with its accessibility bus, the window
manager openbox and Orca, whose speech goes to its debug log ("SPEECH OUTPUT: '...'") for
want of a speech server; then PROGRAM (tabulark) on a copy of the folder DATA. Presses the
keys of each step through xdotool and waits until Orca has said the step's words. Prints
what Orca said at every step. Everything it started ends with it, however it ends. Exits 77
(skipped) when the X server, the bus or Orca cannot start. TABULARK_ORCA_LOG=FILE keeps a
copy of Orca's whole debug log.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
ORCA_CHILD = "--orca-child"

# The lesson on the sample data: (keys, what Orca says once they are pressed: each text a
# part of one line it says). The focus starts on the first load button; each step starts
# where the one before left it. Values worked out by hand from data/1.txt and data/2.txt
# (start 140, width 2): 1組 32 values, sum 4894, mean 152.9375, its most 7 in 154 以上 156 未満;
# 2組 35 values, sum 5398.9, mean 154.254…, its most 5 in 150, 154 and 158 以上.
LESSON = [
    # The main window; before any load the start box is empty, and says so.
    ([], ["Tabulark  by Ostrevin", "資料〔 1.txt 〕 push button"]),
    (["Tab*2"], ["最初の値 text", "空欄"]),
    (["shift+Tab*2"], ["資料〔 1.txt 〕 push button"]),
    # Loading both data sets: each load says what it read, the check boxes then say they are
    # ticked, and the start box says its whole value.
    (["space"], ["資料〔 1.txt 〕を読み込みました（32 個）"]),
    (["Tab"], ["資料〔 2.txt 〕 push button"]),
    (["space"], ["資料〔 2.txt 〕を読み込みました（35 個）"]),
    (["Tab"], ["資料〔 1.txt 〕 check box checked"]),
    (["Tab"], ["資料〔 2.txt 〕 check box checked"]),
    (["Tab"], ["最初の値 text", "140 selected"]),
    (["Tab"], ["階級の幅 text", "2 selected"]),
    (["Tab"], ["資料〔 1.txt 〕 push button"]),  # the first edit button
    (["Tab"], ["資料〔 2.txt 〕 push button"]),
    (["Tab"], ["作成のヒント push button"]),
    (["Tab"], ["度数分布表", "右クリックで累積度数分布表の表示、表のコピー、画像での保存"]),
    (["Tab"], ["【度数分布表】作成 push button"]),
    # The table made; on the table picture the cell cursor reads it row by row.
    (["space"], ["度数分布表を作成しました"]),
    (["shift+Tab"], ["度数分布表", "table with 15 rows 3 columns", "身長\n(cm)\n以上\n未満", "1組\n(人)", "2組\n(人)"]),
    (["Right"], ["1組\n(人)", "資料〔 1.txt 〕の「1組」の度数、単位は「(人)」"]),
    (["Right"], ["2組\n(人)", "資料〔 2.txt 〕の「2組」の度数、単位は「(人)」"]),
    (["Down"], ["140 ～ 142", "140 以上 142 未満の値：140.9 の 1 個"]),
    (["Left"], ["column header", "141.7 の 1 個"]),  # the column of 1組
    (["Down"], ["142 ～ 144", "142 以上 144 未満の値：142, 142.2 の 2 個"]),
    (["Down"], ["144 ～ 146", "144 以上 146 未満の値はありません（0 個）"]),
    (["Right"], ["144.6, 144.7, 145.9 の 3 個"]),
    (["ctrl+End"], ["合 計", "35 個の値を数えた"]),
    (["Left"], ["32 個の値を数えた"]),
    # The representative values of 1.txt: the window opens on its close button.
    (["shift+Tab"], ["作成のヒント push button"]),
    (["shift+Tab"], ["資料〔 2.txt 〕 push button"]),
    (["shift+Tab"], ["資料〔 1.txt 〕 push button"]),
    (["shift+Tab"], ["資料〔 2.txt 〕 push button"]),
    (["shift+Tab"], ["資料〔 1.txt 〕 push button"]),  # the first representative-value button
    (["space"], ["代表値　資料〔 1.txt 〕", "範囲 22.5"]),
    (["Tab"], ["平均値 152.9"]),  # 4894 ÷ 32 = 152.9375
    (["Tab"], ["中央値 154.4"]),
    (["Tab"], ["最頻値 155"]),  # 154 以上 156 未満の 7 個
    (["Tab"], ["閉じる push button"]),
    (["space"], ["Tabulark  by Ostrevin", "資料〔 1.txt 〕 push button"]),
    # The graph: its overview, then its classes with both counts, by the cell cursor.
    (["Tab*5"], ["度数分布表"]),
    (["Tab"], ["【度数分布表】作成 push button"]),
    (["Tab"], ["相対度数 check box not checked"]),
    (["Tab"], ["グラフ chart"]),
    (["Tab"], ["作成 push button"]),
    (["space"], ["度数分布表とグラフを作成しました"]),
    # Reached by the keyboard, the graph says its cell, then its overview.
    (["shift+Tab"], ["140 以上 142 未満：1組 1 人、2組 1 人", "度数分布多角形（1組 32 人、2組 35 人）", "1組の最頻値は 155（154 以上 156 未満の階級、7 人）",
               "2組は 150 以上 152 未満、154 以上 156 未満、158 以上 160 未満の階級がどれも 5 人でいちばん多く",
               "平均値は 1組 152.9、2組 154.3 で、2組のほうが大きい"]),
    (["Right"], ["142 以上 144 未満：1組 2 人、2組 0 人"]),
    (["Right"], ["144 以上 146 未満：1組 0 人、2組 3 人"]),
    (["End"], ["164 以上 166 未満：1組 1 人、2組 3 人"]),
    # M: the modal class (2組 has none of its own); L: each class with a data set's most.
    (["m"], ["154 以上 156 未満：1組 7 人、2組 5 人（1組の最頻値の階級）"]),
    (["l*2"], ["150 以上 152 未満：1組 5 人、2組 5 人"]),  # the first: 1組's 154, where it is
    (["l"], ["158 以上 160 未満：1組 2 人、2組 5 人"]),
    # The box plots from the graph's menu, which opens on its first item; their table with
    # its row and column headings; the quartile figure with its working.
    (["Menu"], ["箱ひげ図を表示"]),
    (["Return"], ["箱ひげ図\u3000by Ostrevin", "箱ひげ図の値", "table with 8 rows 3 columns"]),
    (["Right"], ["最小値", "141.7", "140.9"]),
    (["Right"], ["2組 column header 140.9"]),
    (["Down"], ["第1四分位数", "148.9", "149.3"]),
    (["Down"], ["中央値", "154.4", "154.3"]),
    (["Down"], ["第3四分位数", "156.3", "159.3"]),
    (["Left"], ["1組 column header 156.3"]),
    (["Down"], ["最大値", "164.2", "165.1"]),
    (["Tab"], ["四分位数の求め方", "1組：32 個を小さい順に並べた 16 番目 154.2 と 17 番目 154.6 の平均",
               "2組：35 個を小さい順に並べた 18 番目の値 154.3"]),
    (["Tab"], ["ヒストグラムと重ねる check box not checked"]),
    (["Tab*3"], ["閉じる push button"]),
    (["space"], ["Tabulark  by Ostrevin"]),
    # The main window's keys, wherever the focus is in it.
    (["alt+2"], ["資料〔 2.txt 〕 push button"]),
    (["alt+1"], ["資料〔 1.txt 〕 push button"]),
    (["ctrl+t"], ["度数分布表"]),
    (["ctrl+g"], ["158 以上 160 未満：1組 2 人、2組 5 人", "度数分布多角形（1組 32 人、2組 35 人）"]),
    (["ctrl+b"], ["箱ひげ図\u3000by Ostrevin"]),
    (["Tab*5"], ["閉じる push button"]),
    (["space"], ["Tabulark  by Ostrevin"]),
    # The keyboard help: a row of its table, then its close button.
    (["F1"], ["キーボードでの使い方\u3000by Ostrevin", "table with 11 rows 2 columns"]),
    (["Down"], ["Alt+2", "資料〔 2.txt 〕の読込ボタンへ移る"]),
    (["Tab"], ["閉じる push button"]),
    (["space"], ["Tabulark  by Ostrevin", "158 以上 160 未満：1組 2 人、2組 5 人"]),
    # The print sheet: its name asked for first; then its values, each with its heading.
    (["Tab*3"], ["印刷 push button"]),
    (["space"], ["印刷 dialog", "名前を入力してください。"]),
    # With no printer, the sheet is saved as PDF: the save dialog is cancelled here.
    (["a", "Return"], ["PDF として保存 dialog"]),
    # Orca names the sheet's window only when it is activated before its value takes the
    # focus, which depends on how fast the window comes: the value is what must be heard.
    (["Escape"], ["1組の範囲 22.5"]),  # 164.2 − 141.7
    (["Tab"], ["1組の平均値 152.9"]),
    (["Tab*3"], ["2組の範囲 24.2"]),  # 165.1 − 140.9
    (["Tab"], ["2組の平均値 154.3"]),  # 5398.9 ÷ 35 = 154.254…
    (["Tab"], ["2組の中央値 154.3"]),
    (["Tab*2"], ["閉じる push button"]),
]

failures = []


def die_with_parent():
    """For a process this script starts: ends when the script ends, killed by a timeout too."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIPPED)


def run_orca(log):
    """Orca itself, its debug log written line by line so that every spoken line can be waited
    for. Orca's own launcher would first kill every other Orca of this user (--replace) or
    refuse to start beside one; this one starts beside them."""
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    sys.exit(orca.main())


def orca_python():
    """The Python that Orca is installed for: the one its launcher names."""
    launcher = shutil.which("orca")
    if launcher is None:
        skip("orca is missing (scripts/setup.sh installs it)")
    with open(launcher, encoding="utf-8", errors="replace") as f:
        first = f.readline()
    return first[2:].strip() if first.startswith("#!") else "/usr/bin/python3"


class Session:
    """The private desktop: X server, D-Bus session, accessibility bus, window manager."""

    def __init__(self, home):
        self.processes = []
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local/share"), LANG="C.UTF-8", LC_ALL="C.UTF-8",
                        # No speech server: Orca's speech goes to its log only. A speech
                        # server that cannot play sound would hold Orca at its first answer.
                        SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "no-speech-server.sock"))
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.env.pop("WAYLAND_DISPLAY", None)

    def start_desktop(self):
        for program in ["Xvfb", "dbus-daemon", "openbox", "xdotool"]:
            if shutil.which(program) is None:
                raise RuntimeError(f"{program} is missing (scripts/setup.sh installs it)")
        self.env["DISPLAY"] = ":" + self.start_reading(["Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-screen",
                                                        "0", "1600x1000x24"], "Xvfb")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_reading(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"], "the D-Bus session")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(launcher):
            skip("at-spi-bus-launcher is missing (at-spi2-core)")
        self.start([launcher, "--launch-immediately"])
        self.start(["openbox", "--sm-disable"])

    def start(self, command, env=None, stderr=subprocess.DEVNULL, **kwargs):
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=stderr, preexec_fn=die_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def start_reading(self, command, what):
        """Starts a process that writes one line (its address) to a file descriptor it is given."""
        read, write = os.pipe()
        try:
            self.start([a.replace("{fd}", str(write)) for a in command], pass_fds=[write])
        finally:
            os.close(write)
        with os.fdopen(read) as f:
            ready, _, _ = select.select([f], [], [], 10)
            line = f.readline().strip() if ready else ""
        if not line:
            skip(f"{what} does not start")
        return line

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "60", *names], env=self.env, check=True, timeout=10)

    def end(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []


class Speech:
    """What Orca says, read from its log as it grows."""

    START = "SPEECH OUTPUT: '"
    END = re.compile(r"'(?: ?\{.*\}| voice=\S+)?$")
    # Orca's log goes on with a line of a spoken text that holds a line end under 18 spaces.
    INDENT = " " * 18

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.lines = []
        self.open = None  # the lines of a spoken text not ended yet

    def read(self):
        try:
            with open(self.log, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        # Whole lines only: Orca may be writing the last one.
        whole = data.rfind(b"\n") + 1
        self.offset += whole
        for line in data[:whole].decode("utf-8", errors="replace").split("\n")[:-1]:
            if self.open is not None:
                if line.startswith(self.INDENT):
                    self.add(line[len(self.INDENT):])
                    continue
                self.open = None
            at = line.find(self.START)
            if at >= 0:
                self.open = []
                self.add(line[at + len(self.START):])

    def add(self, part):
        end = self.END.search(part)
        if end is None:
            self.open.append(part)
            return
        self.open.append(part[:end.start()])
        self.lines.append("\n".join(self.open))
        self.open = None

    def wait_for(self, words, since, seconds):
        """Whether a line said after `since` (a count of lines) holds `words`, within `seconds`."""
        end = time.monotonic() + seconds
        while True:
            self.read()
            if any(words in line for line in self.lines[since:]):
                return True
            if time.monotonic() >= end:
                return False
            time.sleep(0.05)

    def settle(self, quiet=0.25, seconds=3):
        """Waits until Orca has said nothing new for `quiet` seconds (at most `seconds`)."""
        end = time.monotonic() + seconds
        count, still = len(self.lines), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            self.read()
            if len(self.lines) != count:
                count, still = len(self.lines), time.monotonic()
            elif time.monotonic() - still >= quiet:
                return


def key_names(step):
    names = []
    for k in step:
        name, _, times = k.partition("*")
        names += [name] * int(times or 1)
    return names


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == ORCA_CHILD:
        run_orca(sys.argv[2])
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    program, data = sys.argv[1], sys.argv[2]
    explore = sys.argv[3:]
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as home:
        folder = os.path.join(home, "data")
        shutil.copytree(data, folder)
        log = os.path.join(home, "orca.log")
        errors = os.path.join(home, "program-errors.txt")
        session = Session(home)
        try:
            session.start_desktop()
            speech = Speech(log)
            session.start([orca_python(), os.path.abspath(__file__), ORCA_CHILD, log])
            if not speech.wait_for("Screen reader on.", 0, 30):
                skip("Orca does not start")
            env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
            if "ASAN_OPTIONS" in env:
                # As in AtSpiCheck.py: the X keyboard library and Qt's D-Bus side, not the program.
                env["ASAN_OPTIONS"] += ":strict_string_checks=0:detect_leaks=0"
            with open(errors, "w", encoding="utf-8") as f:
                tabulark = session.start([program, "--folder", folder], env=env, stderr=f)
            steps = [([], ["Tabulark"])] + [([k], []) for k in explore] if explore else LESSON
            for number, (keys, words) in enumerate(steps):
                since = len(speech.lines)
                if keys:
                    session.keys(*key_names(keys))
                # The first step waits for the program's window, as long as a slow start takes.
                for w in words:
                    if not speech.wait_for(w, since, 30 if number == 0 else 10):
                        failures.append(f"step {number} ({' '.join(keys) or 'the start'}): Orca did not say {w!r}")
                speech.settle()
                print(f"[{' '.join(keys) or 'start'}]")
                for line in speech.lines[since:]:
                    print("    " + line.replace("\n", " / "))
                if tabulark.poll() is not None:
                    failures.append(f"the program ended ({tabulark.returncode}) at step {number}")
                if failures:
                    break
        finally:
            session.end()
            if os.environ.get("TABULARK_ORCA_LOG") and os.path.exists(log):
                shutil.copy(log, os.environ["TABULARK_ORCA_LOG"])
            if failures and os.path.exists(errors):
                with open(errors, encoding="utf-8", errors="replace") as f:
                    print(f.read()[-4000:], end="")
    print(f"({time.monotonic() - started:.1f} s)")


if __name__ == "__main__":
    main()
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("Orca says the lesson")
