"""Reads the pixels of a screen rectangle and the shape of a window from the X server, through libX11 and libXext
alone; imported by the scripts beside it.
"""
import ctypes

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
SHAPE_BOUNDING = 0


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


def _open():
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = xlib.XOpenDisplay(None)
    if not display:
        raise SystemExit("cannot open the display")
    return xlib, display


def grab(x, y, width, height):
    """The rectangle's pixels (root-window coordinates) as rows of (red, green, blue) tuples, and its raw bytes."""
    xlib, display = _open()
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), x, y, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        raise SystemExit("cannot read the screen")
    line = image.contents.bytes_per_line
    data = ctypes.string_at(image.contents.data, line * image.contents.height)
    # A 24-bit screen keeps each pixel in four bytes, blue first.
    rows = [[(data[row * line + 4 * col + 2], data[row * line + 4 * col + 1], data[row * line + 4 * col])
             for col in range(width)] for row in range(height)]
    return rows, data


def shape(window):
    """The rectangles of the window's bounding shape, in window coordinates: (x, y, width, height) each."""
    xlib, display = _open()
    xext = ctypes.cdll.LoadLibrary("libXext.so.6")
    xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
    xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    count, ordering = ctypes.c_int(), ctypes.c_int()
    rects = xext.XShapeGetRectangles(display, window, SHAPE_BOUNDING, ctypes.byref(count), ctypes.byref(ordering))
    return [(rects[i].x, rects[i].y, rects[i].width, rects[i].height) for i in range(count.value)]
