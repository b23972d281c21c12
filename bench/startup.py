#!/usr/bin/python3
"""Start-up time of Harfix: from process start to the login window first shown, next to a bare Qt window.

Usage: bench/startup.py build/harfix build/bare_window [runs]
(bare_window is built with -DHARFIX_BENCHMARKS=ON.) All starts run on one private Xvfb server, in
alternation: a first start from a new private HOME (the databases are created), a usual start from a HOME whose
data folder a first run made, and the yardstick window.
The time is taken from just before the process is started to the X MapNotify of the window with the title.
Prints the median of each and the ratios.
"""
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]


def xlib():
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = os.read(read_end, 16).decode().strip()
    os.close(read_end)
    return server, ":" + number


def time_to_window(x, display, command, env, title, limit=30.0):
    """Seconds from starting the command to the mapping of a top-level window with this title."""
    root = x.XDefaultRootWindow(display)
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x.XSync(display, 1)
    began = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    event = XEvent()
    shown = None
    while shown is None and time.perf_counter() - began < limit:
        if not x.XPending(display):
            time.sleep(0.0002)
            continue
        x.XNextEvent(display, ctypes.byref(event))
        if event.type != MAP_NOTIFY:
            continue
        name = ctypes.c_char_p()
        if x.XFetchName(display, event.xmap.window, ctypes.byref(name)) and name.value == title:
            shown = time.perf_counter() - began
    process.terminate()
    process.wait()
    if shown is None:
        raise SystemExit("no window titled %r within %.0f s" % (title, limit))
    return shown


def private_env(display, home):
    os.makedirs(home, mode=0o700)
    return dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
                XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=home)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    harfix, bare = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    scratch = tempfile.mkdtemp(prefix="harfix-bench.")
    server, name = start_xvfb()
    x = xlib()
    try:
        display = x.XOpenDisplay(name.encode())
        warm_env = private_env(name, os.path.join(scratch, "warm"))
        time_to_window(x, display, [harfix], warm_env, b"Login")
        time_to_window(x, display, [bare], warm_env, b"Bare")
        first_times, harfix_times, bare_times = [], [], []
        for run in range(runs):
            # A first start (a new private HOME, so the databases are created), a usual start and the yardstick.
            first_env = private_env(name, os.path.join(scratch, "first%d" % run))
            first_times.append(time_to_window(x, display, [harfix], first_env, b"Login"))
            harfix_times.append(time_to_window(x, display, [harfix], warm_env, b"Login"))
            bare_times.append(time_to_window(x, display, [bare], warm_env, b"Bare"))
        x.XCloseDisplay(display)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    f, h, b = (statistics.median(t) for t in (first_times, harfix_times, bare_times))
    print("medians of %d interleaved runs:" % runs)
    print("first start (databases created): %.1f ms" % (f * 1000))
    print("harfix login window:             %.1f ms" % (h * 1000))
    print("bare Qt window (yardstick):      %.1f ms" % (b * 1000))
    print("first start / usual start: %.2f (goal: at most 1.2)" % (f / h))
    print("harfix / yardstick:        %.2f (goal: at most 1.5)" % (h / b))


if __name__ == "__main__":
    main()
