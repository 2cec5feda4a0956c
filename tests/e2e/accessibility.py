#!/usr/bin/python3
"""What a screen reader finds in the real window, read over AT-SPI.

Run inside a private session bus (dbus-run-session) on a virtual X display,
as accessibility-e2e.sh does:

    accessibility.py PATH_TO_TEMPIREL WEB_SITE_HOST [english]

It walks the window's tree and checks each control's role, name and
description; types a time code digit by digit into each field, reading the
field's text back after each digit; calculates with Ctrl+Enter and reads the
frame counts and the result; and checks that the result's text-changed event
arrives. With "english" (and an English locale) it checks only that the
program started in English: a few controls' names. Waits are for
conditions, each bounded in time.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP, HOST = sys.argv[1], sys.argv[2]
ENGLISH = sys.argv[3:] == ["english"]
LANTORRA = "Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas"
OPS = "Escolha uma das operações"

# role, name, description: every control a user meets.
EXPECTED = [
    ("frame", "Tempirel 2.0", ""),
    ("text", "Primeiro tempo", ""),
    ("text", "Segundo tempo", ""),
    ("text", "Frames/s:", "Número de frames por segundo (FPS)"),
    ("panel", "Operação", OPS),
    ("radio button", "Somar", OPS),
    ("radio button", "Subtrair", OPS),
    ("radio button", "Multiplicar", OPS),
    ("radio button", "Dividir", OPS),
    ("push button", "Calcular", "Calcular o resultado (Ctrl+ENTER)"),
    ("text", "Resultado", "Você pode copiar e colar o resultado da operação diretamente no Lantorra"),
    ("push button", "Sobre o Tempirel", ""),
    ("link", HOST, "Feita pela Selvaro Informática (by Juvi)"),
    ("image", "Banner do Lantorra; clique para visitar o site", LANTORRA),
    ("image", "Logotipo da Selvaro; clique para visitar o site", "Feita pela Selvaro (by Juvi)"),
    ("status bar", "Barra de status", LANTORRA),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, what, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise SystemExit(f"accessibility: timed out waiting for {what}")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "tempirel" and app.childCount > 0:
            return app
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


events = []
pyatspi.Registry.registerEventListener(lambda e: events.append(e), "object:text-changed",
                                       "object:text-caret-moved")

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
app_process = subprocess.Popen([APP], env=env)
try:
    app = wait_for(find_app, "the program on the accessibility bus")
    frame = wait_for(lambda: next((n for n in walk(app) if n.getRoleName() == "frame"), None), "the frame")
    nodes = list(walk(frame))
    found = {(n.getRoleName(), n.name, n.description) for n in nodes}
    if ENGLISH:
        for row in [("text", "First time code", ""), ("push button", "Calculate", "Calculate the result (Ctrl+ENTER)"),
                    ("radio button", "Divide", "Choose one of the operations")]:
            check(row in found, f"control in English {row}")
        raise SystemExit(1 if failures else 0)
    for row in EXPECTED:
        check(row in found, f"control {row}")
    by_name = {n.name: n for n in nodes}

    # The counts are labelled by their operand and by the column's heading.
    counts = [n for n in nodes if n.getRoleName() == "label" and n.name == "0" and n.description == "Total de frames"]
    check(len(counts) == 3, f"three frame counts, found {len(counts)}")
    for count in counts:
        relation_targets = []
        for relation in count.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                relation_targets += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        check("Frames" in relation_targets and len(relation_targets) == 2,
              f"count labelled by its operand and Frames: {relation_targets}")

    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tempirel 2\\.0$"],
                               check=True, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", window_id)

    # Digit by digit into each field; the text is read back after each.
    for name, digits, key_before in (("Primeiro tempo", "00010000", None), ("Segundo tempo", "00003000", "Tab")):
        field = by_name[name]
        if key_before:
            xdotool("key", "--window", window_id, key_before)
            xdotool("key", "--window", window_id, key_before)
        wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), f"{name} focused")
        events.clear()
        shown = list("__:__'__\"__")
        positions = [0, 1, 3, 4, 6, 7, 9, 10]
        for i, digit in enumerate(digits):
            xdotool("type", "--window", window_id, digit)
            if i == 0:
                shown = list("__:__'__\"__")  # typing over the whole selection empties it first
            shown[positions[i]] = digit
            expected = "".join(shown)
            wait_for(lambda: text_of(field) == expected, f"{name} reading {expected}, has {text_of(field)}")
        for kind in ("object:text-changed:insert", "object:text-changed:delete", "object:text-caret-moved"):
            wait_for(lambda: any(e.source == field and e.type == kind for e in events), f"{kind} from {name}")

    # Escape gives a changed field its text back, and says so.
    field = by_name["Segundo tempo"]
    xdotool("key", "--window", window_id, "BackSpace")
    wait_for(lambda: text_of(field) == "00:00'30\"0_", "the second field with its last digit deleted")
    events.clear()
    xdotool("key", "--window", window_id, "Escape")
    wait_for(lambda: text_of(field) == "00:00'00\"00", "the second field restored by Escape")
    wait_for(lambda: any(e.source == field and e.type.startswith("object:text-changed") for e in events),
             "a text-changed event from Escape")
    for digit in "00003000":
        xdotool("type", "--window", window_id, digit)
    wait_for(lambda: text_of(field) == "00:00'30\"00", "the second field typed again")

    result = by_name["Resultado"]
    events.clear()
    xdotool("key", "--window", window_id, "ctrl+Return")
    wait_for(lambda: text_of(result) == "00:01'30\"00", "the result")
    names = sorted(c.name for c in counts)
    check(names == ["1800", "2700", "900"], f"frame counts {names}")
    wait_for(lambda: any(e.source == result for e in events), "a text-changed event from the result")
finally:
    app_process.terminate()
    app_process.wait(timeout=10)

if failures:
    print(f"accessibility: {len(failures)} checks failed", flush=True)
    sys.exit(1)
print("accessibility: every control named, both fields and the result read back", flush=True)
