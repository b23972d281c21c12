#!/usr/bin/python3
"""Draws the two game pictures of the game-selection popup and synthesises the falling-keys game's laser shot.

Run from anywhere: /usr/bin/python3 tools/make_game_media.py
Needs PIL and the Noto Arabic fonts for the pictures, and lame for the MP3 files.
The background music that both games loop comes from tools/make_spacegame_media.py.
Writes:
  resources/images/game_falling_keys_124_ar.png   falling letter discs above the red floor line
  resources/images/game_space_keys_124_ar.png     letter balls in space, one marked by the green target circle
  resources/spacegame/images/gamemedia/lasergun.mp3              short laser shot
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(ROOT, "resources", "images")
MEDIA = os.path.join(ROOT, "resources", "spacegame", "images", "gamemedia")
ARABIC_FONT = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"

SIZE = 124
SCALE = 4  # drawn at four times the size, then scaled down for smooth edges
RATE = 44100


def s(v):
    return int(round(v * SCALE))


def vertical_gradient(size, top, bottom):
    img = Image.new("RGB", size)
    draw = ImageDraw.Draw(img)
    w, h = size
    for y in range(h):
        t = y / (h - 1)
        draw.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return img


def disc_gradient(diameter):
    """The game's disc colours: a diagonal gradient red, orange, pale cyan, green."""
    stops = [(0.0, (235, 0, 9)), (0.3, (215, 132, 10)), (0.9, (205, 255, 255)), (1.0, (180, 214, 56))]
    img = Image.new("RGB", (diameter, diameter))
    px = img.load()
    span = 50.0 * diameter / 60.0  # the game's gradient runs from (0, 0) to (40, 30) on a 60-pixel disc
    for y in range(diameter):
        for x in range(diameter):
            t = min(1.0, (x * 0.8 + y * 0.6) / span)
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t <= t1:
                    f = (t - t0) / (t1 - t0) if t1 > t0 else 0
                    px[x, y] = tuple(int(a + (b - a) * f) for a, b in zip(c0, c1))
                    break
    return img


def paste_disc(canvas, cx, cy, radius, letter, angle, font_size):
    d = s(radius * 2)
    disc = disc_gradient(d).convert("RGBA")
    mask = Image.new("L", (d, d), 0)
    ImageDraw.Draw(mask).ellipse([0, 0, d - 1, d - 1], fill=255)
    disc.putalpha(mask)
    draw = ImageDraw.Draw(disc)
    draw.ellipse([0, 0, d - 1, d - 1], outline=(60, 30, 30, 255), width=s(0.8))
    font = ImageFont.truetype(ARABIC_FONT, s(font_size))
    draw.text((d / 2, d / 2 - s(2)), letter, font=font, fill=(255, 0, 0, 255), anchor="mm",
              stroke_width=s(0.3), stroke_fill=(150, 0, 0, 255))
    disc = disc.rotate(angle, resample=Image.BICUBIC, expand=True)
    canvas.alpha_composite(disc, (s(cx) - disc.width // 2, s(cy) - disc.height // 2))


def falling_keys_picture():
    w = h = s(SIZE)
    canvas = vertical_gradient((w, h), (150, 205, 255), (255, 244, 214)).convert("RGBA")
    draw = ImageDraw.Draw(canvas)
    floor = 113
    # The field's borders and the zone marks on its left, as in the game.
    draw.line([(s(8), s(floor)), (s(118), s(floor))], fill=(220, 0, 0, 255), width=s(2))
    draw.line([(s(8), s(6)), (s(8), s(floor))], fill=(220, 0, 0, 255), width=s(1))
    for i in range(5):
        y = 6 + (floor - 6) * i / 4
        draw.line([(s(3), s(y)), (s(8), s(y))], fill=(20, 20, 20, 255), width=s(1))
    # Motion streaks above the falling discs.
    for cx, cy, length in ((34, 30, 22), (66, 58, 30), (98, 92, 14)):
        for dx in (-7, 0, 7):
            x = cx + dx
            draw.line([(s(x), s(cy - 17 - length)), (s(x), s(cy - 17))], fill=(255, 255, 255, 150), width=s(1.5))
    # The bounce arc of the lowest disc.
    draw.arc([s(84), s(80), s(116), s(112)], 200, 340, fill=(255, 255, 255, 200), width=s(1.2))
    paste_disc(canvas, 34, 30, 15, "ش", 18, 17)
    paste_disc(canvas, 66, 58, 15, "س", -12, 17)
    paste_disc(canvas, 98, 92, 15, "ب", 6, 17)
    return canvas


def space_keys_picture():
    w = h = s(SIZE)
    canvas = Image.new("RGBA", (w, h))
    px = canvas.load()
    cx, cy = w * 0.45, h * 0.4
    for y in range(h):
        for x in range(w):
            t = min(1.0, math.hypot(x - cx, y - cy) / (w * 0.8))
            px[x, y] = (int(25 * (1 - t) + 2), int(30 * (1 - t) + 4), int(80 * (1 - t) + 16), 255)
    draw = ImageDraw.Draw(canvas)
    rng = random.Random(7)
    for _ in range(70):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        r = rng.choice((0.4, 0.5, 0.7, 1.0))
        b = rng.randint(150, 255)
        draw.ellipse([s(x - r), s(y - r), s(x + r), s(y + r)], fill=(b, b, 255, 255))
    # A ringed planet in the upper right corner.
    draw.ellipse([s(88), s(6), s(114), s(32)], fill=(230, 150, 60, 255))
    draw.ellipse([s(92), s(10), s(108), s(22)], fill=(245, 185, 100, 255))
    draw.arc([s(80), s(14), s(122), s(26)], -20, 200, fill=(250, 220, 160, 255), width=s(1.6))
    # The ship at the bottom and its laser beam towards the marked letter.
    target = (72, 56)
    draw.line([(s(46), s(108)), (s(target[0] - 5), s(target[1] + 10))], fill=(255, 60, 60, 255), width=s(2))
    draw.line([(s(46), s(108)), (s(target[0] - 5), s(target[1] + 10))], fill=(255, 220, 220, 255), width=s(0.7))
    draw.polygon([(s(46), s(100)), (s(38), s(120)), (s(46), s(115)), (s(54), s(120))], fill=(200, 210, 230, 255))
    font = ImageFont.truetype(ARABIC_FONT, s(14))

    def ball(x, y, r, letter, colour):
        glow = Image.new("RGBA", (w, h))
        ImageDraw.Draw(glow).ellipse([s(x - r - 3), s(y - r - 3), s(x + r + 3), s(y + r + 3)],
                                     fill=colour + (110,))
        canvas.alpha_composite(glow.filter(ImageFilter.GaussianBlur(s(2))))
        d = ImageDraw.Draw(canvas)
        d.ellipse([s(x - r), s(y - r), s(x + r), s(y + r)], fill=colour + (255,), outline=(255, 255, 255, 255),
                  width=s(1))
        d.ellipse([s(x - r * 0.8), s(y - r * 0.85), s(x - r * 0.45), s(y - r * 0.55)], fill=(255, 255, 255, 80))
        d.text((s(x), s(y - 1.5)), letter, font=font, fill=(255, 255, 255, 255), anchor="mm")

    ball(26, 34, 12, "ك", (60, 90, 200))
    ball(100, 80, 12, "م", (150, 60, 190))
    ball(target[0], target[1], 12, "ن", (40, 130, 190))
    # The green target circle around the letter that may be shot.
    tx, ty = target
    draw = ImageDraw.Draw(canvas)
    draw.ellipse([s(tx - 17), s(ty - 17), s(tx + 17), s(ty + 17)], outline=(40, 255, 60, 255), width=s(2))
    for ax, ay in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        draw.line([(s(tx + ax * 13), s(ty + ay * 13)), (s(tx + ax * 21), s(ty + ay * 21))],
                  fill=(40, 255, 60, 255), width=s(2))
    return canvas


def save_picture(img, name):
    small = img.resize((SIZE, SIZE), Image.LANCZOS)
    small.save(os.path.join(IMAGES, name), optimize=True)


# --- Sounds

def write_mp3(samples, name, bitrate):
    peak = max(1e-9, max(abs(v) for v in samples))
    gain = 0.8 / peak
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        with wave.open(wav, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(v * gain * 32767)) for v in samples))
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(bitrate), "--noreplaygain", "--strictly-enforce-ISO",
                        wav, os.path.join(MEDIA, name)], check=True)


def laser_shot():
    seconds = 0.32
    count = int(RATE * seconds)
    rng = random.Random(3)
    out = []
    phase = 0.0
    for i in range(count):
        x = i / count
        freq = 1900 * (0.09 ** x) + 120  # falling sweep
        phase += 2 * math.pi * freq / RATE
        tone = math.sin(phase) + 0.35 * math.sin(3 * phase) + 0.2 * math.copysign(1.0, math.sin(phase))
        env = min(1.0, i / (0.004 * RATE)) * math.exp(-4.5 * x)
        out.append(env * (tone + 0.08 * rng.uniform(-1, 1) * (1 - x)))
    return out


def main():
    os.makedirs(IMAGES, exist_ok=True)
    os.makedirs(MEDIA, exist_ok=True)
    save_picture(falling_keys_picture(), "game_falling_keys_124_ar.png")
    save_picture(space_keys_picture(), "game_space_keys_124_ar.png")
    write_mp3(laser_shot(), "lasergun.mp3", 96)


if __name__ == "__main__":
    main()
