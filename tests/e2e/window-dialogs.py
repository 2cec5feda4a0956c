#!/usr/bin/env python3
"""Every kind of dialog of the real window, opened and closed, then the
window closed: the error box (a frame rate that is not a number), the
message about a piece that is not a number, the refusal to leave an
incomplete time code field, and the about box. The program must end with
exit code 0; in the sanitizer build LeakSanitizer runs at that exit and
makes any leak a failure.

    window-dialogs.py PATH_TO_TEMPIREL [LAUNCHER...]

A launcher runs the program under a tool, for instance valgrind:
    window-dialogs.py build/src/program/tempirel valgrind --leak-check=full \
        --errors-for-leak-kinds=definite --error-exitcode=99"""
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from xsession import Failure, Session, run  # noqa: E402


def expect_dialogs(session, what, at_least=1):
    session.wait_dialog(seconds=30)
    closed = session.close_dialogs()
    if closed < at_least:
        raise Failure(f"{what}: {closed} dialogs, expected {at_least} or more")
    print(f"window-dialogs: {what}: {closed} closed", flush=True)


def main():
    app, launcher = sys.argv[1], sys.argv[2:]
    with Session(app, launcher=launcher) as session:
        # The error box: an empty frame rate is not an integer.
        session.click_control("EditFPS")
        session.keys("ctrl+a", "BackSpace", "ctrl+Return")
        expect_dialogs(session, "error box")
        session.click_control("EditFPS")
        session.keys("ctrl+a", "3", "0")

        # Piece messages: a time code field emptied and calculated at once,
        # its pieces read as blanks.
        session.keys("Tab")  # from EditFPS on to the time codes
        session.click_control("EditTempoI")
        session.keys("ctrl+a", "Delete", "ctrl+Return")
        expect_dialogs(session, "piece messages")

        # The field check: the changed, incomplete field refuses to be left.
        session.activate()
        session.keys("Tab")
        expect_dialogs(session, "field check")
        session.keys("Escape")

        # The about box.
        session.click_control("SpeedButton1")
        expect_dialogs(session, "about box")

        time.sleep(0.2)
        code = session.close_window()
        log = session.app_log.read_text(errors="replace")
        # Under a tool, its summary lines (valgrind's "definitely lost: ...").
        for line in log.splitlines():
            if launcher and ("lost:" in line or "ERROR SUMMARY" in line):
                print(line)
        if "LeakSanitizer" in log or "ERROR: AddressSanitizer" in log or code != 0:
            sys.stderr.write(log)
            raise Failure(f"the program ended with exit code {code}")
    print("window-dialogs: passed (exit code 0, no leak reported)")


if __name__ == "__main__":
    run(main, "window-dialogs")
