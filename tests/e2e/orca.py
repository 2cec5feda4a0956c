#!/usr/bin/python3
"""What Orca says of the real window, from Orca's own speech.

Run inside a private session bus (dbus-run-session) on a virtual X display,
as orca-e2e.sh does:

    orca.py PATH_TO_TEMPIREL SCRATCH_FOLDER [english]

Orca runs with speech-dispatcher's dummy output module (a private
speechd.conf under a private XDG_CONFIG_HOME) and writes its debug log to a
pseudo-terminal (script), which passes each line on at once; a plain file
is buffered and lags. The SPEECH OUTPUT lines of that log are what a user
would hear. The program is driven by keyboard alone with xdotool; each step
waits, bounded in time, for what it should hear.
"""

import os
import pathlib
import re
import signal
import subprocess
import sys
import threading
import time

import xsession

APP, WORK = sys.argv[1], pathlib.Path(sys.argv[2])
ENGLISH = sys.argv[3:] == ["english"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


class Orca:
    """Orca on a pseudo-terminal, its speech collected as it comes."""

    # The text, then perhaps the voice's settings (in a list for flat review).
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\[?\{[^{}]*\}\]?)?\s*$")
    SPEECH_START = re.compile(r"SPEECH OUTPUT: '(.*)$")

    def __init__(self, attempt=0):
        config = WORK / "config"
        (config / "speech-dispatcher").mkdir(parents=True, exist_ok=True)
        (config / "speech-dispatcher" / "speechd.conf").write_text(
            'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        env = dict(os.environ, XDG_CONFIG_HOME=str(config), XDG_DATA_HOME=str(WORK / "data"),
                   GSETTINGS_BACKEND="memory", LANG="C.UTF-8")
        self.log = open(WORK / ("orca.log" if attempt == 0 else f"orca-{attempt}.log"), "w")
        self.lines = []
        self.said = []
        self.pid = None
        self.ready = threading.Event()
        # The shell execs Orca, so the process id it prints is Orca's.
        self.script = subprocess.Popen(
            ["script", "-qfc", "echo ORCA-PID $$; exec orca --debug-file=/dev/stdout", "/dev/null"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.script.stdout:
            self.log.write(line)
            if line.startswith("ORCA-PID "):
                self.pid = int(line.split()[1])
            # A text of several lines is known by its first.
            match = self.SPEECH.search(line) or self.SPEECH_START.search(line)
            if match:
                self.said.append(match.group(1).strip())
        self.log.flush()

    def heard(self, pattern, since, what, seconds=20.0):
        """Waits for a speech line from index `since` on that matches; gives
        its index."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for i in range(since, len(self.said)):
                if re.search(pattern, self.said[i]):
                    return i
            time.sleep(0.05)
        raise SystemExit(f"orca: timed out waiting to hear {what}; heard {self.said[since:]}")

    def settle(self, quiet=1.0, seconds=10.0):
        """Waits until Orca has said nothing new for `quiet` seconds: a key
        that arrives while it is still busy with the last command can go
        unannounced."""
        deadline = time.monotonic() + seconds
        count, since = len(self.said), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            if len(self.said) != count:
                count, since = len(self.said), time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def end(self):
        # Orca leaves on SIGTERM only once an accessibility event arrives:
        # killed if it has not left after a while.
        if self.pid:
            try:
                os.kill(self.pid, signal.SIGTERM)
                deadline = time.monotonic() + 5
                while time.monotonic() < deadline and os.path.exists(f"/proc/{self.pid}"):
                    time.sleep(0.1)
                if os.path.exists(f"/proc/{self.pid}"):
                    os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            self.script.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.script.kill()
            self.script.wait()
        self.log.flush()


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def review_until(orca, key_name, pattern, what, presses=8):
    """Moves Orca's flat review a line at a time with a keypad key until a
    line that matches is read; gives the line."""
    for _ in range(presses):
        since = len(orca.said)
        key(key_name)
        # Each press is echoed (the key, and the state of Num Lock) before the line.
        line = orca.said[orca.heard(r"^(?!num lock|\d$).", since, f"a line of flat review ({what})")]
        if re.search(pattern, line):
            return line
    raise SystemExit(f"orca: flat review never reached {what}; heard {orca.said[-3 * presses:]}")


def press(orca, pattern, what, *names):
    """Once Orca is quiet, presses the keys and waits to hear `pattern`;
    gives where the keys' speech starts and the index of the line heard."""
    orca.settle()
    since = len(orca.said)
    key(*names)
    return since, orca.heard(pattern, since, what)


def arrival(orca, since, name, text, what):
    """The focus arriving at a text: its name and role, then its text, and
    the text not heard before the name."""
    named = orca.heard(f"^{re.escape(name)} (read only )?text\\.$", since, f"{what} named")
    orca.heard(f"^{re.escape(text)}( selected)?\\.$", named, f"{what}'s text")
    early = [line for line in orca.said[since:named] if text in line]
    check(not early, f"{what}: its name before its text, heard {orca.said[since:named + 2]}")


def type_digits(orca, digits):
    """Types digit by digit, each heard as itself; gives where its speech
    starts, for typed_alone."""
    start = len(orca.said)
    for digit in digits:
        since = len(orca.said)
        key(digit)
        orca.heard(f"^{digit}$", since, f"the digit {digit}")
    return start


def typed_alone(orca, start, until, digits):
    """Each digit heard once and nothing else, up to the speech of the next
    key (at `until`): what a digit brings may come after the next digit."""
    typed = orca.said[start:until]
    check(typed == list(digits), f"each digit heard once, and nothing else: {typed}")


TEXTS = {
    False: {"add": "Somar", "first": "Primeiro tempo", "second": "Segundo tempo", "result": "Resultado", "fps": "Frames/s:",
            "announced": "Resultado: 1 minuto e 30 segundos, 2700 frames", "about": "O Tempirel é uma calculadora de tempo"},
    True: {"add": "Add", "first": "First time code", "second": "Second time code", "result": "Result", "fps": "Frames/s:",
           "announced": "Result: 1 minute and 30 seconds, 2700 frames", "about": "Tempirel is a time calculator"},
}[ENGLISH]

# The tape of calculations: its one row (the division by zero added none), in
# words; started again, a calculation made beside the open tape adds 30
# seconds to its total.
TAPE = {
    False: {"title": "Fita", "row": "1 minuto mais 30 segundos; Resultado: 1 minuto e 30 segundos, 2700 frames; "
                                    "30 frames por segundo",
            "total": "Total: 1 minuto e 30 segundos, 2700 frames; 30 frames por segundo",
            "added": "Resultado: 30 segundos, 900 frames",
            "new total": "Total: 2 minutos, 3600 frames; 30 frames por segundo",
            "new row": "30 segundos mais zero; Resultado: 30 segundos, 900 frames; 30 frames por segundo",
            "copied": "Copiado: 1 linha", "question": "Limpar a fita? 2 linhas",
            "cleared": "Fita limpa: 2 linhas apagadas", "result copied": "Copiado: 00:00:30:00"},
    True: {"title": "Tape", "row": "1 minute plus 30 seconds; Result: 1 minute and 30 seconds, 2700 frames; "
                                   "30 frames per second",
           "total": "Total: 1 minute and 30 seconds, 2700 frames; 30 frames per second",
           "added": "Result: 30 seconds, 900 frames",
           "new total": "Total: 2 minutes, 3600 frames; 30 frames per second",
           "new row": "30 seconds plus zero; Result: 30 seconds, 900 frames; 30 frames per second",
           "copied": "Copied: 1 row", "question": "Clear the tape? 2 rows",
           "cleared": "Tape cleared: 2 rows deleted", "result copied": "Copied: 00:00:30:00"},
}[ENGLISH]

def started_orca():
    """Orca, once it has said it is on. On a loaded machine Orca sometimes
    never gets that far (nothing of ours has started yet): it is ended and
    started once more before the test gives up."""
    for attempt in range(2):
        orca = Orca(attempt)
        try:
            orca.heard(r"^Screen reader on\.$", 0, "Orca starting", seconds=45)
            return orca
        except SystemExit:
            orca.end()
            if attempt == 1:
                raise


orca = started_orca()
app = None
try:
    app = subprocess.Popen([APP], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                           stderr=open(WORK / "app.log", "w"))

    # Arrival in the first field: its name and role, then its text.
    name = orca.heard(f"^{re.escape(TEXTS['first'])} text\\.$", 0, "the first field named")
    orca.heard(r"^00:00'00\"00\.?$", name, "the first field's text")

    start = type_digits(orca, "00010000")
    # Arrival in the second field after the operation group.
    key("Tab")
    typed_alone(orca, start, orca.heard("^tab$", start, "Tab"), "00010000")
    orca.heard(f"^{TEXTS['add']}\\.$", start, "the operation")
    since = len(orca.said)
    key("Tab")
    name = orca.heard(f"^{re.escape(TEXTS['second'])} text\\.$", since, "the second field named")
    orca.heard(r"^00:00'00\"00\.?$", name, "the second field's text")
    start = type_digits(orca, "00003000")

    # Ctrl+Enter: the result in words and its count, once, without leaving
    # the field; its time code is not read out as symbols.
    since = len(orca.said)
    key("ctrl+Return")
    typed_alone(orca, start, orca.heard("^left control$", start, "Ctrl"), "00003000")
    line = orca.said[orca.heard(re.escape(TEXTS["announced"]), since, "the result announced")]
    check(re.fullmatch(f"(notification )?{re.escape(TEXTS['announced'])}\\.?", line),
          f"the result announced in words alone: {line}")

    if not ENGLISH:
        # Flat review (the keypad of Orca's desktop layout) starts on the
        # focus's line and reaches each frame count by its name, then its number.
        review_until(orca, "KP_8", r"Frames do segundo tempo: 900\b", "the second count", presses=1)
        review_until(orca, "KP_7", r"Frames do primeiro tempo: 1800\b", "the first count")
        review_until(orca, "KP_9", r"Frames do resultado: 2700\b", "the result's count")
        # Orca's status bar command (the Orca key and KP_Enter, twice): what
        # the bar shows, and its role once.
        since = len(orca.said)
        key("Insert+KP_Enter", "Insert+KP_Enter")
        bar = orca.said[orca.heard(r"statusbar\.$", since, "the status bar")]
        check(re.fullmatch(r"Conheça o Lantorra[^.]* statusbar\.", bar) and bar.lower().count("status") == 1,
              f"the status bar by its text, then its role once: {bar}")

        # The result: named, then read whole, without the entry's selection;
        # where-am-I reads the result's own text. One Tab at a time: right
        # after flat review, two sent at once ended on Calcular in about one
        # run in six, the second never followed by an arrival; and once a Tab
        # sent at once after the status bar command went unannounced, so
        # Orca is let finish speaking first.
        orca.settle()
        since = len(orca.said)
        key("Tab")
        orca.heard(r"^Calcular push button\.$", since, "Calcular after flat review")
        since = len(orca.said)
        key("Tab")
        arrival(orca, since, "Resultado", "00:01'30\"00", "the result")
        since = len(orca.said)
        key("KP_Enter")
        arrival(orca, since, "Resultado", "00:01'30\"00", "where-am-I on the result")
        check(not any("00:01'00" in line for line in orca.said[since:]), "where-am-I reads no other field")
        announced = [line for line in orca.said if TEXTS["announced"] in line]
        check(len(announced) == 1, f"the result announced once: {announced}")

        # Alt+F: the frame rate, named, then its text.
        since = len(orca.said)
        key("alt+f")
        arrival(orca, since, "Frames/s:", "30", "the frame rate")
        orca.heard(r"Alt\+F", since, "the frame rate's key in its description")

        # F1: the about text; Enter closes it.
        since = len(orca.said)
        key("F1")
        orca.heard(re.escape(TEXTS["about"]), since, "the about text")
        since = len(orca.said)
        key("Return")
        orca.heard(r"^Frames/s: text\.$", since, "the frame rate again")

        # A division by zero is spoken through the error box.
        key("Tab", "Tab", "Up", "Tab")
        since = orca.heard(r"^Segundo tempo text\.$", since, "the second field again")
        start = type_digits(orca, "00000000")
        since = len(orca.said)
        key("ctrl+Return")
        typed_alone(orca, start, orca.heard("^left control$", start, "Ctrl"), "00000000")
        orca.heard(r"Division by zero", since, "the error box")
        key("Return")
        # The result's description (its hint) was heard on the first visit;
        # on the next one, the result is named and read, and Tab goes on.
        since = orca.heard(r"^Segundo tempo text\.$", since, "the second field after the error box")
        key("Tab", "Tab")
        arrival(orca, since, "Resultado", "00:01'30\"00", "the result again")
        since = len(orca.said)
        key("Tab")
        orca.heard(r"^Primeiro tempo text\.$", since, "the first field after the result")
        hints = [line for line in orca.said if "Você pode copiar e colar o resultado" in line]
        check(len(hints) == 2, f"the result's hint on the first visit and its where-am-I only: {hints}")
        # No selection was made: nothing was heard of one, arriving or leaving.
        chatter = [line for line in orca.said if re.search(r"selected\.?$", line)]
        check(not chatter, f"no selection heard: {chatter}")

    # Alt+D: the Drop-frame box takes the focus, heard by its name and new
    # state; pressed again, the state heard unchecked.
    orca.settle()
    since = len(orca.said)
    key("alt+d")
    line = orca.said[orca.heard(r"^Drop-frame check box", since, "the Drop-frame box named")]
    check(re.match(r"^Drop-frame check box checked\b", line), f"the Drop-frame box heard checked: {line}")
    orca.settle()
    since = len(orca.said)
    key("alt+d")
    orca.heard(r"^not checked\b", since, "the Drop-frame box unchecked")

    # Ctrl+H: the tape, its row read as words rather than as the time codes'
    # symbols; Escape closes it and the calculator's control with the focus
    # (the Drop-frame box, after Alt+D) is heard again.
    orca.settle()
    since = len(orca.said)
    key("ctrl+h")
    row = orca.said[orca.heard(re.escape(TAPE["row"]), since, "the tape's row")]
    check("'" not in row and '"' not in row, f"the tape's row without symbols: {row}")
    check(any(TAPE["title"] in line for line in orca.said[since:]), f"the tape's title: {orca.said[since:]}")
    orca.settle()
    since = len(orca.said)
    key("Escape")
    orca.heard(r"^Drop-frame check box", since, "the calculator's Drop-frame box after the tape closed")

    # Started again: the tape's kept row heard as the new one was, then the
    # total, on opening and from its Tab stop.
    xsession.end_process(app)
    app = subprocess.Popen([APP], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                           stderr=open(WORK / "app-again.log", "w"))
    since = len(orca.said)
    orca.heard(f"^{re.escape(TEXTS['first'])} text\\.$", since, "the first field named, started again")
    since, kept = press(orca, re.escape(TAPE["row"]), "the kept row", "ctrl+h")
    check(orca.said[kept] == row, f"the kept row heard as the new one was: {orca.said[kept]!r}, then {row!r}")
    orca.heard(re.escape(TAPE["total"]), since, "the total on opening")
    press(orca, re.escape(TAPE["total"]), "the total at its Tab stop", "Tab")

    # "=" in the calculator with the tape open beside it: the result, then
    # the tape's new total, and nothing of the old total in between.
    press(orca, f"^{re.escape(TEXTS['first'])} text\\.$", "the calculator's first field beside the tape", "alt+Tab")
    orca.settle()
    start = type_digits(orca, "00003000")
    since = len(orca.said)
    key("ctrl+Return")
    typed_alone(orca, start, orca.heard("^left control$", start, "Ctrl"), "00003000")
    result = orca.heard(re.escape(TAPE["added"]), since, "the result beside the tape")
    total = orca.heard(re.escape(TAPE["new total"]), since, "the tape's new total")
    check(result < total, f"the result before the tape's new total: {orca.said[since:total + 1]}")
    check(not any(TAPE["total"] in line for line in orca.said[since:total]),
          f"the old total not heard again: {orca.said[since:total + 1]}")

    # Back in the tape, the new row read as the kept one; Copiar, Limpar
    # (after its question) and Ctrl+Shift+C say what they did.
    press(orca, re.escape(TAPE["new total"]), "the tape's total, back in the tape", "alt+Tab")
    added = orca.said[press(orca, re.escape(TAPE["new row"]), "the new row", "shift+Tab")[1]]
    check(added.replace(TAPE["new row"], TAPE["row"]) == row, f"the new row heard as the kept one: {added!r}")
    press(orca, re.escape(TAPE["copied"]), "what Copiar copied", "alt+c")
    press(orca, re.escape(TAPE["question"]), "Limpar's question", "alt+l")
    press(orca, re.escape(TAPE["cleared"]), "what Limpar did", "Return")
    orca.settle()
    key("Escape")
    press(orca, re.escape(TAPE["result copied"]), "what Ctrl+Shift+C copied", "ctrl+shift+c")
finally:
    if app:
        xsession.end_process(app)
    orca.end()

if failures:
    print(f"orca: {len(failures)} checks failed; heard:", *orca.said, sep="\n  ", flush=True)
    sys.exit(1)
print(f"orca{' (English)' if ENGLISH else ''}: every step heard", flush=True)
