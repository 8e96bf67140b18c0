"""A private desktop for the tests that read the window as a screen reader does: an X server
(Xvfb) and a D-Bus session of the test's own, with the accessibility bus that the session starts
on demand (at-spi-bus-launcher), the program under test in it with Qt's AT-SPI bridge switched
on, and pyatspi to read and work its accessible objects. Optionally Orca in the same session,
whose debug log says what it speaks.

Nothing is shared with another test or with the caller's desktop: the display number is the one
Xvfb picks itself (-displayfd), the D-Bus session is dbus-run-session's, and the runtime,
configuration and data folders are temporary. The whole run is bounded by `timeout`, which takes
the X server, the program and Orca down with it.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SESSION_MARK = "TALMUN_ATSPI_SESSION"  # the session's folder, once in it
FOLDERS = {
    "XDG_RUNTIME_DIR": "runtime",
    "XDG_CONFIG_HOME": "config",
    "XDG_DATA_HOME": "data",
    "XDG_CACHE_HOME": "cache",
}
NEEDED_TOOLS = ["dbus-run-session", "Xvfb", "xdotool", "timeout"]
# What the caller's desktop would otherwise hand to the private one.
CALLERS_DESKTOP = [
    "AT_SPI_BUS_ADDRESS",
    "DBUS_SESSION_BUS_ADDRESS",
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "XAUTHORITY",
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_FONT_DPI",
    "QT_ACCESSIBILITY",
]
POLL_S = 0.05
DEFAULT_WAIT_S = 15
SCREEN = "1024x768x24"
HERE = os.path.dirname(os.path.abspath(__file__))


class SetUpError(Exception):
    """The private desktop could not be set up: a tool or package is missing, or did not start."""


def enter_private_session(name, limit_s):
    """Runs this script again inside `timeout` and `dbus-run-session`, unless it runs there. The
    session gets folders of its own before it starts: the accessibility bus that it starts on
    demand puts its socket in the runtime folder, and would share one with every other test
    through the home folder otherwise."""
    if os.environ.get(SESSION_MARK):
        return
    missing = [tool for tool in NEEDED_TOOLS if shutil.which(tool) is None]
    if missing:
        sys.exit(f"set-up: {', '.join(missing)} missing: run scripts/install-deps.sh")
    env = {k: v for k, v in os.environ.items() if k not in CALLERS_DESKTOP}
    work = tempfile.mkdtemp(prefix=f"talmun-{name}.")
    for variable, folder in FOLDERS.items():
        env[variable] = os.path.join(work, folder)
        os.makedirs(env[variable], mode=0o700)
    env[SESSION_MARK] = work
    # Settings live in memory: nothing reaches the caller's dconf.
    env["GSETTINGS_BACKEND"] = "memory"
    sys.stdout.flush()
    os.execvpe(
        "timeout",
        ["timeout", "--kill-after=10", str(limit_s), "dbus-run-session", "--",
         sys.executable, *sys.argv],
        env,
    )


def wait_for(condition, what, timeout_s=DEFAULT_WAIT_S):
    """The first true value of condition(), polled until timeout_s; a failure naming `what` and
    the last value otherwise."""
    deadline = time.monotonic() + timeout_s
    last = None
    while True:
        last = condition()
        if last:
            return last
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: not within {timeout_s} s (last seen: {last!r})")
        time.sleep(POLL_S)


def running(process):
    return process is not None and process.poll() is None


def stop(process):
    if not running(process):
        return
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Desktop:
    """The X server, the program and (once started) Orca, in the private D-Bus session."""

    def __init__(self):
        self.work = os.environ.get(SESSION_MARK)
        if not self.work:
            raise SetUpError("not in a private session: call enter_private_session first")
        self.env = dict(os.environ)
        self.x_server = None
        self.program = None
        self.orca = None
        self.orca_log = None
        self._start_x_server()
        # pyatspi finds the accessibility bus through the session bus and the display, so it
        # is loaded only now that both are this desktop's.
        os.environ.update(self.env)
        try:
            import pyatspi  # pylint: disable=import-outside-toplevel
        except ImportError as error:
            raise SetUpError(f"{error}: python3-pyatspi is missing, run scripts/install-deps.sh")
        self.pyatspi = pyatspi

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        self.x_server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-dpi", "96",
             "-nolisten", "tcp"],
            pass_fds=[write_end],
            stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.work, "xvfb.log"), "w"),
        )
        os.close(write_end)
        # Xvfb writes the number of the display it took once it accepts connections.
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number.isdigit():
            raise SetUpError(f"Xvfb named no display (see {self.work}/xvfb.log)")
        self.env["DISPLAY"] = f":{number}"
        wait_for(lambda: self._x_answers(), "the X server accepting a client")

    def _x_answers(self):
        if not running(self.x_server):
            raise SetUpError(f"Xvfb ended at start-up (see {self.work}/xvfb.log)")
        return self.xdotool("getdisplaygeometry", check=False).returncode == 0

    def xdotool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True,
                              text=True, timeout=10, check=check)

    def start_program(self, argv, with_input=False):
        """The program with Qt's AT-SPI bridge on; its output goes to program.log."""
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen(
            argv,
            env=env,
            stdin=subprocess.PIPE if with_input else subprocess.DEVNULL,
            stdout=open(os.path.join(self.work, "program.log"), "w"),
            stderr=subprocess.STDOUT,
        )
        return self.program

    def require_program(self, what):
        if not running(self.program):
            raise AssertionError(f"{what}: the program is no longer running "
                                 f"(see {self.work}/program.log)")

    def application(self, name):
        """The program's accessible application, once it has registered on the bus."""
        def registered():
            self.require_program(f"finding the application {name!r}")
            for app in self.pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name:
                    return app
            return None
        return wait_for(registered, f"an application named {name!r} on the accessibility bus")

    def focus_window(self, title):
        """Gives the window the keyboard, as a window manager would when it is clicked: without
        one the window never becomes active, and a screen reader follows only active ones."""
        found = wait_for(
            lambda: self.xdotool("search", "--onlyvisible", "--name", f"^{re.escape(title)}$",
                                 check=False).stdout.split(),
            f"a visible window titled {title!r}")
        self.xdotool("windowfocus", "--sync", found[0])

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def start_orca(self, silent_speech=False):
        """Orca in this session, speech, braille and sound off, its debug log written line by
        line to orca.log: what it would speak is logged all the same. With `silent_speech`,
        speech is on through a server that speaks nothing, so that Orca also logs its messages
        (a web page's live regions among them; run_orca.py)."""
        self.orca_log = OrcaLog(os.path.join(self.work, "orca.log"))
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs)
        # Orca names its roles in the language of the locale: the test reads them in English.
        env = dict(self.env, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
        self.orca = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"),
             *(["--silent-speech"] if silent_speech else []), self.orca_log.path, prefs],
            env=env,
            stdout=open(os.path.join(self.work, "orca.out"), "w"),
            stderr=subprocess.STDOUT,
        )
        wait_for(lambda: self._orca_started(), "Orca listening to the accessibility bus", 30)

    def _orca_started(self):
        if not running(self.orca):
            raise SetUpError(f"Orca ended at start-up (see {self.work}/orca.out)")
        return self.orca_log.contains("ORCA: Starting registry")

    def close(self):
        stop(self.orca)
        stop(self.program)
        stop(self.x_server)

    def keep_or_remove(self, failed):
        """The folder with the logs stays after a failure, or when TALMUN_ATSPI_KEEP is set,
        named on standard error."""
        if failed or os.environ.get("TALMUN_ATSPI_KEEP"):
            print(f"logs: {self.work}", file=sys.stderr)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


# One line of speech in Orca's debug log: the text, maybe a voice, then the voice's settings.
# Orca indents the continuation lines of a text that has several by 18 blanks.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{[^\n]*\}$", re.S | re.M)
CONTINUATION = "\n" + " " * 18


class OrcaLog:
    """Orca's debug log, read from a mark on: what it said since, and whether it got that far."""

    def __init__(self, path):
        self.path = path

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        return len(self.text())

    def contains(self, what, since=0):
        return what in self.text()[since:]

    def spoken(self, since=0):
        found = SPEECH.finditer(self.text()[since:])
        return [m.group(1).replace(CONTINUATION, "\n") for m in found]

    def wait_for_speech(self, since, wanted, what, timeout_s=DEFAULT_WAIT_S):
        """Everything spoken since the mark, once `wanted` is among it."""
        return wait_for(lambda: self.spoken(since) if wanted in self.spoken(since) else None,
                        f"{what}: Orca saying {wanted!r}", timeout_s)

    def wait_for_event_done(self, since, event, what, timeout_s=DEFAULT_WAIT_S):
        """Everything spoken since the mark, once Orca has dealt with an event of that kind."""
        done = f"^^^^^ PROCESS OBJECT EVENT {event} ^^^^^"
        wait_for(lambda: self.contains(done, since), f"{what}: Orca handling {event}", timeout_s)
        return self.spoken(since)


# Accessible objects, found and read afresh: the AT-SPI client library keeps what it read of an
# object, and a test reads the same object before and after it changed.


def fresh(accessible):
    accessible.clearCache()
    return accessible


def descendants(root):
    for child in fresh(root):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    """The first object under root in that role (AT-SPI's role name) and of that name."""
    def named():
        for accessible in descendants(root):
            if accessible.getRoleName() == role and accessible.name == name:
                return accessible
        return None
    return wait_for(named, f"a {role} named {name!r}")


def first_line(text):
    return text.split("\n", 1)[0]


def action_names(accessible):
    actions = accessible.queryAction()
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(accessible, name):
    names = action_names(accessible)
    if name not in names:
        raise AssertionError(f"{accessible.name!r} has no action {name!r}, only {names}")
    accessible.queryAction().doAction(names.index(name))


class Checks:
    """Checks run in order, each named; a failed one is reported and the rest still run. Ends
    with the plain closing line that ctest's log readers know."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def run(self, checks):
        for what, check in checks:
            try:
                check()
            except AssertionError as error:
                self.failed += 1
                print(f"FAIL: {what}: {error}", flush=True)
            else:
                self.passed += 1
                print(f"ok: {what}", flush=True)

    def summary(self):
        print(f"{self.passed} passed, {self.failed} failed", flush=True)
        return 0 if self.failed == 0 else 1


def main(checks_of, name, limit_s):
    """Runs the checks that checks_of(desktop, checks) runs on a private desktop: 0 when all
    pass, 1 when one failed, 2 when the desktop could not be set up or the program ended."""
    enter_private_session(name, limit_s)
    desktop = None
    checks = Checks()
    status = 2
    try:
        desktop = Desktop()
        checks_of(desktop, checks)
        status = checks.summary()
    except SetUpError as error:
        print(f"set-up: {error}", file=sys.stderr)
    except AssertionError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        checks.failed += 1
        status = checks.summary()
    finally:
        if desktop is not None:
            desktop.close()
            desktop.keep_or_remove(status != 0)
    return status
