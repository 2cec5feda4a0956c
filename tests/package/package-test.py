#!/usr/bin/env python3
"""The Debian package that `cpack -G DEB` makes: its control fields, its
files against the install table, a stripped program, and lintian with no
tag beyond the ones explained below.

    package-test.py BUILD_DIR APP_ID VERSION
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

build_dir, app_id, version = sys.argv[1:4]
here = Path(__file__).resolve().parent
failures = []

# Tags lintian may still give, each with its reason.
EXPLAINED_TAGS = {
    # CPack strips with plain `strip`, which keeps the compiler's version
    # note; dh_strip would remove it. Harmless.
    "binary-has-unneeded-section",
}


def fail(message):
    failures.append(message)
    print("FAIL", message)


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True)
    if check and result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result


with tempfile.TemporaryDirectory() as out:
    run("cpack", "--config", f"{build_dir}/CPackConfig.cmake", "-G", "DEB", "-B", out)
    arch = run("dpkg", "--print-architecture").stdout.strip()
    deb = Path(out) / f"tempirel_{version}_{arch}.deb"
    if not deb.exists():
        sys.exit(f"no {deb.name} in {sorted(p.name for p in Path(out).iterdir())}")

    # Control fields.
    def field(name):
        return run("dpkg-deb", "-f", str(deb), name).stdout.strip()

    for name, want in (("Package", "tempirel"), ("Version", version), ("Architecture", arch),
                       ("Section", "video"), ("Priority", "optional")):
        if field(name) != want:
            fail(f"{name}: {field(name)!r}, expected {want!r}")
    depends = [d.split()[0] for d in field("Depends").split(", ")]
    # Derived from what the program links, plus the platform plugins that Qt
    # loads at run time.
    for needed in ("libc6", "libstdc++6", "libturbojpeg0", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                   "qt6-qpa-plugins"):
        if needed not in depends:
            fail(f"Depends lacks {needed}: {field('Depends')}")
    # Recommended, so that apt brings them: what the window needs to look
    # and read as designed.
    recommends = sorted(r.strip() for r in field("Recommends").split(","))
    wanted = ["fonts-dejavu-extra", "fonts-liberation", "qt6-translations-l10n", "qt6-wayland"]
    if recommends != wanted:
        fail(f"Recommends: {field('Recommends')!r}, expected {', '.join(wanted)}")
    if not field("Description").startswith("calculator for video and audio time codes\n Tempirel adds"):
        fail(f"Description: {field('Description')!r}")

    # Files: the same table as `cmake --install`, with their modes.
    expected = sorted(
        line.replace("{id}", app_id)
        for line in (here.parent / "install/expected-files.txt").read_text().splitlines()
        if line and not line.startswith("#"))
    listing = []
    for line in run("dpkg-deb", "-c", str(deb)).stdout.splitlines():
        mode, _, _, _, _, path = line.split(None, 5)
        if mode.startswith("-"):
            bits = "".join("1" if c != "-" else "0" for c in mode[1:])
            listing.append(f"{int(bits, 2):o} {path.removeprefix('./')}")
        elif mode.startswith("d") and mode != "drwxr-xr-x":
            fail(f"directory {path} has mode {mode}")
    listing.sort()
    for line in sorted(set(expected) - set(listing)):
        fail(f"missing from the package: {line}")
    for line in sorted(set(listing) - set(expected)):
        fail(f"not expected in the package: {line}")

    # The programs are stripped: no symbol table, no debug sections.
    unpacked = Path(out) / "root"
    run("dpkg-deb", "-x", str(deb), str(unpacked))
    program = unpacked / "usr/bin/tempirel"
    for executable in (program, unpacked / "usr/libexec/tempirel/tempirel-window"):
        sections = run("readelf", "-S", "-W", str(executable)).stdout
        kept = sorted(set(re.findall(r"\] (\.symtab|\.debug_\w+)", sections)))
        if kept:
            fail(f"{executable.name} is not stripped: {kept}")

    # The packaged command line works where it lies, with no Qt; with no
    # command it finds the window program beside it (which, with no display
    # here, says so in its one line, in Portuguese as in the C locale).
    needed = run("readelf", "-d", str(program)).stdout
    if "Qt" in needed:
        fail(f"the program links Qt:\n{needed}")
    quiet = {"PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}
    for arguments, stdin, want in (
            (["--calc", "01:00:00;00", "+", "00:00:00;00", "--drop-frame", "--frames"], "",
             "107892\n0\n01:00:00;00\n107892\n"),
            (["--sum", "--drop-frame", "--real-time"], "00:00:10;00\n00:00:20;00\n", "00:00:30;00\n00:00:30.030\n")):
        done = subprocess.run([str(program), *arguments], input=stdin, env=quiet, capture_output=True, text=True)
        if (done.returncode, done.stdout, done.stderr) != (0, want, ""):
            fail(f"packaged tempirel {' '.join(arguments)}: exit {done.returncode}, {done.stdout!r}, {done.stderr!r}")
    window = subprocess.run([str(program)], env=quiet, capture_output=True, text=True)
    if window.returncode != 1 or not window.stderr.startswith("tempirel: não foi possível abrir a janela"):
        fail(f"packaged tempirel with no display: exit {window.returncode}, {window.stderr!r}")

    # lintian: any tag that is not explained above fails.
    checked = run("lintian", "--pedantic", "--display-info", "--display-experimental", str(deb), check=False)
    for line in checked.stdout.splitlines():
        match = re.match(r"^([EWIPX]): tempirel[^:]*: (\S+)", line)
        if match and match.group(2) not in EXPLAINED_TAGS:
            fail(f"lintian: {line}")
        elif match:
            print(f"lintian, explained: {line}")
    if checked.returncode not in (0, 1) or "E:" in checked.stderr:
        fail(f"lintian did not run: {checked.stderr}")

# A package whose library dependencies could not be worked out would install
# and then not start: with a dpkg-shlibdeps that finds nothing first on the
# PATH (as where it is missing), cpack fails, says why, and writes no package.
with tempfile.TemporaryDirectory() as out:
    fake = Path(out) / "bin"
    fake.mkdir()
    (fake / "dpkg-shlibdeps").write_text("#!/bin/sh\necho 'shlibs:Depends='\n")
    (fake / "dpkg-shlibdeps").chmod(0o755)
    packed = Path(out) / "packed"
    refused = subprocess.run(
        ["cpack", "--config", f"{build_dir}/CPackConfig.cmake", "-G", "DEB", "-B", str(packed)],
        env={**os.environ, "PATH": f"{fake}:{os.environ['PATH']}"}, capture_output=True, text=True)
    written = sorted(p.name for p in packed.glob("*.deb")) if packed.exists() else []
    said = refused.stdout + refused.stderr
    if refused.returncode == 0 or written or "library dependencies could not be worked out" not in said \
            or "libturbojpeg0" not in said:
        fail(f"a package without its library dependencies: exit {refused.returncode}, wrote {written}:\n{said}")

print(f"package: {len(failures)} failures")
sys.exit(1 if failures else 0)
