#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the browser site in headless Chromium as a pupil's device would, and checks it.

    web/test_site.py [SITE] [--out FOLDER]

SITE defaults to build-web/site/ (scripts/web.sh builds it), FOLDER to build-web/test/. The site
is served on 127.0.0.1 on a free port (web/serve.py, with its .br and .gz files). For each
screen (a 1366 x 768 Chromebook's page area at pixel ratios 1, 1.25, 1.5 and 2, an iPad in both
orientations) a new browser opens the page and waits for the program's first paint (the
lesson itself is tests/web/lesson_test.py). On the first screen the page is then reloaded with the service worker (warm)
and once more without the network. Any error on the console fails. Screenshots and report.json
go to FOLDER; last, over a slow network, the progress bar must show how much has arrived. The
report says the first paints, cold, warm and offline, and the bytes
transferred. Ends with 'N passed, N failed'."""

import argparse
import json
import re
import os
import shutil
import sys
import tempfile
import time
import traceback

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name, CSS width and height of the page area, device pixel ratio, touch
SCREENS = [
    ("chromebook-1", 1366, 625, 1, False),
    ("chromebook-1.25", 1366, 625, 1.25, False),
    ("chromebook-1.5", 1366, 625, 1.5, False),
    ("chromebook-2", 1366, 625, 2, False),
    ("ipad-landscape", 1080, 810, 2, True),
    ("ipad-portrait", 810, 1080, 2, True),
]
WAIT = 60  # seconds: a bound for a stuck page, never a measurement


class Failed(Exception):
    pass


def open_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in (
        "--headless=new",
        "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader",
        "--no-sandbox",
        "--disable-dev-shm-usage",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--window-size=1400,1200",
        f"--user-data-dir={profile}",
        "--lang=ja",
    ):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def set_screen(driver, width, height, ratio, touch):
    driver.execute_cdp_cmd(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch},
    )
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch})


def console_errors(driver, seen):
    """The console's lines since the last call; the errors among them."""
    lines = driver.get_log("browser")
    seen.extend(lines)
    return [line["message"] for line in lines if line["level"] == "SEVERE"]


def wait_for(driver, script, what):
    try:
        return WebDriverWait(driver, WAIT, poll_frequency=0.05).until(lambda d: d.execute_script(script))
    except TimeoutException:
        raise Failed(f"waited {WAIT} s for {what}")


def first_paint(driver):
    """Milliseconds from the page's request to the program's first paint."""
    return wait_for(
        driver,
        "const m = performance.getEntriesByName('tabulark-first-paint'); return m.length && m[0].startTime;",
        "the program's first paint",
    )


def transferred(driver):
    """Bytes of the page and everything it fetched: over the wire and the bodies as sent."""
    return driver.execute_script(
        """
        const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
        return {
          transferSize: entries.reduce((s, e) => s + e.transferSize, 0),
          encodedBodySize: entries.reduce((s, e) => s + e.encodedBodySize, 0),
          decodedBodySize: entries.reduce((s, e) => s + e.decodedBodySize, 0),
          files: Object.fromEntries(entries.map((e) => [new URL(e.name).pathname, e.encodedBodySize])),
        };"""
    )


def next_frames(driver):
    driver.execute_async_script(
        "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));"
    )


def click(driver, x, y, touch):
    if touch:
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
    else:
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            driver.execute_cdp_cmd(
                "Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1}
            )


def press_enter(driver):
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd(
            "Input.dispatchKeyEvent",
            {"type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "nativeVirtualKeyCode": 13},
        )


def wheel(driver, x, y, delta_y):
    driver.execute_cdp_cmd(
        "Input.dispatchMouseEvent", {"type": "mouseWheel", "x": x, "y": y, "deltaX": 0, "deltaY": delta_y}
    )


# The page's vertical scroll and the bottom it can reach; the wheels the program's canvas got.
SCROLL = """const page = document.scrollingElement;
return [scrollY, page.scrollHeight - page.clientHeight, window.wheelsToProgram];"""


def check_wheel(driver, width, height, ratio):
    """On a page lower than the program's screen the wheel scrolls the page, and reaches the
    program only at the page's end; on a page that fits, the program gets every wheel."""
    driver.execute_script(
        "window.wheelsToProgram = 0; document.querySelector('#screen canvas')"
        ".addEventListener('wheel', () => window.wheelsToProgram++);"
    )
    x, y = width // 2, height // 2
    wheel(driver, x, y, 100)
    wait_for(driver, "return scrollY > 0", "the wheel to scroll the page down")
    while True:
        top, bottom, to_program = driver.execute_script(SCROLL)
        if to_program:
            raise Failed(f"the program got a wheel while the page could still scroll ({top} of {bottom} px)")
        if top >= bottom - 1:
            break
        wheel(driver, x, y, 400)
        wait_for(driver, f"return scrollY > {top}", "the wheel to scroll the page further down")
    # Past the page's scroll that goes on while the wheel turns: a bound, never a measurement.
    time.sleep(1)
    wheel(driver, x, y, 100)
    wait_for(driver, "return window.wheelsToProgram > 0", "a wheel at the page's end to reach the program")
    wheel(driver, x, y, -100)
    wait_for(driver, f"return scrollY < {top}", "the wheel to scroll the page back up")
    if driver.execute_script(SCROLL)[2] != 1:
        raise Failed("the program got the wheel that scrolled the page back up")
    driver.execute_script("scrollTo(0, 0)")

    # A page that fits the program's screen: every wheel is the program's, the page stays.
    set_screen(driver, width, 900, ratio, False)
    wait_for(driver, SHARP, "the canvas to follow a page of 900 px")
    driver.execute_script("window.wheelsToProgram = 0")
    wheel(driver, x, 450, 100)
    wait_for(driver, "return window.wheelsToProgram > 0", "the wheel on a 900-px page to reach the program")
    if driver.execute_script("return scrollY") != 0:
        raise Failed("a 900-px page scrolled")
    set_screen(driver, width, height, ratio, False)
    wait_for(driver, SHARP, "the canvas to follow the page back")


def shoot(driver, out, name):
    path = os.path.join(out, f"{name}.png")
    driver.save_screenshot(path)
    return path


# One canvas pixel for each device pixel, over the whole page area.
SHARP = """const c = document.querySelector('#screen canvas');
return c !== null && Math.abs(c.width - c.clientWidth * devicePixelRatio) <= 1
    && Math.abs(c.height - c.clientHeight * devicePixelRatio) <= 1;"""


def check_page(driver, out, name):
    """The page as loaded: Japanese, the program's name, nothing of the loader left over."""
    lang = driver.execute_script("return document.documentElement.lang")
    title = driver.execute_script("return document.title")
    if lang != "ja" or "度数分布" not in title:
        raise Failed(f"page language {lang!r}, title {title!r}")
    if driver.execute_script("return getComputedStyle(document.getElementById('loading')).display") != "none":
        raise Failed("the progress bar is still shown after the first paint")
    canvas = driver.execute_script(
        "const c = document.querySelector('#screen canvas'); return c && [c.width, c.height, c.clientWidth,"
        " c.clientHeight, devicePixelRatio];"
    )
    if not canvas:
        raise Failed("no canvas in #screen")
    width, height, css_width, css_height, ratio = canvas
    # Sharp: one canvas pixel for each device pixel.
    if abs(width - css_width * ratio) > 1 or abs(height - css_height * ratio) > 1:
        raise Failed(f"canvas {width}x{height} for {css_width}x{css_height} CSS px at ratio {ratio}")
    return {"canvas": [width, height], "css": [css_width, css_height], "ratio": ratio}


def run_screen(site_url, out, screen, measure):
    name, width, height, ratio, touch = screen
    profile = tempfile.mkdtemp(prefix="tabulark-web-test-")
    driver = open_browser(profile)
    console = []
    result = {"screen": name}
    try:
        set_screen(driver, width, height, ratio, touch)
        driver.get(site_url)
        result["first_paint_cold_ms"] = round(first_paint(driver))
        result.update(check_page(driver, out, name))
        next_frames(driver)
        shoot(driver, out, f"{name}-started")
        result["transfer_cold"] = transferred(driver)
        if not touch:
            check_wheel(driver, width, height, ratio)

        if measure:
            # Page zoom: the page area shrinks in CSS pixels, the pixel ratio grows.
            for zoom in (1.25, 1.5, 2):
                set_screen(driver, round(width / zoom), round(height / zoom), ratio * zoom, touch)
                wait_for(driver, SHARP, f"the canvas to follow a page zoom of {zoom}")
                next_frames(driver)
                shoot(driver, out, f"{name}-zoom-{zoom}")
            set_screen(driver, width, height, ratio, touch)
            # The service worker has the site once it controls the page.
            wait_for(driver, "return navigator.serviceWorker.controller !== null", "the service worker")
            driver.refresh()
            result["first_paint_warm_ms"] = round(first_paint(driver))
            result["transfer_warm"] = transferred(driver)
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd(
                "Network.emulateNetworkConditions",
                {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1},
            )
            driver.refresh()
            result["first_paint_offline_ms"] = round(first_paint(driver))
            next_frames(driver)
            shoot(driver, out, f"{name}-offline")

        errors = console_errors(driver, console)
        if errors:
            raise Failed("console errors: " + " | ".join(errors))
        result["passed"] = True
    except Exception as error:  # noqa: BLE001 - every failure is reported, then the next screen runs
        result["passed"] = False
        result["error"] = str(error) if isinstance(error, Failed) else traceback.format_exc()
        try:
            console_errors(driver, console)
            shoot(driver, out, f"{name}-failed")
        except Exception:  # noqa: BLE001
            pass
    finally:
        result["console"] = [f"{line['level']}: {line['message']}" for line in console]
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    return result


def run_slow_network(site_url, out):
    """The page while the program arrives over a slow network: the bar and how much has come."""
    profile = tempfile.mkdtemp(prefix="tabulark-web-test-")
    driver = open_browser(profile)
    console = []
    result = {"screen": "chromebook-1-slow-network"}
    try:
        set_screen(driver, 1366, 625, 1, False)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd(
            "Network.emulateNetworkConditions",
            {"offline": False, "latency": 20, "downloadThroughput": 2_000_000, "uploadThroughput": 1_000_000},
        )
        driver.get(site_url)
        wait_for(driver, "return document.getElementById('progress').value > 0.3", "the progress bar to move")
        shown = driver.execute_script(
            "return [document.getElementById('progress').value, document.getElementById('status').textContent,"
            " getComputedStyle(document.getElementById('loading')).display]"
        )
        shoot(driver, out, "chromebook-1-loading")
        value, text, display = shown
        if display == "none" or not (0 < value < 1) or not re.fullmatch(r"読み込んでいます… \d{1,2}%", text):
            raise Failed(f"while loading: bar {value}, text {text!r}, shown {display}")
        result["while_loading"] = text
        result["first_paint_cold_ms"] = round(first_paint(driver))
        errors = console_errors(driver, console)
        if errors:
            raise Failed("console errors: " + " | ".join(errors))
        result["passed"] = True
    except Exception as error:  # noqa: BLE001
        result["passed"] = False
        result["error"] = str(error) if isinstance(error, Failed) else traceback.format_exc()
    finally:
        result["console"] = [f"{line['level']}: {line['message']}" for line in console]
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=os.path.join(ROOT, "build-web", "site"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build-web", "test"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"{args.site}: no site here (scripts/web.sh builds it)")
    os.makedirs(args.out, exist_ok=True)

    server = serve.start(args.site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    started = time.monotonic()
    try:
        results = [run_screen(url, args.out, screen, measure=(i == 0)) for i, screen in enumerate(SCREENS)]
        results.append(run_slow_network(url, args.out))
    finally:
        server.shutdown()

    with open(os.path.join(args.out, "report.json"), "w", encoding="utf-8") as f:
        json.dump(results, f, ensure_ascii=False, indent=2)
    for r in results:
        line = f"{'ok  ' if r['passed'] else 'FAIL'} {r['screen']}"
        if "first_paint_cold_ms" in r:
            line += f": first paint {r['first_paint_cold_ms']} ms"
        if "first_paint_warm_ms" in r:
            line += f", warm {r['first_paint_warm_ms']} ms, offline {r['first_paint_offline_ms']} ms"
        if "transfer_cold" in r:
            t = r["transfer_cold"]
            line += f"; {t['transferSize'] / 1e6:.2f} MB transferred ({t['decodedBodySize'] / 1e6:.2f} MB unpacked)"
        print(line)
        if not r["passed"]:
            print("     " + r["error"].replace("\n", "\n     "))
    print(f"screenshots and report.json in {args.out} ({time.monotonic() - started:.0f} s)")
    passed = sum(r["passed"] for r in results)
    print(f"{passed} passed, {len(results) - passed} failed")
    return 0 if passed == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
