#!/usr/bin/python3
"""Draws the login and start-menu icons and the two arrows into resources/images/.

Run from the project's root: /usr/bin/python3 tools/make_icons.py
Every picture is drawn at four times its size and scaled down, for smooth edges.
"""
import os
from PIL import Image, ImageDraw

SCALE = 4
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")


def canvas(size):
    image = Image.new("RGBA", (size * SCALE, size * SCALE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def save(image, size, *path):
    target = os.path.join(ROOT, *path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    image.resize((size, size), Image.LANCZOS).save(target, optimize=True)


def s(*values):
    """Scales coordinates given on the final pixel grid."""
    return [v * SCALE for v in values]


def user_login_icon():
    size = 64
    image, d = canvas(size)
    # A person: head and shoulders.
    d.ellipse(s(14, 6, 38, 30), fill=(52, 101, 164), outline=(32, 64, 110), width=2 * SCALE)
    d.pieslice(s(4, 32, 48, 76), 180, 360, fill=(52, 101, 164), outline=(32, 64, 110), width=2 * SCALE)
    # A golden key across the lower right corner.
    gold, dark = (237, 182, 40), (150, 105, 10)
    d.ellipse(s(34, 34, 52, 52), fill=gold, outline=dark, width=2 * SCALE)
    d.ellipse(s(40, 40, 46, 46), fill=(0, 0, 0, 0), outline=dark, width=SCALE)
    d.rectangle(s(50, 40, 62, 46), fill=gold, outline=dark, width=SCALE)
    d.rectangle(s(55, 46, 58, 52), fill=gold, outline=dark, width=SCALE)
    d.rectangle(s(59, 46, 62, 50), fill=gold, outline=dark, width=SCALE)
    save(image, size, "icons", "user-login-icon.png")


def keyboard(d, x, y, w, h, highlight=None):
    """A keyboard seen from above: case, three rows of keys and a space bar."""
    d.rounded_rectangle(s(x, y, x + w, y + h), radius=3 * SCALE, fill=(70, 74, 82), outline=(40, 42, 48),
                        width=SCALE)
    columns, rows = 10, 3
    pad = 3
    key_w = (w - 2 * pad) / columns
    key_h = (h - 2 * pad) / (rows + 1)
    for row in range(rows):
        offset = row * key_w / 3
        for col in range(columns - (1 if row else 0)):
            kx = x + pad + offset + col * key_w
            ky = y + pad + row * key_h
            colour = (245, 245, 245)
            if highlight == (row, col):
                colour = (255, 205, 40)
            d.rounded_rectangle(s(kx + 0.6, ky + 0.6, kx + key_w - 0.6, ky + key_h - 0.6), radius=SCALE,
                                fill=colour)
    sy = y + pad + rows * key_h
    d.rounded_rectangle(s(x + w * 0.28, sy + 0.6, x + w * 0.72, sy + key_h - 0.6), radius=SCALE,
                        fill=(245, 245, 245))


def lessons_icon():
    size = 80
    image, d = canvas(size)
    # An open book above a keyboard.
    page, edge = (255, 253, 240), (120, 84, 40)
    d.polygon(s(6, 10, 39, 16, 39, 48, 6, 42), fill=page, outline=edge)
    d.polygon(s(74, 10, 41, 16, 41, 48, 74, 42), fill=page, outline=edge)
    d.line(s(40, 15, 40, 49), fill=edge, width=2 * SCALE)
    for i in range(5):
        yl = 20 + i * 5
        d.line(s(11, yl, 34, yl + 4), fill=(90, 120, 170), width=SCALE)
        d.line(s(46, yl + 4, 69, yl), fill=(90, 120, 170), width=SCALE)
    keyboard(d, 8, 52, 64, 24, highlight=(1, 3))
    save(image, size, "icons", "typing.png")


def training_icon():
    size = 80
    image, d = canvas(size)
    # A keyboard with a stopwatch above it.
    d.ellipse(s(24, 2, 56, 34), fill=(255, 255, 255), outline=(180, 40, 40), width=3 * SCALE)
    d.rectangle(s(37, 0, 43, 4), fill=(180, 40, 40))
    d.line(s(40, 18, 40, 8), fill=(40, 40, 40), width=2 * SCALE)
    d.line(s(40, 18, 48, 22), fill=(40, 40, 40), width=2 * SCALE)
    keyboard(d, 4, 40, 72, 36, highlight=(1, 6))
    save(image, size, "icons", "typing-jpg.png")


def joystick_icon():
    size = 80
    image, d = canvas(size)
    # A joystick: base, stick, red knob and fire button.
    d.ellipse(s(8, 52, 72, 76), fill=(50, 50, 58), outline=(20, 20, 24), width=SCALE)
    d.rectangle(s(8, 58, 72, 64), fill=(50, 50, 58))
    d.ellipse(s(8, 46, 72, 70), fill=(90, 92, 104), outline=(20, 20, 24), width=SCALE)
    d.ellipse(s(30, 52, 50, 62), fill=(40, 40, 46))
    d.polygon(s(37, 57, 43, 57, 45, 20, 35, 20), fill=(150, 150, 160), outline=(60, 60, 70))
    d.ellipse(s(26, 4, 54, 30), fill=(215, 35, 35), outline=(120, 10, 10), width=SCALE)
    d.ellipse(s(32, 9, 40, 16), fill=(255, 160, 160))
    d.ellipse(s(56, 50, 66, 58), fill=(40, 170, 60), outline=(10, 80, 20), width=SCALE)
    save(image, size, "icons", "Joystick-icon1.png")


def arrow(name, pointing_right):
    size = 32
    image, d = canvas(size)
    points = [(4, 12), (17, 12), (17, 5), (29, 16), (17, 27), (17, 20), (4, 20)]
    if not pointing_right:
        points = [(size - x, y) for x, y in points]
    flat = [c * SCALE for point in points for c in point]
    d.polygon(flat, fill=(80, 90, 200), outline=(30, 35, 110))
    d.line(flat + flat[:2], fill=(30, 35, 110), width=SCALE, joint="curve")
    save(image, size, name)


if __name__ == "__main__":
    user_login_icon()
    lessons_icon()
    training_icon()
    joystick_icon()
    arrow("rightarrow32.png", True)
    arrow("leftarrow32.png", False)
