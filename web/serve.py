#!/usr/bin/env python3
"""Serves the built page on 127.0.0.1: serve.py FOLDER PORT.

Only regular files inside FOLDER are served, never a listing, and never a
file that a link leads to outside it. A file's precompressed copy beside it
(.br, .gz) goes out when the browser takes that encoding. The files of a
build's version folder (named by their hash) may be cached for good; the
rest (the page, its worker, manifest and icons) are revalidated on every
load."""
import email.utils
import functools
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".ico": "image/x-icon", ".ogg": "audio/ogg", ".txt": "text/plain; charset=utf-8"}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
VERSIONED = re.compile(r"^/[0-9a-f]{16}/")
FOREVER = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The encodings the request takes (a q of 0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        try:
            if q.startswith("q=") and float(q[2:]) == 0:
                continue
        except ValueError:
            continue
        taken.add(name.strip().lower())
    return taken


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, root, **kwargs):
        self.root = root
        super().__init__(*args, **kwargs)

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def resolve(self, path):
        """The real file a path names inside the folder, or None."""
        if path.endswith("/"):
            path += "index.html"
        relative = path.lstrip("/")
        if "\0" in relative or any(part in ("", ".", "..") for part in relative.split("/")):
            return None
        real = os.path.join(self.root, relative)
        return real if self.inside(real) else None

    def inside(self, path):
        """Whether a path is a regular file in the folder, links followed."""
        real = os.path.realpath(path)
        return os.path.commonpath([real, self.root]) == self.root and os.path.isfile(real)

    def answer(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        real = self.resolve(path)
        if real is None or real.endswith((".br", ".gz")):
            return self.refuse(404, "Not Found")
        encoding = None
        sent = real
        taken = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in taken and self.inside(real + suffix):
                encoding, sent = name, real + suffix
                break
        stat = os.stat(sent)
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(real)[1], "application/octet-stream"),
            "Cache-Control": FOREVER if VERSIONED.match(path) else REVALIDATE,
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
            "Vary": "Accept-Encoding",
            "X-Content-Type-Options": "nosniff",
            "Referrer-Policy": "no-referrer",
            "Cross-Origin-Opener-Policy": "same-origin",
        }
        if encoding:
            headers["Content-Encoding"] = encoding
        if self.headers.get("If-None-Match") == tag:
            return self.reply(304, headers, None, body)
        with open(sent, "rb") as file:
            self.reply(200, headers, file.read(), body)

    def refuse(self, status, reason):
        text = f"{status} {reason}\n".encode()
        self.reply(status, {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": REVALIDATE,
                            "X-Content-Type-Options": "nosniff"}, text, True)

    def reply(self, status, headers, content, body):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        if content is not None:
            self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        if body and content is not None:
            self.wfile.write(content)

    def version_string(self):
        return "lumora-serve"

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that leaves mid-download (a closed tab) is no fault.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    folder, port = os.path.realpath(sys.argv[1]), int(sys.argv[2])
    with Server(("127.0.0.1", port), functools.partial(Handler, root=folder)) as server:
        print(f"web: http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
