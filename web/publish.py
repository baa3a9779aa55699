#!/usr/bin/env python3
"""Lays out the page as it is served: publish.py BUILT STAGE ICONS SHELL OUT.

BUILT holds emscripten's index.js and index.wasm, STAGE the staged data
(data/), music (music/) and the sound effects that come later (sounds/), ICONS the icon tool's pictures, SHELL the page's
templates (shell.html, sw.js). OUT is left holding only the page's own
files:

    index.html, sw.js, manifest.webmanifest, robots.txt  revalidated on every load
    favicon.ico, apple-touch-icon.png, icons/*.png       the same
    VERSION/index.js, index.wasm, index.data, music/,    VERSION is their content's hash:
            sounds/                                      cached for good

Every file that compresses is written beside itself as .br (when the brotli
tool is there) and .gz, for the server to send as they are."""
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
from pathlib import Path

# The files of one version, which the page and the worker name.
PROGRAM = ["index.js", "index.wasm", "index.data"]
ICONS = {"icons/icon-192.png": "192.png", "icons/icon-512.png": "512.png",
         "icons/icon-maskable.png": "maskable.png", "apple-touch-icon.png": "apple-touch.png",
         "favicon.ico": "favicon.ico"}
COMPRESSED_SUFFIXES = {".html", ".js", ".wasm", ".data", ".webmanifest", ".ico", ".txt"}
BACKGROUND = "#050509"


def pack_data(folder: Path) -> bytes:
    """The game's data as one download: a little-endian length, a JSON index
    of [path, size] in order, then the files' bytes one after another."""
    files = sorted(p for p in folder.rglob("*") if p.is_file())
    index = [[p.relative_to(folder).as_posix(), p.stat().st_size] for p in files]
    head = json.dumps(index, separators=(",", ":")).encode()
    return struct.pack("<I", len(head)) + head + b"".join(p.read_bytes() for p in files)


def version_of(parts) -> str:
    digest = hashlib.sha256()
    for name, data in parts:
        digest.update(name.encode() + b"\0" + hashlib.sha256(data).digest())
    return digest.hexdigest()[:16]


def manifest() -> str:
    icon = lambda src, size, purpose: {"src": src, "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose}
    return json.dumps({
        "name": "Lumora Quorbit",
        "short_name": "Quorbit",
        "description": "A calm match-3 puzzle game",
        "id": "./",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "orientation": "portrait",
        "background_color": BACKGROUND,
        "theme_color": BACKGROUND,
        "icons": [icon("icons/icon-192.png", 192, "any"), icon("icons/icon-512.png", 512, "any"),
                  icon("icons/icon-maskable.png", 512, "maskable")],
    }, indent=2) + "\n"


def compress(path: Path, brotli: bool) -> None:
    data = path.read_bytes()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) < len(data):
        Path(f"{path}.gz").write_bytes(packed)
    if brotli:
        subprocess.run(["brotli", "-q", "11", "-f", "-o", f"{path}.br", str(path)], check=True)
        if Path(f"{path}.br").stat().st_size >= len(data):
            os.unlink(f"{path}.br")


def wire_size(path: Path) -> int:
    """What the file costs on the wire at best."""
    return min(p.stat().st_size for p in (path, Path(f"{path}.br"), Path(f"{path}.gz")) if p.exists())


def main() -> None:
    built, stage, icons, shell, out = map(Path, sys.argv[1:6])
    program = {name: (built / name).read_bytes() for name in PROGRAM[:2]}
    program["index.data"] = pack_data(stage / "data")
    # Fetched after the game's first frame, by their names in the version's folder.
    later = [*(("music", p) for p in sorted((stage / "music").glob("*.ogg"))),
             *(("sounds", p) for p in sorted((stage / "sounds").glob("*.wav")))]
    version = version_of([*program.items(), *((f"{kind}/{p.name}", p.read_bytes()) for kind, p in later)])

    # The page is laid out beside OUT and then put in its place whole, so
    # nothing of an older build stays behind.
    fresh = out.with_name(out.name + ".new")
    shutil.rmtree(fresh, ignore_errors=True)
    (fresh / version / "music").mkdir(parents=True)
    (fresh / version / "sounds").mkdir()
    (fresh / "icons").mkdir()
    for name, data in program.items():
        (fresh / version / name).write_bytes(data)
    for kind, file in later:
        shutil.copyfile(file, fresh / version / kind / file.name)
    for served, made in ICONS.items():
        shutil.copyfile(icons / made, fresh / served)
    (fresh / "manifest.webmanifest").write_text(manifest())
    (fresh / "robots.txt").write_text("User-agent: *\nAllow: /\n")

    brotli = shutil.which("brotli") is not None
    for name in PROGRAM:
        compress(fresh / version / name, brotli)
    for file in (stage / "sounds").glob("*.wav"):
        compress(fresh / version / "sounds" / file.name, brotli)
    # The loading bar weighs each download by what it costs on the wire and
    # counts its bytes as they are unpacked.
    downloads = {name: {"bytes": len(program[name]), "weight": wire_size(fresh / version / name)} for name in PROGRAM}
    page = (shell / "shell.html").read_text()
    later_sounds = [f"sounds/{p.name}" for kind, p in later if kind == "sounds"]
    page = page.replace("@VERSION@", version).replace("@DOWNLOADS@", json.dumps(downloads, separators=(",", ":")))
    page = page.replace("@LATER@", json.dumps(later_sounds))
    (fresh / "index.html").write_text(page)

    # The worker keeps every file of this version; the page itself as "./".
    kept = ["./", "manifest.webmanifest", *ICONS, *(f"{version}/{n}" for n in PROGRAM),
            *(f"{version}/{kind}/{p.name}" for kind, p in later)]
    worker = (shell / "sw.js").read_text()
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(kept, indent=2))
    (fresh / "sw.js").write_text(worker)

    for path in sorted(fresh.rglob("*")):
        if path.is_file() and path.suffix in COMPRESSED_SUFFIXES and path.parent.name != version:
            compress(path, brotli)

    if out.exists():
        shutil.rmtree(out)
    fresh.rename(out)
    print(f"web: the page is {out}/index.html (version {version}, first download "
          f"{sum(d['weight'] for d in downloads.values()) + wire_size(out / 'index.html')} bytes at best)")


if __name__ == "__main__":
    main()
