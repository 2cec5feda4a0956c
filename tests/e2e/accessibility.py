#!/usr/bin/python3
"""What a screen reader finds in the real window, read over AT-SPI.

Run inside a private session bus (dbus-run-session) on a virtual X display,
as accessibility-e2e.sh does:

    accessibility.py PATH_TO_TEMPIREL WEB_SITE_HOST [english]

It walks the window's tree and checks each control's role, name and
description; types a time code digit by digit into each field, reading the
field's text back after each digit; calculates with Ctrl+Enter and reads the
frame counts and the result; checks that the result's text-changed event
arrives; and tabs into the result, which is told focused before its
selection changes and reports no selection of the user's. With "english" (and an English locale) it checks only that the
program started in English: a few controls' names. With "focus-requests"
it asks for the focus as a screen reader does, while a field is incomplete.
Waits are for conditions, each bounded in time.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

APP, HOST = sys.argv[1], sys.argv[2]
MODE = sys.argv[3] if len(sys.argv) > 3 else ""
ENGLISH = MODE == "english"
LANTORRA = "Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas"
OPS = "Escolha uma das operações"

# role, name, description: every control a user meets.
EXPECTED = [
    ("frame", "Tempirel 2.0", ""),
    ("text", "Primeiro tempo", ""),
    ("text", "Segundo tempo", ""),
    ("text", "Frames/s:", "Número de frames por segundo (FPS); tecla Alt+F"),
    ("panel", "Operação", OPS),
    ("radio button", "Somar", ""),
    ("radio button", "Subtrair", ""),
    ("radio button", "Multiplicar", ""),
    ("radio button", "Dividir", ""),
    ("push button", "Calcular", "Calcular o resultado (Ctrl+ENTER)"),
    ("text", "Resultado", "Você pode copiar e colar o resultado da operação diretamente no Lantorra"),
    ("push button", "Sobre o Tempirel", "Tecla F1"),
    ("link", HOST, "Feita pela Selvaro Informática (by Juvi)"),
    ("image", "Banner do Lantorra; clique para visitar o site", LANTORRA),
    ("image", "Logotipo da Selvaro; clique para visitar o site", "Feita pela Selvaro (by Juvi)"),
    ("status bar", LANTORRA, ""),
    ("panel", "Outros", ""),
    ("panel", "Configurações", ""),
    ("panel", "Sobre", ""),
    ("label", "Frames do primeiro tempo: 0", "Total de frames"),
    ("label", "Frames do segundo tempo: 0", "Total de frames"),
    ("label", "Frames do resultado: 0", "Total de frames"),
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


def by_role_and_name(nodes, role, name):
    return next(n for n in nodes if n.getRoleName() == role and n.name == name)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def visible_windows(title):
    """The windows that the window manager holds under a title: Qt keeps
    helper windows of the same name that no one can see."""
    managed = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True).stdout
    managed_ids = {int(word.strip(","), 16) for word in managed.split("#")[-1].split() if word.startswith("0x")}
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True)
    return [window for window in found.stdout.split() if int(window) in managed_ids]


def close_with_return(window):
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "Return"], check=False)


def error_box_closed_with_return(what):
    """Waits for the error box, checks that it is the only one, closes it."""
    box = wait_for(lambda: visible_windows("^Tempirel$"), f"the error box after {what}")
    check(len(box) == 1, f"one error box after {what}, found {len(box)}")
    close_with_return(box[0])
    wait_for(lambda: not visible_windows("^Tempirel$"), f"the error box closed after {what}")


def focus_requests(first, second, process):
    """A screen reader's focus request is refused as Tab is, and never
    crashes the program: two fields once took the focus from each other
    until the stack ran out."""
    window_id = wait_for(lambda: visible_windows("^Tempirel 2\\.0$"), "the window")[0]
    xdotool("windowactivate", "--sync", window_id)
    wait_for(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), "the first field focused")
    xdotool("type", "--window", window_id, "1")
    wait_for(lambda: text_of(first) == "1_:__'__\"__", "the first field changed")

    # A delete in the field the user is not in, that would leave it incomplete.
    second.queryEditableText().deleteText(0, 2)
    pump()
    check(text_of(second) == "00:00'00\"00", f"the second field refuses a delete: {text_of(second)}")
    second.queryComponent().grabFocus()
    error_box_closed_with_return("a focus request")
    check(process.poll() is None, "the program still runs after a focus request")
    wait_for(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), "the first field focused again")

    # A focus request while the error box is up: the field takes the focus
    # back when the box goes, and says why once.
    xdotool("key", "--window", window_id, "Tab")
    box = wait_for(lambda: visible_windows("^Tempirel$"), "the error box after Tab")
    second.queryComponent().grabFocus()
    close_with_return(box[0])
    error_box_closed_with_return("a focus request while the box was up")
    wait_for(lambda: first.getState().contains(pyatspi.STATE_FOCUSED), "the first field focused after the boxes")
    check(not second.getState().contains(pyatspi.STATE_FOCUSED), "the second field not focused")
    xdotool("type", "--window", window_id, "2")
    wait_for(lambda: text_of(first) == "12:__'__\"__", f"typing goes on in the first field: {text_of(first)}")
    first.queryComponent().grabFocus()
    xdotool("key", "--window", window_id, "Escape")
    wait_for(lambda: text_of(first) == "00:00'00\"00", "Escape restores the first field")
    second.queryComponent().grabFocus()
    wait_for(lambda: second.getState().contains(pyatspi.STATE_FOCUSED), "the focus may go once restored")
    time.sleep(0.5)
    pump()
    check(not visible_windows("^Tempirel$"), "no error box once the field is restored")
    check(process.poll() is None, "the program still runs")


events = []
# Qt's bridge passes on only the kinds of events that someone listens for;
# a screen reader listens for value changes too.
pyatspi.Registry.registerEventListener(lambda e: events.append(e), "object:text-changed",
                                       "object:text-caret-moved", "object:state-changed:focused",
                                       "object:value-changed", "object:property-change:accessible-value")

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
app_log = tempfile.TemporaryFile(mode="w+")
app_process = subprocess.Popen([APP], env=env, stderr=app_log)
try:
    app = wait_for(find_app, "the program on the accessibility bus")
    frame = wait_for(lambda: next((n for n in walk(app) if n.getRoleName() == "frame"), None), "the frame")
    nodes = list(walk(frame))
    found = {(n.getRoleName(), n.name, n.description) for n in nodes}
    if ENGLISH:
        for row in [("text", "First time code", ""), ("push button", "Calculate", "Calculate the result (Ctrl+ENTER)"),
                    ("radio button", "Divide", ""), ("label", "Result frames: 0", "Total frames"),
                    ("panel", "Settings", "")]:
            check(row in found, f"control in English {row}")
        raise SystemExit(1 if failures else 0)
    by_name = {n.name: n for n in nodes}
    if MODE == "focus-requests":
        focus_requests(by_name["Primeiro tempo"], by_name["Segundo tempo"], app_process)
        raise SystemExit(1 if failures else 0)
    for row in EXPECTED:
        check(row in found, f"control {row}")
    counts = [by_name[f"Frames do {whose}: 0"] for whose in ("primeiro tempo", "segundo tempo", "resultado")]

    # The "=" signs between the columns are mute.
    signs = [n for n in nodes if n.getRoleName() == "label" and (n.name == "=" or n.description == "Total de frames")
             and not n.name.startswith("Frames do ")]
    check(not signs, f"no '=' sign named or described: {[(n.name, n.description) for n in signs]}")
    # The frame rate and the result read whole: one attribute run over all
    # the text, and the keys of the controls that are no tab stops.
    for name in ("Frames/s:", "Resultado"):
        text = by_role_and_name(nodes, "text", name).queryText()
        _, start, end = text.getAttributeRun(text.characterCount - 1, False)
        check((start, end) == (0, text.characterCount), f"{name} one attribute run, found {start}..{end}")
    keys = by_role_and_name(nodes, "text", "Frames/s:").queryAction()
    check([keys.getKeyBinding(i) for i in range(keys.nActions)] == ["Alt+F"], "Alt+F told for the frame rate")
    keys = by_role_and_name(nodes, "push button", "Sobre o Tempirel").queryAction()
    check("F1" in [keys.getKeyBinding(i) for i in range(keys.nActions)], "F1 told for the about button")

    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tempirel 2\\.0$"],
                               check=True, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowactivate", "--sync", window_id)

    # Digit by digit into each field; the text is read back after each.
    for name, digits, key_before in (("Primeiro tempo", "00010000", None), ("Segundo tempo", "00003000", "Tab")):
        field = by_name[name]
        if key_before:
            events.clear()
            xdotool("key", "--window", window_id, key_before)
            xdotool("key", "--window", window_id, key_before)
            # The focus first: a screen reader names the field only on it.
            wait_for(lambda: any(e.source == field and e.type == "object:text-caret-moved" for e in events),
                     f"the caret of {name} on entry")
            kinds = [e.type for e in events if e.source == field]
            check(kinds[0] == "object:state-changed:focused", f"{name}: focus before caret, got {kinds}")
        wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), f"{name} focused")
        # The field selects its text on entry; the user selected nothing.
        check(field.queryText().getNSelections() == 0, f"{name}: no selection on entry")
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
            # The overwrite caret is a caret, no selection.
            check(field.queryText().getNSelections() == 0, f"{name}: no selection after digit {i}")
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
    names = [c.name for c in counts]
    check(names == ["Frames do primeiro tempo: 1800", "Frames do segundo tempo: 900", "Frames do resultado: 2700"],
          f"frame counts {names}")
    wait_for(lambda: any(e.source == result for e in events), "a text-changed event from the result")
    # A field without the focus has no selection that a where-am-I would read.
    check(by_name["Primeiro tempo"].queryText().getNSelections() == 0, "no selection in the first field")

    # Tab into the result: the focus is told before the selection that
    # arriving makes, and that selection, the edit's own, is not reported.
    events.clear()
    registered = ["object:text-selection-changed"]
    pyatspi.Registry.registerEventListener(lambda e: events.append(e), *registered)
    xdotool("key", "--window", window_id, "Tab", "Tab")
    wait_for(lambda: result.getState().contains(pyatspi.STATE_FOCUSED), "the result focused")
    wait_for(lambda: any(e.source == result and e.type == "object:text-selection-changed" for e in events),
             "the selection that arriving makes")
    kinds = [e.type for e in events if e.source == result]
    check(kinds[0] == "object:state-changed:focused", f"the result: focus before selection, got {kinds}")
    check(result.queryText().getNSelections() == 0, "the result: arriving selects nothing of the user's")

    # Frames/s set as a screen reader's or a test tool's text edit sets it:
    # a text that does not fit is refused whole, with the note, and "="
    # calculates at the rate kept.
    rate = by_role_and_name(nodes, "text", "Frames/s:")
    note = "Para 23,976/29,97/59,94 digite 24/30/60 (non-drop) ou marque Drop-frame"
    rate.queryEditableText().setTextContents("29.97")
    wait_for(lambda: any(n.getRoleName() == "status bar" and n.name == note for n in walk(frame)),
             "the frame rate's note in the status bar")
    check(text_of(rate) == "30", f"the rate refuses 29.97 whole: {text_of(rate)}")
    xdotool("key", "--window", window_id, "ctrl+Return")
    time.sleep(0.5)
    pump()
    check(counts[2].name == "Frames do resultado: 2700", f"calculated at 30: {counts[2].name}")
    rate.queryEditableText().setTextContents("25")
    wait_for(lambda: text_of(rate) == "25", "the rate takes 25")
finally:
    app_process.terminate()
    app_process.wait(timeout=10)
    app_log.seek(0)
    log = app_log.read()
    sys.stderr.write(log)
    # Qt warns of every event that the bridge cannot pass on.
    check("ValueInterface" not in log, "no warnings from the accessibility bridge")

if failures:
    print(f"accessibility: {len(failures)} checks failed", flush=True)
    sys.exit(1)
print("accessibility: every control named, both fields and the result read back", flush=True)
