#!/usr/bin/env python3
"""The Windows packages as a user gets them, each in a Wine prefix of its
own, made fresh, with no folder of the build on Wine's PATH, so that a DLL
or plugin the packages lack stops the program: the installer run silently
(/S) in Portuguese and in English, and the portable .zip unpacked. In each,
the files the installer leaves (the Start menu entry, the uninstaller), the
console program's calculation, and the window started from the installed
tempirel.exe (and, from the zip, through tempirel.com, as a console starts
it): a calculation typed from the keyboard (the focus starts in the
first field, its text selected), Ctrl+Enter, the result copied with
Ctrl+Shift+C and read back from the X clipboard, which Wine shares; the
tape's title tells the window's language. Then the uninstaller takes it
all away. Runs on the display xsession.py gives it.

    installed-test.py INSTALLER ZIP LOCALES
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

installer, archive, locales = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
work = Path(os.environ.get("XSESSION_WORK") or tempfile.mkdtemp(prefix="tempirel-windows-"))
failures = 0


def fail(message):
    global failures
    failures += 1
    print(f"FAIL {message}")


def wait_for(seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


def clipboard():
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=5)
    return done.stdout.decode("utf-8", "replace")


def offer(text):
    # xclip stays to serve the text until another program takes the clipboard.
    process = subprocess.Popen(["xclip", "-selection", "clipboard"], stdin=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.communicate(text.encode())
    wait_for(5, lambda: clipboard() == text)


def find_window(name, seconds):
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", name],
                               capture_output=True, text=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        return None
    return found.stdout.split()[0] if found.stdout.split() else None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True, timeout=60)


def check_case(name, language, install, window_program_name):
    prefix = work / name
    env = {k: v for k, v in os.environ.items() if not k.startswith(("WINE", "QT_"))}
    env.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", LANG=language,
               LOCPATH=locales)
    subprocess.run([WINE, "wineboot", "--init"], env=env, capture_output=True, timeout=300)
    folder = install(prefix, env)
    if folder is None:
        return
    for file in ("tempirel.exe", "tempirel.com", "qt.conf", "Qt6Widgets.dll", "plugins/platforms/qwindows.dll",
                 "translations/qtbase_pt_BR.qm"):
        if not (folder / file).is_file():
            fail(f"{name}: {file} is not installed in {folder}")

    windows_folder = "C:\\" + str(folder.relative_to(prefix / "drive_c")).replace("/", "\\")
    console = subprocess.run([WINE, f"{windows_folder}\\tempirel.com", "--calc", "00:01:00:00", "+", "00:00:30:00",
                              "--editing-form"], env=env, capture_output=True, timeout=60)
    if (console.returncode, console.stdout) != (0, b"00:01:30:00\n"):
        fail(f"{name}: tempirel.com --calc gave {console.returncode}, {console.stdout!r}, {console.stderr!r}")

    window_program = subprocess.Popen([WINE, f"{windows_folder}\\{window_program_name}"], env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        window = find_window("^Tempirel 2\\.0$", 90)
        if window is None:
            fail(f"{name}: the window did not show (a DLL or plugin missing?): "
                 f"{window_program.poll()}")
            return
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=20)
        time.sleep(1)
        offer("(nothing copied)")
        # Eight digits replace the first field's selected text; Tab Tab past
        # the operations to the second field.
        keys("0", "0", "0", "1", "0", "0", "0", "0", "Tab", "Tab", "0", "0", "0", "0", "3", "0", "0", "0",
             "ctrl+Return", "ctrl+shift+c")
        if not wait_for(15, lambda: clipboard() == "00:01:30:00"):
            fail(f"{name}: Ctrl+Shift+C copied {clipboard()!r}, expected '00:01:30:00'")
        tape_title = "^Tape$" if language.startswith("en") else "^Fita$"
        keys("ctrl+h")
        if find_window(tape_title, 20) is None:
            fail(f"{name}: Ctrl+H showed no window titled {tape_title} ({language})")
        keys("ctrl+h")
        subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=20)
        keys("ctrl+q")
        try:
            code = window_program.wait(timeout=30)
            if code != 0:
                fail(f"{name}: the window ended with exit code {code}")
        except subprocess.TimeoutExpired:
            fail(f"{name}: Ctrl+Q did not close the window")
    finally:
        if window_program.poll() is None:
            window_program.kill()
            window_program.wait()
        subprocess.run([WINESERVER, "-k"], env=env, capture_output=True, timeout=60)


def from_installer(name):
    def install(prefix, env):
        done = subprocess.run([WINE, str(installer), "/S"], env=env, capture_output=True, timeout=300)
        subprocess.run([WINESERVER, "-w"], env=env, capture_output=True, timeout=300)
        folder = prefix / "drive_c" / "Program Files" / "Tempirel"
        if done.returncode != 0 or not folder.is_dir():
            fail(f"{name}: the installer gave {done.returncode} and left no {folder}")
            return None
        if not (folder / "Uninstall.exe").is_file():
            fail(f"{name}: no uninstaller")
        if not list((prefix / "drive_c").rglob("Tempirel.lnk")):
            fail(f"{name}: no Start menu entry")
        return folder
    return install


def from_zip(prefix, env):
    with zipfile.ZipFile(archive) as opened:
        opened.extractall(prefix / "drive_c")
    return prefix / "drive_c" / archive.stem


# (name, language, install, the program started): the window as the Start
# menu starts it, and as a console starts it, through tempirel.com, which
# waits for it and ends with its exit code.
CASES = [("installer-pt", "pt_BR.UTF-8", from_installer("installer-pt"), "tempirel.exe"),
         ("installer-en", "en_US.UTF-8", from_installer("installer-en"), "tempirel.exe"),
         ("zip-pt", "pt_BR.UTF-8", from_zip, "tempirel.com")]
for case in CASES:
    check_case(*case)

# The uninstaller, run silently, takes the program away.
prefix = work / "installer-en"
env = {k: v for k, v in os.environ.items() if not k.startswith(("WINE", "QT_"))}
env.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
uninstaller = prefix / "drive_c" / "Program Files" / "Tempirel" / "Uninstall.exe"
if uninstaller.is_file():
    subprocess.run([WINE, "C:\\Program Files\\Tempirel\\Uninstall.exe", "/S"], env=env, capture_output=True,
                   timeout=120)
    subprocess.run([WINESERVER, "-w"], env=env, capture_output=True, timeout=120)
    if wait_for(30, lambda: not (prefix / "drive_c" / "Program Files" / "Tempirel" / "tempirel.exe").exists()):
        pass
    else:
        fail("the uninstaller left tempirel.exe")
    subprocess.run([WINESERVER, "-k"], env=env, capture_output=True, timeout=60)

shutil.rmtree(work / "installer-pt", ignore_errors=True)
print(f"installed program: {failures} failures")
sys.exit(1 if failures else 0)
