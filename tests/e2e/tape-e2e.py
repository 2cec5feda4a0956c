#!/usr/bin/env python3
"""The tape kept from one start to the next, through the real program under
Xvfb: rows calculated, the program killed with SIGKILL straight after "=",
started again with the rows back; two programs adding rows in turn; a state
folder that cannot be written; a kept file replaced by garbage, left as it
is. Usage: tape-e2e.py TEMPIREL."""
import pathlib
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import xsession  # noqa: E402
from xsession import Failure, Session, calculate  # noqa: E402

HEADER = "tempirel-tape 1\n"


def tape_rows(session):
    """The tape's rows as Copiar copies them: the tape opened, every row
    chosen, copied, the tape closed."""
    session.activate()
    session.keys("Escape", "ctrl+h")
    time.sleep(0.5)
    session.set_clipboard("(nothing)")
    session.keys("ctrl+a", "ctrl+c")
    end = time.monotonic() + 10
    copied = "(nothing)"
    while copied == "(nothing)" and time.monotonic() < end:
        time.sleep(0.1)
        copied = session.clipboard()
    session.keys("Escape")
    return [] if copied == "(nothing)" else copied.splitlines()


def results(rows):
    return [row.split("\t")[3] for row in rows]


def start(app, state):
    return Session(app, env_extra={"XDG_STATE_HOME": str(state)})


def check(condition, message):
    if not condition:
        raise Failure(message)


def killed_and_started_again(app, state):
    session = start(app, state)
    try:
        calculate(session, "00:01:00:00", "00:00:30:00")
        calculate(session, "00:00:01:15", "00:00:00:15")
        # Killed straight after "=": the row was on the disk when it showed.
        session.click_control("EditTempoI")
        session.keys("ctrl+a", *"00000010", "ctrl+Return")
        time.sleep(0.3)
        session.app.send_signal(signal.SIGKILL)
        session.app.wait()
    finally:
        session.close()
    kept = (state / "tempirel" / "tape.txt").read_text(encoding="utf-8")
    check(kept.startswith(HEADER), f"the kept file's first line: {kept[:40]!r}")
    check(len(kept.splitlines()) == 4, f"three rows kept: {kept!r}")
    session = start(app, state)
    try:
        rows = tape_rows(session)
        check(results(rows) == ["00:01'30\"00", "00:00'02\"00", "00:00'00\"25"], f"rows back: {rows}")
    finally:
        session.close()


def two_windows_in_turn(app, state):
    first, second = start(app, state), None
    try:
        second = start(app, state)
        calculate(first, "00:00:00:01", "00:00:00:00")
        calculate(second, "00:00:00:02", "00:00:00:00")
        calculate(first, "00:00:00:03", "00:00:00:00")
        calculate(second, "00:00:00:04", "00:00:00:00")
    finally:
        for session in (first, second):
            if session:
                session.close()
    session = start(app, state)
    try:
        rows = tape_rows(session)
        check(results(rows) == [f"00:00'00\"0{n}" for n in range(1, 5)], f"the rows of both, in order: {rows}")
    finally:
        session.close()


def unwritable_folder(app, state):
    """A state folder that cannot be made (a file stands in its place, which
    even root cannot write a folder into)."""
    (state / "tempirel").write_text("not a folder\n")
    session = start(app, state)
    try:
        calculate(session, "00:00:02:00", "00:00:00:00")
        calculate(session, "00:00:03:00", "00:00:00:00")
        check(session.alive(), "the program ended")
        check(not session.dialogs(), "a dialog opened")
        rows = tape_rows(session)
        check(results(rows) == ["00:00'02\"00", "00:00'03\"00"], f"kept while it runs: {rows}")
    finally:
        session.close()
    check((state / "tempirel").read_text() == "not a folder\n", "the file in the folder's place was written to")


def garbage_left_alone(app, state):
    folder = state / "tempirel"
    folder.mkdir(parents=True)
    garbage = bytes(range(256)) * 4
    (folder / "tape.txt").write_bytes(garbage)
    session = start(app, state)
    try:
        calculate(session, "00:00:05:00", "00:00:00:00")
        check(session.alive() and not session.dialogs(), "the window did not go on")
        rows = tape_rows(session)
        check(results(rows) == ["00:00'05\"00"], f"a tape from nothing: {rows}")
    finally:
        session.close()
    check((folder / "tape.txt").read_bytes() == garbage, "the unreadable file was written to")
    beside = [path for path in folder.glob("tape-new-*.txt")]
    check(len(beside) == 1 and beside[0].read_text().startswith(HEADER), f"the new file beside it: {beside}")


def main():
    app = sys.argv[1]
    cases = [killed_and_started_again, two_windows_in_turn, garbage_left_alone, unwritable_folder]
    failed = 0
    for case in cases:
        state = pathlib.Path(tempfile.mkdtemp(prefix="tempirel-state-"))
        try:
            case(app, state)
            print(f"ok {case.__name__}")
        except Failure as failure:
            failed += 1
            print(f"FAIL {case.__name__}: {failure}", file=sys.stderr)
        finally:
            shutil.rmtree(state, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
