"""The session ends the program with a signal: SIGTERM at logout, SIGINT from the
terminal it was started in, SIGHUP when that terminal goes. Each time the program must
end as when its window is closed, with exit code 0, not be killed by the signal.
    run_on_desktop.sh test_session_signals.py PROGRAM SIGNAL"""

import signal
import sys

from desktop_session import Failures, Program


def main():
    path, name = sys.argv[1], sys.argv[2]
    number = getattr(signal, name)
    failures = Failures()
    program = Program(path, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
    try:
        # The window on the accessibility bus: the event loop runs, the signals are armed.
        failures.check(program.frame is not None, "the window did not appear")
        program.process.send_signal(number)
        status = program.process.wait(30)
    finally:
        if program.process.poll() is None:
            program.process.kill()
            program.process.wait(10)
    print("exit code after %s: %d" % (name, status))
    failures.check(status == 0, "the program ended with %d after %s, not 0" % (status, name))
    return failures.summary(1)


if __name__ == "__main__":
    sys.exit(main())
