#!/usr/bin/python3
"""Draws the two hand pictures of the lesson and finger windows.

resources/images/hand3d1s.jpg (199 x 173): a right hand seen from its back, fingers up, thumb at the left edge.
The fingertips lie where the program puts its finger dots (dot centres for a view 201 pixels wide).
resources/images/handlocationB.jpg (457 x 306): both hands resting on the home row of a keyboard.

Run from the project root: /usr/bin/python3 tools/make_hands.py
"""
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # drawn this many times larger, then scaled down for smooth edges
SKIN = (241, 194, 160)
SKIN_SHADE = (196, 136, 104)
OUTLINE = (120, 72, 50)
NAIL = (252, 226, 222)
NAIL_EDGE = (205, 150, 140)
CREASE = (176, 118, 90)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def scaled(p):
    return (p[0] * SS, p[1] * SS)


def capsule(draw, a, b, r, fill):
    """A rounded bar from point a to point b with radius r (unscaled units)."""
    (ax, ay), (bx, by) = a, b
    steps = max(2, int(max(abs(bx - ax), abs(by - ay)) * 2))
    for i in range(steps + 1):
        t = i / steps
        x, y = ax + (bx - ax) * t, ay + (by - ay) * t
        draw.ellipse([(x - r) * SS, (y - r) * SS, (x + r) * SS, (y + r) * SS], fill=fill)


class Finger:
    def __init__(self, tip, base, radius, nail=True):
        self.tip, self.base, self.radius, self.nail = tip, base, radius, nail

    def point(self, t):
        """The point at fraction t of the way from the tip to the base."""
        return (self.tip[0] + (self.base[0] - self.tip[0]) * t, self.tip[1] + (self.base[1] - self.tip[1]) * t)


def hand_layer(size, fingers, palm, mirror_x=None):
    """A right hand (RGBA) drawn from its fingers (thumb last) and palm polygon; mirrored at mirror_x if given."""
    w, h = size[0] * SS, size[1] * SS
    mask = Image.new("L", (w, h), 0)
    md = ImageDraw.Draw(mask)
    md.polygon([scaled(p) for p in palm], fill=255)
    for f in fingers:
        capsule(md, f.tip, f.base, f.radius, 255)

    # Shade toward the silhouette's edge so the hand looks round.
    inner = mask.filter(ImageFilter.GaussianBlur(5 * SS))
    inner = ImageChops.multiply(inner, mask)
    inner = inner.point(lambda v: min(255, int(v * 1.6)))
    colour = Image.composite(Image.new("RGB", (w, h), SKIN), Image.new("RGB", (w, h), SKIN_SHADE), inner)

    # The gaps between fingers and the silhouette get a dark outline.
    edge = ImageChops.subtract(mask.filter(ImageFilter.MaxFilter(2 * SS + 1)), mask)
    dd = ImageDraw.Draw(colour)
    for f in fingers:
        (tx, ty), r = f.tip, f.radius
        if f.nail:
            # Nail near the tip, seen from the back of the hand.
            n0, n1 = f.point(0.02), f.point(0.22)
            nw = r * 0.62
            nail = Image.new("L", (w, h), 0)
            capsule(ImageDraw.Draw(nail), n0, n1, nw, 255)
            colour.paste(Image.new("RGB", (w, h), NAIL_EDGE), (0, 0), nail)
            nail_in = Image.new("L", (w, h), 0)
            capsule(ImageDraw.Draw(nail_in), n0, n1, nw - 1.2, 255)
            colour.paste(Image.new("RGB", (w, h), NAIL), (0, 0), nail_in)
        # Knuckle creases across the finger.
        for t, span in ((0.45, 0.5), (0.52, 0.35)):
            cx, cy = f.point(t)
            dd.arc([(cx - r * span) * SS, (cy - r * 0.25) * SS, (cx + r * span) * SS, (cy + r * 0.25) * SS],
                   200, 340, fill=CREASE, width=max(1, SS))

    # Knuckles on the back of the hand, where the four long fingers meet the palm.
    for f in fingers[:4]:
        cx, cy = f.point(0.88)
        r = f.radius * 0.7
        dd.arc([(cx - r) * SS, (cy - r * 0.45) * SS, (cx + r) * SS, (cy + r * 0.45) * SS], 190, 350,
               fill=CREASE, width=max(1, SS))

    rgba = colour.convert("RGBA")
    rgba.putalpha(mask)
    outline = Image.new("RGBA", (w, h), OUTLINE + (255,))
    outline.putalpha(edge)
    layer = Image.alpha_composite(Image.new("RGBA", (w, h), (0, 0, 0, 0)), outline)
    layer = Image.alpha_composite(layer, rgba)
    if mirror_x is not None:
        # Mirror about the vertical line x = mirror_x by flipping and shifting.
        flipped = layer.transpose(Image.FLIP_LEFT_RIGHT)
        shift = int(round((2 * mirror_x - size[0]) * SS))
        moved = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        moved.paste(flipped, (shift, 0))
        layer = moved
    return layer


def finish(image, size, path):
    image = image.convert("RGB").resize(size, Image.LANCZOS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "JPEG", quality=92, optimize=True)
    print("wrote", path, image.size)


def single_hand(path):
    size = (199, 173)
    # Dot centres for a view 201 wide: index (44, 33), middle (94, 35), ring (134, 47), little (172, 60).
    fingers = [
        Finger((44, 34), (58, 122), 16),  # index
        Finger((94, 35), (95, 118), 17),  # middle
        Finger((134, 47), (128, 122), 15.5),  # ring
        Finger((172, 60), (160, 130), 13),  # little
        Finger((14, 92), (58, 150), 15),  # thumb, at the left edge
    ]
    palm = [(40, 112), (70, 100), (120, 102), (150, 110), (176, 124), (178, 150), (168, 173), (48, 173), (36, 140)]
    canvas = Image.new("RGBA", (size[0] * SS, size[1] * SS), (255, 255, 255, 255))
    canvas = Image.alpha_composite(canvas, hand_layer(size, fingers, palm))
    finish(canvas, size, path)


def rounded_key(draw, box, text, font, home=False, bump=False):
    x0, y0, x1, y1 = [v * SS for v in box]
    draw.rounded_rectangle([x0 + SS, y0 + 2 * SS, x1 + SS, y1 + 2 * SS], radius=5 * SS, fill=(40, 42, 48))
    face = (224, 238, 250) if home else (236, 238, 242)
    draw.rounded_rectangle([x0, y0, x1, y1], radius=5 * SS, fill=face, outline=(120, 126, 136), width=SS)
    if text:
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        draw.text((cx, cy), text, font=font, fill=(30, 34, 40), anchor="mm")
    if bump:
        cx = (x0 + x1) / 2
        draw.line([cx - 5 * SS, y1 - 6 * SS, cx + 5 * SS, y1 - 6 * SS], fill=(90, 96, 106), width=2 * SS)


def keyboard_with_hands(path):
    size = (457, 306)
    w, h = size[0] * SS, size[1] * SS
    canvas = Image.new("RGBA", (w, h), (250, 250, 252, 255))
    d = ImageDraw.Draw(canvas)
    d.rounded_rectangle([2 * SS, 2 * SS, (size[0] - 2) * SS, 200 * SS], radius=10 * SS, fill=(78, 84, 96))
    font = ImageFont.truetype(FONT, 15 * SS)
    small = ImageFont.truetype(FONT, 9 * SS)
    pitch, key = 32, 29
    rows = [
        (8, 10, ["\u0630", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="], ("", 0), ("", 0)),
        (42, 10, ["\u0636", "\u0635", "\u062b", "\u0642", "\u0641", "\u063a", "\u0639", "\u0647", "\u062e",
                  "\u062d", "\u062c", "\u062f"], ("Tab", 44), ("", 0)),
        (76, 10, ["\u0634", "\u0633", "\u064a", "\u0628", "\u0644", "\u0627", "\u062a", "\u0646", "\u0645",
                  "\u0643", "\u0637"], ("Caps", 52), ("Enter", 0)),
        (110, 10, ["\u0626", "\u0621", "\u0624", "\u0631", "\ufefb", "\u0649", "\u0629", "\u0648", "\u0632",
                   "\u0638"], ("Shift", 68), ("Shift", 0)),
    ]
    home_centres = []
    right_edge = size[0] - 10
    for y, x, letters, (lead, lead_w), (tail, _) in rows:
        if lead:
            rounded_key(d, (x, y, x + lead_w, y + key), "", small)
            d.text(((x + lead_w / 2) * SS, (y + key / 2) * SS), lead, font=small, fill=(30, 34, 40), anchor="mm")
            x += lead_w + pitch - key
        for i, letter in enumerate(letters):
            home = y == 76 and i in (0, 1, 2, 3, 6, 7, 8, 9)
            rounded_key(d, (x, y, x + key, y + key), letter, font, home=home, bump=y == 76 and i in (3, 6))
            if y == 76:
                home_centres.append(x + key / 2)
            x += pitch
        rest = right_edge - x
        if rest > 12:
            rounded_key(d, (x, y, x + rest, y + key), "", small)
            if tail:
                d.text(((x + rest / 2) * SS, (y + key / 2) * SS), tail, font=small, fill=(30, 34, 40),
                       anchor="mm")
    # Bottom row with the space bar.
    y = 144
    for x0, x1 in ((10, 50), (54, 94), (98, 138)):
        rounded_key(d, (x0, y, x1, y + key), "", small)
    rounded_key(d, (142, y, 318, y + key), "", small)
    for x0, x1 in ((322, 362), (366, 406), (410, right_edge)):
        rounded_key(d, (x0, y, x1, y + key), "", small)

    # Right hand: index on the key under the J position, little finger on the ";" position; thumb on the space bar.
    ix, mx, rx, lx = home_centres[6], home_centres[7], home_centres[8], home_centres[9]
    tip_y = 92
    fingers = [
        Finger((ix, tip_y + 2), (ix + 6, 190), 12),
        Finger((mx, tip_y - 3), (mx + 2, 186), 12.5),
        Finger((rx, tip_y), (rx - 3, 190), 11.5),
        Finger((lx, tip_y + 6), (lx - 10, 200), 10),
        Finger((ix - 30, 160), (ix + 4, 232), 12),  # thumb resting on the space bar
    ]
    palm = [(ix - 16, 190), (ix + 10, 176), (rx, 178), (lx + 4, 192), (lx + 8, 240), (lx - 6, 306),
            (ix - 4, 306), (ix - 24, 240)]
    right = hand_layer(size, fingers, palm)
    centre = (home_centres[3] + home_centres[6]) / 2
    left = hand_layer(size, fingers, palm, mirror_x=centre)
    canvas = Image.alpha_composite(canvas, right)
    canvas = Image.alpha_composite(canvas, left)
    finish(canvas, size, path)


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
    single_hand(os.path.normpath(os.path.join(root, "hand3d1s.jpg")))
    keyboard_with_hands(os.path.normpath(os.path.join(root, "handlocationB.jpg")))
