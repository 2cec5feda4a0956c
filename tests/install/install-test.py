#!/usr/bin/env python3
"""What `cmake --install` puts under a DESTDIR: the listing against
expected-files.txt, the desktop entry and the AppStream metainfo validated
with no error or warning, icons of the size their folder names, the English and Portuguese man
pages rendering without a warning where man finds them for each language,
and the installed program answering --version.

    install-test.py BUILD_DIR APP_ID VERSION
"""
import os
import re
import stat
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

build_dir, app_id, version = sys.argv[1:4]
here = Path(__file__).resolve().parent
failures = []


def fail(message):
    failures.append(message)
    print("FAIL", message)


def run(*command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


with tempfile.TemporaryDirectory() as dest:
    root = Path(dest)
    installed = run("cmake", "--install", build_dir, "--prefix", "/usr", env={**os.environ, "DESTDIR": dest})
    if installed.returncode != 0:
        print(installed.stdout, installed.stderr)
        sys.exit("cmake --install failed")

    # The listing, with modes.
    expected = sorted(
        line.replace("{id}", app_id)
        for line in (here / "expected-files.txt").read_text().splitlines()
        if line and not line.startswith("#"))
    listing = sorted(
        f"{stat.S_IMODE(path.stat().st_mode):o} {path.relative_to(root)}"
        for path in root.rglob("*") if path.is_file() or path.is_symlink())
    for line in sorted(set(expected) - set(listing)):
        fail(f"missing: {line}")
    for line in sorted(set(listing) - set(expected)):
        fail(f"not expected: {line}")

    share = root / "usr/share"
    desktop = share / f"applications/{app_id}.desktop"
    metainfo = share / f"metainfo/{app_id}.metainfo.xml"

    # desktop-file-validate prints nothing when the entry is clean, hints
    # included.
    checked = run("desktop-file-validate", str(desktop))
    if checked.returncode != 0 or checked.stdout.strip() or checked.stderr.strip():
        fail(f"desktop-file-validate: {checked.stdout}{checked.stderr}")

    # appstreamcli: errors and warnings fail; infos do not (the only one is
    # that "example" is not a known top-level domain).
    checked = run("appstreamcli", "validate", "--no-net", "--no-color", str(metainfo))
    problems = [line for line in checked.stdout.splitlines() if re.match(r"^[EW]: ", line)]
    if checked.returncode != 0 or problems:
        fail(f"appstreamcli validate: {checked.stdout}{checked.stderr}")

    # The ids that point at each other.
    entry = desktop.read_text()
    for needed in (f"Icon={app_id}\n", "StartupWMClass=tempirel\n", "Exec=tempirel\n", "Keywords=",
                   "Keywords[pt_BR]=", "Categories=Utility;Calculator;\n"):
        if needed not in entry:
            fail(f"desktop entry lacks {needed!r}")
    info = metainfo.read_text()
    for needed in (f"<id>{app_id}</id>", f'<launchable type="desktop-id">{app_id}.desktop</launchable>',
                   f'<release version="{version}"', "<project_license>MIT</project_license>"):
        if needed not in info:
            fail(f"metainfo lacks {needed!r}")

    # Each PNG icon is square at the size of its folder.
    for png in sorted(share.glob("icons/hicolor/*x*/apps/*.png")):
        size = int(png.parent.parent.name.split("x")[0])
        header = png.read_bytes()[:24]
        width, height = struct.unpack(">II", header[16:24])
        if header[:8] != b"\x89PNG\r\n\x1a\n" or (width, height) != (size, size):
            fail(f"{png.relative_to(root)} is {width}x{height}, not {size}x{size}")
    svg = (share / f"icons/hicolor/scalable/apps/{app_id}.svg").read_text()
    if not svg.startswith("<svg") or 'viewBox="0 0 32 32"' not in svg:
        fail("the scalable icon is no square SVG")

    # The man pages, English and Portuguese, render with no warning from
    # groff, and lexgrog reads their names.
    for page, name in (("man/man1/tempirel.1.gz", "calculator for video and audio time codes"),
                       ("man/pt_BR/man1/tempirel.1.gz", "calculadora de timecodes para vídeo e áudio")):
        manned = run("man", "--warnings", "-l", str(share / page),
                     env={**os.environ, "MANWIDTH": "80", "MAN_KEEP_STDERR": "1"})
        if manned.returncode != 0 or manned.stderr.strip() or "tempirel --calc" not in manned.stdout:
            fail(f"man page {page}: {manned.stderr}")
        grogged = run("lexgrog", str(share / page))
        if grogged.returncode != 0 or f'"tempirel - {name}"' not in grogged.stdout:
            fail(f"lexgrog {page}: {grogged.stdout}{grogged.stderr}")

    # man finds the page of the user's language: the Portuguese one for
    # pt_BR (a locale made here, as the machine may have none), the English
    # one otherwise.
    with tempfile.TemporaryDirectory() as locales:
        made = run("localedef", "-i", "pt_BR", "-f", "UTF-8", f"{locales}/pt_BR.UTF-8")
        if made.returncode != 0:
            fail(f"localedef pt_BR.UTF-8: {made.stderr}")
        for lang, page in (("pt_BR.UTF-8", "pt_BR/man1"), ("C.UTF-8", "man1"), ("en_US.UTF-8", "man1")):
            found = run("man", "-w", "tempirel", env={**os.environ, "MANPATH": str(share / "man"), "LANG": lang,
                                                    "LOCPATH": locales, "LANGUAGE": "", "LC_ALL": ""})
            if found.stdout.strip() != str(share / "man" / page / "tempirel.1.gz"):
                fail(f"man -w tempirel with LANG={lang}: {found.stdout}{found.stderr}")

    # The installed program runs from where it was put, with no display.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    ran = run(str(root / "usr/bin/tempirel"), "--version", env=env)
    if ran.returncode != 0 or ran.stdout != f"Tempirel {version}\n":
        fail(f"installed tempirel --version: {ran.returncode} {ran.stdout!r} {ran.stderr!r}")

print(f"install: {len(failures)} failures")
sys.exit(1 if failures else 0)
