#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the browser site on 127.0.0.1, as a school's web server should: a file's .br or .gz
beside it is handed out as it is when the browser accepts that encoding.

    web/serve.py SITE [--port N] [--for SECONDS]

Port 0 (the default 8000 is taken otherwise) picks a free one. Prints the address, then serves
until Ctrl+C, or for the seconds given."""

import argparse
import functools
import http.server
import os
import sys
import threading

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".ttf": "font/ttf",
        ".svg": "image/svg+xml",
        ".txt": "text/plain; charset=utf-8",
    }

    def accepted(self):
        header = self.headers.get("Accept-Encoding", "")
        return {part.split(";")[0].strip() for part in header.split(",")}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()
        if os.path.isfile(path):
            accepted = self.accepted()
            for encoding, suffix in ENCODINGS:
                if encoding in accepted and os.path.isfile(path + suffix):
                    return self.send_file(path + suffix, self.guess_type(path), encoding)
        return super().send_head()

    def send_file(self, path, content_type, encoding):
        f = open(path, "rb")
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def end_headers(self):
        # Always ask again (the service worker keeps the site for use without the network).
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that stops reading (a reload halfway) is no fault of the site.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def start(site, port=0):
    """Starts serving in a thread of its own; returns the server (shutdown() stops it)."""
    handler = functools.partial(SiteHandler, directory=site)
    server = SiteServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description="Serves the browser site on 127.0.0.1.")
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--for", dest="seconds", type=float, default=None)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"{args.site}: no site here (scripts/web.sh builds it)")
    try:
        server = start(args.site, args.port)
    except OSError:
        server = start(args.site, 0)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    stop = threading.Event()
    try:
        stop.wait(args.seconds)
    except KeyboardInterrupt:
        pass
    server.shutdown()


if __name__ == "__main__":
    main()
