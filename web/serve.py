#!/usr/bin/env python3
"""Serves web/dist/ over HTTP for ./web/serve.sh.

The installable-app files need what a plain static server may not give: the
manifest's own media type, and a service worker that is never cached, so that
a new build's worker is seen on the next visit.

    python3 web/serve.py DIST HOST PORT
"""
import functools
import http.server
import sys

TYPES = {
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
}
NEVER_CACHED = {"/sw.js"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        if self.path.split("?", 1)[0] in NEVER_CACHED:
            self.send_header("Cache-Control", "no-cache, no-store, must-revalidate")
        super().end_headers()


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: serve.py DIST HOST PORT")
    dist, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = functools.partial(Handler, directory=dist)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
