#!/usr/bin/python3
"""Start-up time of Harfix: from process start to the login window first shown, next to a bare Qt window.

Usage: bench/startup.py build/harfix build/bare_window [runs]
(bare_window is built with -DHARFIX_BENCHMARKS=ON.) Both programs run on one private Xvfb server, in
alternation, each from a private HOME whose data folder was made by a first run, so the usual start is timed.
The time is taken from just before the process is started to the X MapNotify of the window with the title.
Prints the median of each and their ratio.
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
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", HOME=scratch,
                   XDG_DATA_HOME=os.path.join(scratch, "data"), XDG_CONFIG_HOME=os.path.join(scratch, "config"),
                   XDG_CACHE_HOME=os.path.join(scratch, "cache"), XDG_RUNTIME_DIR=scratch)
        os.chmod(scratch, 0o700)
        first_start = time_to_window(x, display, [harfix], env, b"Login")
        time_to_window(x, display, [bare], env, b"Bare")
        harfix_times, bare_times = [], []
        for _ in range(runs):
            harfix_times.append(time_to_window(x, display, [harfix], env, b"Login"))
            bare_times.append(time_to_window(x, display, [bare], env, b"Bare"))
        x.XCloseDisplay(display)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    h, b = statistics.median(harfix_times), statistics.median(bare_times)
    print("first start (databases created): %.1f ms" % (first_start * 1000))
    print("harfix login window, median of %d: %.1f ms" % (runs, h * 1000))
    print("bare Qt window,      median of %d: %.1f ms" % (runs, b * 1000))
    print("ratio: %.2f (goal: at most 1.3)" % (h / b))


if __name__ == "__main__":
    main()
