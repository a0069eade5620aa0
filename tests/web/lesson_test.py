#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A lesson with the real program in headless Chromium, from the site scripts/web.sh builds.

    tests/web/lesson_test.py [SITE] [--out FOLDER]

SITE defaults to build-web/site/, FOLDER (screenshots, downloads, diff pictures, report.json)
to build-web/lesson/. The site is served on 127.0.0.1 (web/serve.py). The page is 1400 x 900
CSS pixels at a pixel ratio of 1, where the whole main window fits. The lesson: load both
samples, the table, the graph, relative frequencies, both representative-value windows, the
cumulative-table and box-plot windows from the pictures' menus, a PNG download of the table,
the print sheet as a PDF download, the editor (a value typed at the end of 1.txt, saved, the page
reloaded: the value is still in the file). Then the data of two picture cases of tests/pictures
are put into the data folder, and the table and graph the browser shows are compared pixel for
pixel with those cases' expected pictures, which the desktop program draws (ctest checks that).
Last, the first case's table again from its data files in the Japanese code page 932, and a
Japanese text saved into one of them.
Any error on the console fails. Ends with 'N passed, N failed'."""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time
import traceback

from PIL import Image, ImageChops

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "web"))
import serve  # noqa: E402
from test_site import Failed, console_errors, first_paint, next_frames, open_browser, set_screen, wait_for  # noqa: E402

CASES = os.path.join(ROOT, "tests", "pictures", "cases")
DATA_FOLDER = "/home/web_user/Documents/Tabulark"
WIDTH, HEIGHT = 1400, 900


class Lesson:
    def __init__(self, driver, out):
        self.driver = driver
        self.out = out
        self.console = []

    def widgets(self):
        return self.driver.execute_script("return window.tabularkProgram.widgets()")

    def widget(self, name, window=None):
        """The named widget on the screen (of `window` when given), waited for."""

        def find():
            for w in self.widgets()["widgets"]:
                if w["name"] == name and (window is None or w["window"] == window):
                    return w
            return None

        try:
            return wait_until(find, f"the widget {name}")
        except Failed:
            raise

    def gone(self, window):
        wait_until(lambda: all(w["window"] != window for w in self.widgets()["widgets"]), f"{window} to close")

    def mouse(self, x, y, button="left"):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd(
                "Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button, "clickCount": 1}
            )
        next_frames(self.driver)

    def click(self, name, window=None, button="left"):
        w = self.widget(name, window)
        self.mouse(w["x"] + w["width"] / 2, w["y"] + w["height"] / 2, button)

    def away(self):
        """The mouse off the pictures, so that no tooltip or hover shows in a screenshot."""
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": WIDTH - 5, "y": HEIGHT - 5})

    def key(self, key, code, vk, text=None):
        for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
            event = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
            if text and kind == "keyDown":
                event["text"] = text
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", event)
        next_frames(self.driver)

    def type(self, text):
        for ch in text:
            if ch.isdigit():
                self.key(ch, f"Digit{ch}", ord(ch), ch)
            elif ch == ".":
                self.key(".", "Period", 190, ".")
            elif ch.isalpha():
                self.key(ch, f"Key{ch.upper()}", ord(ch.upper()), ch)
            else:
                raise ValueError(ch)

    def enter(self):
        self.key("Enter", "Enter", 13, "\r")

    def down(self):
        self.key("ArrowDown", "ArrowDown", 40)

    def end_of_text(self):
        self.key("End", "End", 35)

    def ctrl_end(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd(
                "Input.dispatchKeyEvent",
                {"type": kind, "key": "End", "code": "End", "windowsVirtualKeyCode": 35, "modifiers": 2},
            )
        next_frames(self.driver)

    def menu_item(self, picture, index):
        """Opens the picture's menu with a right click and chooses its item `index` (from 0)."""
        self.click(picture, button="right")
        self.widget(picture + "Menu")
        for _ in range(index + 1):
            self.down()
        self.enter()

    def set_text(self, box, text):
        self.click(box)
        self.key("End", "End", 35)
        for _ in range(10):
            self.key("Backspace", "Backspace", 8)
        self.type(text)

    def table_and_graph(self, start, width, graph="histogram", focus_off=False):
        """Both data sets loaded, the table of these classes and the graph made. `focus_off`:
        made once more after a load button took the focus, so that no cell cursor is drawn."""
        self.click("LoadButton1")
        self.click("LoadButton2")
        self.set_text("StartBox", start)
        self.set_text("WidthBox", width)
        self.click("HistogramOption" if graph == "histogram" else "PolygonOption")
        self.click("TableButton")
        self.click("GraphButton")
        if focus_off:
            self.click("LoadButton1")
            self.click("TableButton")
            self.click("GraphButton")

    def shoot(self, name):
        next_frames(self.driver)
        path = os.path.join(self.out, f"{name}.png")
        self.driver.save_screenshot(path)
        return path

    def file(self, name):
        """A data file's bytes as the program's file system holds them, or None."""
        data = self.driver.execute_script(
            "const fs = window.tabularkProgram.module.FS; const p = arguments[0];"
            " return fs.analyzePath(p).exists ? Array.from(fs.readFile(p)) : null;",
            f"{DATA_FOLDER}/{name}",
        )
        return None if data is None else bytes(data)

    def put_file(self, name, content):
        self.driver.execute_script(
            "window.tabularkProgram.module.FS.writeFile(arguments[0], new Uint8Array(arguments[1]));",
            f"{DATA_FOLDER}/{name}",
            list(content),
        )

    def errors(self):
        errors = console_errors(self.driver, self.console)
        if errors:
            raise Failed("console errors: " + " | ".join(errors))


def wait_until(condition, what, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failed(f"waited {seconds} s for {what}")


def wait_download(folder, name):
    path = os.path.join(folder, name)
    wait_until(lambda: os.path.isfile(path) and os.path.getsize(path) > 0, f"the download {name}")
    return path


def compare(lesson, picture, case, out):
    """The picture on the canvas against the case's expected picture; a diff picture if not."""
    w = lesson.widget(picture)
    shot = Image.open(lesson.shoot(f"compare-{case}")).convert("RGB")
    actual = shot.crop((round(w["x"]), round(w["y"]), round(w["x"] + w["width"]), round(w["y"] + w["height"])))
    expected = Image.open(os.path.join(CASES, case, "expected.png")).convert("RGB")
    if actual.size != expected.size:
        actual.save(os.path.join(out, f"{case}-actual.png"))
        return f"{case}: {actual.size} on the canvas, {expected.size} expected"
    diff = ImageChops.difference(actual, expected)
    box = diff.getbbox()
    if box is None:
        return None
    count = sum(1 for p in diff.getdata() if p != (0, 0, 0))
    actual.save(os.path.join(out, f"{case}-actual.png"))
    marked = Image.blend(expected, Image.new("RGB", expected.size, "white"), 0.7)
    red = Image.new("RGB", expected.size, (255, 0, 0))
    marked.paste(red, mask=diff.convert("L").point(lambda v: 255 if v else 0))
    marked.save(os.path.join(out, f"{case}-diff.png"))
    return f"{case}: {count} pixels differ within {box} (see {case}-diff.png)"


def lesson(site_url, out, downloads):
    result = {}
    profile = tempfile.mkdtemp(prefix="tabulark-lesson-")
    driver = open_browser(profile)
    lesson = Lesson(driver, out)
    try:
        set_screen(driver, WIDTH, HEIGHT, 1, False)
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
        driver.get(site_url)
        result["first_paint_ms"] = round(first_paint(driver))
        lesson.widget("MainWindow")
        if lesson.file("1.txt") != open(os.path.join(ROOT, "data", "1.txt"), "rb").read():
            raise Failed("the new data folder does not hold the sample 1.txt")
        lesson.shoot("started")

        lesson.click("LoadButton1")
        lesson.click("LoadButton2")
        lesson.set_text("StartBox", "140")
        lesson.set_text("WidthBox", "5")
        lesson.click("TableButton")
        lesson.click("GraphButton")
        lesson.away()
        lesson.shoot("table-and-graph")
        lesson.click("RelativeCheck")
        lesson.shoot("relative")
        lesson.click("RelativeCheck")

        lesson.click("StatsButton1")
        lesson.widget("Close", "StatsWindow1")
        lesson.click("StatsButton2")
        lesson.widget("Close", "StatsWindow2")
        lesson.shoot("representative-values")
        lesson.click("Close", "StatsWindow2")
        lesson.gone("StatsWindow2")
        lesson.click("Close", "StatsWindow1")
        lesson.gone("StatsWindow1")

        # One window after the other: the cumulative window, with its polygon, covers the graph.
        lesson.menu_item("TablePicture", 0)
        lesson.widget("Table", "CumulativeTable")
        lesson.shoot("cumulative")
        lesson.click("Close", "CumulativeTable")
        lesson.gone("CumulativeTable")
        lesson.menu_item("GraphPicture", 0)
        lesson.widget("Picture", "BoxPlot")
        lesson.shoot("box-plot")
        lesson.click("Close", "BoxPlot")
        lesson.gone("BoxPlot")

        # Downloads: the table as a PNG, the print sheet as a one-page PDF.
        lesson.menu_item("TablePicture", 2)
        png = Image.open(wait_download(downloads, "度数分布表.png"))
        if png.size != (329, 625):
            raise Failed(f"the table's PNG is {png.size}")
        result["downloaded_png"] = png.size

        lesson.click("PrintButton")
        time.sleep(0.5)
        lesson.type("Hanako")
        lesson.enter()
        pdf = open(wait_download(downloads, "印刷.pdf"), "rb").read()
        if not pdf.startswith(b"%PDF") or pdf.count(b"/Type /Page\n") + pdf.count(b"/Type /Page ") != 1:
            raise Failed("the print sheet's download is no one-page PDF")
        result["downloaded_pdf_bytes"] = len(pdf)
        lesson.shoot("print-sheet")
        lesson.click("Close", "PrintSheet")
        lesson.gone("PrintSheet")

        # The editor: a value at the end of 1.txt, saved, still there after a reload.
        before = lesson.file("1.txt")
        lesson.click("EditButton1")
        lesson.click("Text", "DataEditor1")
        lesson.ctrl_end()
        lesson.enter()
        lesson.type("177.7")
        lesson.shoot("editor")
        lesson.click("Save", "DataEditor1")
        saved = wait_until(lambda: b"177.7" in (lesson.file("1.txt") or b"") and lesson.file("1.txt"), "the save")
        if not saved.startswith(before.rstrip(b"\r\n")):
            raise Failed("the save changed more than the new line")
        lesson.errors()
        driver.refresh()
        first_paint(driver)
        lesson.widget("MainWindow")
        if lesson.file("1.txt") != saved:
            raise Failed("1.txt as saved is gone after a reload")
        result["saved_survives_reload"] = True

        # The pictures against the desktop's, on the data of two picture cases.
        differences = []
        for case, picture in (("table-both", "TablePicture"), ("graph-histogram-both", "GraphPicture")):
            for name in ("1.txt", "2.txt"):
                lesson.put_file(name, open(os.path.join(CASES, case, name), "rb").read())
            settings = dict(
                line.split("=", 1) for line in open(os.path.join(CASES, case, "settings.txt"), encoding="utf-8")
                if "=" in line and not line.startswith("#")
            )
            settings = {k.strip(): v.strip() for k, v in settings.items()}
            lesson.table_and_graph(settings["start"], settings["width"], settings["graph"], focus_off=True)
            lesson.away()
            time.sleep(0.3)
            difference = compare(lesson, picture, case, out)
            if difference:
                differences.append(difference)
        if differences:
            raise Failed("; ".join(differences))
        result["pictures_identical"] = True
        lesson.errors()
        files_in_and_out_and_a_kept_setting(lesson, downloads, out, result)
        live_page(lesson, site_url, result)
        lesson.errors()
        a_cp932_file_read_and_saved(lesson, out, result)
        lesson.errors()
        result["passed"] = True
    except Exception as error:  # noqa: BLE001 - reported with the screenshot where it stopped
        result["passed"] = False
        result["error"] = str(error) if isinstance(error, Failed) else traceback.format_exc()
        try:
            console_errors(driver, lesson.console)
            lesson.shoot("failed")
        except Exception:  # noqa: BLE001
            pass
    finally:
        result["console"] = [f"{line['level']}: {line['message']}" for line in lesson.console]
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=os.path.join(ROOT, "build-web", "site"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build-web", "lesson"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"{args.site}: no site here (scripts/web.sh builds it)")
    shutil.rmtree(args.out, ignore_errors=True)
    downloads = os.path.join(args.out, "downloads")
    os.makedirs(downloads)
    server = serve.start(args.site)
    try:
        result = lesson(f"http://127.0.0.1:{server.server_address[1]}/", args.out, downloads)
    finally:
        server.shutdown()
    with open(os.path.join(args.out, "report.json"), "w", encoding="utf-8") as f:
        json.dump(result, f, ensure_ascii=False, indent=2)
    print(("ok   " if result["passed"] else "FAIL ") + "lesson" + (f": first paint {result.get('first_paint_ms')} ms"))
    if not result["passed"]:
        print("     " + result["error"].replace("\n", "\n     "))
    print(f"screenshots and report.json in {args.out}")
    print(f"{int(result['passed'])} passed, {int(not result['passed'])} failed")
    return 0 if result["passed"] else 1


def read_from_device(lesson, path):
    """Clicks ファイルから読み込む… in 1.txt's editor and chooses the file at `path` in the browser's
    file picker. Qt makes its file input and takes it out of the page at once: the input is
    caught as Qt clicks it and put back in the page, where chromedriver can give it the file.
    Returns once the editor says まだ保存していません。: the text came in, unsaved."""
    from selenium.webdriver.common.by import By

    driver = lesson.driver
    driver.execute_script(
        "window.tabularkFileInput = null; const click = HTMLInputElement.prototype.click;"
        " HTMLInputElement.prototype.click = function () {"
        "   if (this.type !== 'file') return click.call(this);"
        "   window.tabularkFileInput = this; };"
    )
    unsaved_width = lesson.widget("Unsaved", "DataEditor1")["width"]
    lesson.click("ReadFromDevice", "DataEditor1")
    wait_until(lambda: driver.execute_script("return window.tabularkFileInput !== null"), "the file input")
    driver.execute_script(
        "document.getElementById('tabularkFileInput')?.remove();"
        " const input = window.tabularkFileInput; input.id = 'tabularkFileInput'; input.style = '';"
        " document.body.appendChild(input);"
    )
    driver.find_element(By.ID, "tabularkFileInput").send_keys(path)
    wait_until(lambda: lesson.widget("Unsaved", "DataEditor1")["width"] > unsaved_width, "the chosen file's text")


def files_in_and_out_and_a_kept_setting(lesson, downloads, out, result):
    """The editor's two browser buttons and the high-contrast choice across a reload.

    1.txt (UTF-8 with a byte-order mark, CR LF) is downloaded from its editor and compared byte
    for byte. A file is read from the device: Qt's file input never stays in the page, so its
    click is caught, the input put back in the page for chromedriver's send_keys, and the file
    handed to it; the text must come into the editor unsaved and reach 1.txt only with 保存.
    Then 見分けやすい色にする is ticked, the page reloaded and the graph drawn again: it must be
    the high-contrast picture."""
    driver = lesson.driver
    stored = "\ufeff身長(cm)\r\n150.5\r\n162\r\n".encode("utf-8")
    lesson.put_file("1.txt", stored)
    lesson.click("EditButton1")
    lesson.click("Download", "DataEditor1")
    downloaded = open(wait_download(downloads, "1.txt"), "rb").read()
    if downloaded != stored:
        raise Failed(f"the download of 1.txt holds {downloaded!r}, the file {stored!r}")
    result["downloaded_data_file_bytes"] = len(downloaded)

    chosen = os.path.join(out, "from-the-device.txt")
    with open(chosen, "wb") as f:
        f.write("身長(cm)\n141.5\n158\n".encode("utf-8"))  # no byte-order mark, LF
    read_from_device(lesson, chosen)
    lesson.shoot("editor-file-from-device")
    if lesson.file("1.txt") != stored:
        raise Failed("reading a file from the device wrote 1.txt before 保存")
    lesson.click("Save", "DataEditor1")
    wanted = "\ufeff身長(cm)\r\n141.5\r\n158\r\n".encode("utf-8")  # in 1.txt's own way
    wait_until(lambda: lesson.file("1.txt") == wanted, "the chosen file's text saved into 1.txt")
    result["file_from_device_saved"] = True
    lesson.click("Close", "DataEditor1")
    lesson.gone("DataEditor1")

    def graph(case):
        """The graph of the case's data against its expected picture (the desktop's)."""
        for name in ("1.txt", "2.txt"):
            lesson.put_file(name, open(os.path.join(CASES, case, name), "rb").read())
        lesson.table_and_graph("135", "5", focus_off=True)
        lesson.away()
        time.sleep(0.3)
        return compare(lesson, "GraphPicture", case, out)

    usual, contrast = "graph-histogram-both", "graph-contrast-histogram-both"
    difference = graph(usual)
    if difference:
        raise Failed("before the choice: " + difference)
    lesson.menu_item("GraphPicture", 4)  # 見分けやすい色にする
    difference = graph(contrast)
    if difference:
        raise Failed("after 見分けやすい色にする: " + difference)
    lesson.errors()
    driver.refresh()
    first_paint(driver)
    lesson.widget("MainWindow")
    difference = graph(contrast)
    if difference:
        raise Failed("after a reload: " + difference)
    result["high_contrast_survives_reload"] = True


def live_page(lesson, site_url, result):
    """What the page does beside the canvas, on the sample data (start 140, width 2): the live
    region says the focus and the table's cell cursor, a long touch opens a picture's menu, the
    copies reach the clipboard or say why not, グラフを音で聞く plays through Web Audio, the print
    sheet fits a Chromebook's page, and closing the last window shows the end page, whose
    button starts the program again. Values worked out by hand from data/1.txt and data/2.txt."""
    driver = lesson.driver

    def key(key, code, vk, modifiers=0):
        for kind in ("rawKeyDown", "keyUp"):
            driver.execute_cdp_cmd(
                "Input.dispatchKeyEvent",
                {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk, "modifiers": modifiers},
            )
        next_frames(driver)

    def said(text, what):
        script = "return document.getElementById('announce').textContent"
        try:
            wait_until(lambda: text in driver.execute_script(script), f"the live region to say {text!r} ({what})", 10)
        except Failed as error:
            raise Failed(f"{error}; it says {driver.execute_script(script)!r}")

    for name in ("1.txt", "2.txt"):
        lesson.put_file(name, open(os.path.join(ROOT, "data", name), "rb").read())
    lesson.table_and_graph("140", "2")

    # The live region: a button's caption on Tab, then the cell under the table's cursor.
    lesson.click("LoadButton1")
    key("Tab", "Tab", 9)
    said("資料〔 2.txt 〕", "Tab to the second load button")
    lesson.click("TableButton")
    key("Tab", "Tab", 9, 8)  # Shift+Tab: the table picture
    said("度数分布表", "the table focused")
    key("ArrowRight", "ArrowRight", 39)
    key("ArrowRight", "ArrowRight", 39)
    key("ArrowDown", "ArrowDown", 40)
    said("140 以上 142 未満の値：140.9 の 1 個", "the cursor on 2組's first class")
    key("ArrowLeft", "ArrowLeft", 37)
    said("140 以上 142 未満の値：141.7 の 1 個", "the cursor on 1組's first class")
    result["live_region"] = driver.execute_script("return document.getElementById('announce').textContent")

    # A tap is a click; a touch held still opens the picture's menu, as a right click does.
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
    table = lesson.widget("TablePicture")
    at = {"x": table["x"] + table["width"] / 2, "y": table["y"] + 100}
    for kind in ("touchStart", "touchEnd"):
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [at] if kind == "touchStart" else []})
    time.sleep(1)
    next_frames(driver)
    if any(w["name"] == "TablePictureMenu" for w in lesson.widgets()["widgets"]):
        raise Failed("a tap opened the table's menu")
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [at]})
    lesson.widget("TablePictureMenu")
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    next_frames(driver)
    lesson.widget("TablePictureMenu")  # the finger lifted, the menu stays for its choice
    key("Escape", "Escape", 27)
    wait_until(lambda: all(w["name"] != "TablePictureMenu" for w in lesson.widgets()["widgets"]), "the menu to close")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    result["long_press_menu"] = True

    # Copies: the table's text and HTML reach the clipboard; the graph's picture does, or the
    # program says plainly that this browser takes none.
    origin = site_url.rstrip("/")
    driver.execute_cdp_cmd(
        "Browser.grantPermissions", {"origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]}
    )
    read = (
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.read().then(async (items) => {"
        "  const out = {};"
        "  for (const item of items) for (const type of item.types) {"
        "    const blob = await item.getType(type);"
        "    out[type] = type.startsWith('text/') ? await blob.text()"
        "      : await createImageBitmap(blob).then((b) => [b.width, b.height]); }"
        "  done(out); }, (error) => done({error: String(error)}));"
    )
    def clipboard_holds(what, wanted):
        held = []

        def check():
            held[:] = [driver.execute_async_script(read)]
            return held[0] if wanted in held[0] else None

        try:
            return wait_until(check, what, 10)
        except Failed as error:
            raise Failed(f"{error}: the clipboard holds {held}")

    lesson.menu_item("TablePicture", 1)
    table_copy = clipboard_holds("the table's picture", "image/png")
    if table_copy["image/png"] != [329, 625]:
        raise Failed(f"the table's copy is a picture of {table_copy['image/png']}")
    lesson.menu_item("TablePicture", 0)
    lesson.click("Copy", "CumulativeTable")
    copied = clipboard_holds("the cumulative table's text", "text/plain")
    # 140 up to 142: class value 141; 1組 1 of 32 values (0.03125), 2組 1 of 35 (0.0286).
    first_row = ["140 ～ 142", "141", "1", "0.03", "1", "0.03", "1", "0.03", "1", "0.03"]
    if copied["text/plain"].split("\r\n")[1].split("\t") != first_row:
        raise Failed(f"the cumulative table's text: {copied['text/plain'][:200]!r}")
    if "<tr><td>" + "</td><td>".join(first_row) + "</td></tr>" not in copied.get("text/html", ""):
        raise Failed(f"the cumulative table's HTML: {copied.get('text/html', '')[:300]!r}")
    lesson.click("Close", "CumulativeTable")
    lesson.gone("CumulativeTable")
    lesson.menu_item("GraphPicture", 1)
    graph_copy = clipboard_holds("the graph's picture", "image/png")
    result["graph_copy"] = graph_copy["image/png"]

    # Sound: the graph traced, 13 classes of 180 ms for each data set with a pause of 400 ms
    # between them, at 44100 frames a second: 26 * 7938 + 17640 frames.
    lesson.menu_item("GraphPicture", 3)
    sound = wait_until(
        lambda: driver.execute_script("const s = window.tabularkProgram.module.tabularkSound;"
            " return s && s.played ? {played: s.played, frames: s.frames} : null;"),
        "a sound played",
    )
    if sound["frames"] != 26 * 7938 + 17640:
        raise Failed(f"the graph's sound has {sound['frames']} frames")
    result["sound_frames"] = sound["frames"]

    # The print sheet on a Chromebook's page: it fits, and its close button scrolls into view.
    set_screen(driver, 1366, 768, 1, False)
    next_frames(driver)
    lesson.click("PrintButton")
    time.sleep(0.5)
    lesson.type("Hanako")
    lesson.enter()
    page = lesson.widget("SheetPage")
    window = [w for w in lesson.widgets()["widgets"] if w["name"] == "PrintSheet"][0]
    screen = driver.execute_script("return document.querySelector('#screen canvas').getBoundingClientRect().height")
    if window["y"] < 0 or window["y"] + window["height"] > screen:
        raise Failed(f"the print sheet's window {window} is not within the page of {screen} px")
    if page["height"] != 1012:
        raise Failed(f"the sheet is {page['height']} px high")
    lesson.shoot("print-sheet-768")
    lesson.click("Close", "PrintSheet")
    lesson.gone("PrintSheet")
    set_screen(driver, WIDTH, HEIGHT, 1, False)
    result["print_sheet_768"] = [window["width"], window["height"]]

    # The end page: the main window's title-bar box closes the last window.
    main = lesson.widget("MainWindow")
    lesson.mouse(main["x"] + main["width"] - 10, main["y"] - 13)
    wait_for(driver, "return document.body.classList.contains('ended')", "the end page")
    text = driver.execute_script("return document.getElementById('ended').innerText")
    if "終了しました" not in text or "もう一度始める" not in text:
        raise Failed(f"the end page says {text!r}")
    lesson.shoot("ended")
    button = driver.execute_script("const r = document.getElementById('restart').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];")
    lesson.mouse(*button)
    first_paint(driver)
    lesson.widget("MainWindow")
    result["restarted"] = True


def a_cp932_file_read_and_saved(lesson, out, result):
    """Data files in the Japanese code page 932 (Shift_JIS as Windows writes it).

    The data of the picture case table-both, in that code page, must give the table the desktop
    draws from the same data in UTF-8: the headers read as Japanese. Then a text with Japanese
    characters, chosen from the device in the editor, must be saved into 1.txt in that code page
    and with the file's own line ends."""
    case = "table-both"
    for name in ("1.txt", "2.txt"):
        with open(os.path.join(CASES, case, name), encoding="utf-8", newline="") as f:
            lesson.put_file(name, f.read().encode("cp932"))
    lesson.click("LoadButton1")
    lesson.click("LoadButton2")
    lesson.set_text("StartBox", "135")
    lesson.set_text("WidthBox", "5")
    lesson.click("TableButton")
    lesson.click("LoadButton1")  # the focus off the pictures: no cell cursor drawn
    lesson.click("TableButton")
    lesson.away()
    time.sleep(0.3)
    difference = compare(lesson, "TablePicture", case, out)
    if difference:
        raise Failed("the CP932 files' table: " + difference)
    result["cp932_table_identical"] = True

    stored = lesson.file("1.txt")
    chosen = os.path.join(out, "cp932-from-the-device.txt")
    with open(chosen, "wb") as f:
        f.write("身長(cm) ①組\n141.5\n158\n".encode("utf-8"))
    lesson.click("EditButton1")
    read_from_device(lesson, chosen)
    lesson.click("Save", "DataEditor1")
    wanted = b"\x90\x67\x92\xb7(cm) \x87\x40\x91\x67\r\n141.5\r\n158\r\n"  # 身長(cm) ①組, CR LF as before
    try:
        wait_until(lambda: lesson.file("1.txt") == wanted, "the Japanese text saved into the CP932 file", 10)
    except Failed:
        lesson.shoot("cp932-save")
        raise Failed(f"1.txt holds {lesson.file('1.txt')!r} after 保存, was {stored!r}, {wanted!r} wanted")
    result["cp932_saved"] = True
    lesson.click("Close", "DataEditor1")
    lesson.gone("DataEditor1")


if __name__ == "__main__":
    sys.exit(main())
