#!/usr/bin/python3
"""Draws the practice window's button icons (64 x 64 PNG): three arrows and a pause sign on round buttons.

Run from the project root:  /usr/bin/python3 tools/make_practice_icons.py
"""
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "resources", "images", "icons")
SIZE = 64
SCALE = 4  # drawn large, then scaled down for smooth edges
BIG = SIZE * SCALE


def disc(top, bottom):
    """A round button with a vertical gradient from top to bottom colour and a soft rim."""
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    gradient = Image.new("RGBA", (BIG, BIG))
    pixels = gradient.load()
    for y in range(BIG):
        t = y / (BIG - 1)
        colour = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        for x in range(BIG):
            pixels[x, y] = colour
    mask = Image.new("L", (BIG, BIG), 0)
    margin = 3 * SCALE
    ImageDraw.Draw(mask).ellipse((margin, margin, BIG - margin, BIG - margin), fill=255)
    image.paste(gradient, (0, 0), mask)
    draw = ImageDraw.Draw(image)
    rim = tuple(int(c * 0.7) for c in bottom) + (255,)
    draw.ellipse((margin, margin, BIG - margin, BIG - margin), outline=rim, width=2 * SCALE)
    # A light sheen across the upper half.
    sheen = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    ImageDraw.Draw(sheen).ellipse((12 * SCALE, 7 * SCALE, BIG - 12 * SCALE, 30 * SCALE),
                                  fill=(255, 255, 255, 60))
    return Image.alpha_composite(image, sheen)


def finish(image, name):
    image = image.resize((SIZE, SIZE), Image.LANCZOS)
    image.save(os.path.join(OUT_DIR, name), optimize=True)


def arrow(direction):
    """A white arrow pointing left, right or up; the points are given for 'right' and turned."""
    image = disc((110, 190, 255), (20, 90, 200))
    points = [(18, 27), (34, 27), (34, 17), (49, 32), (34, 47), (34, 37), (18, 37)]
    if direction == "left":
        points = [(SIZE - x, y) for x, y in points]
    elif direction == "up":
        points = [(y, SIZE - x) for x, y in points]
    draw = ImageDraw.Draw(image)
    draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=(255, 255, 255, 255),
                 outline=(15, 60, 140, 255))
    return image


def pause():
    image = disc((255, 190, 90), (220, 110, 10))
    draw = ImageDraw.Draw(image)
    for left in (22, 36):
        draw.rounded_rectangle((left * SCALE, 19 * SCALE, (left + 7) * SCALE, 45 * SCALE), radius=2 * SCALE,
                               fill=(255, 255, 255, 255), outline=(140, 70, 0, 255), width=SCALE)
    return image


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    finish(arrow("left"), "navigate-left-icon.png")
    finish(arrow("right"), "navigate-right-icon.png")
    finish(arrow("up"), "navigate-up-icon.png")
    finish(pause(), "pause-icon.png")


if __name__ == "__main__":
    main()
