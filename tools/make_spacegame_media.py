#!/usr/bin/python3
"""Draws the pictures and synthesises the sounds of the keys-in-space game into resources/spacegame/images/.

Run from anywhere: /usr/bin/python3 tools/make_spacegame_media.py
Needs PIL (python3-pil) and lame (for the background music). Output is repeatable: every random choice is seeded.
"""
import math
import os
import random
import struct
import subprocess
import tempfile
import wave

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "spacegame", "images")
SS = 4  # supersampling factor for clean edges
RATE = 22050


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def big(w, h, mode="RGB", colour=(0, 0, 0)):
    img = Image.new(mode, (w * SS, h * SS), colour)
    return img, ImageDraw.Draw(img)


def small(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- star field (tiles seamlessly)

def star_field():
    w, h = 640, 480
    rnd = random.Random(640480)
    img = Image.new("RGB", (w, h), (6, 8, 22))
    px = img.load()
    # A faint nebula: a few soft blobs, drawn on a 3 x 3 tile so they wrap around the edges.
    neb = Image.new("RGB", (w * 3, h * 3), (0, 0, 0))
    nd = ImageDraw.Draw(neb)
    blobs = [(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(60, 150),
              rnd.choice([(40, 20, 70), (15, 35, 75), (55, 20, 45)])) for _ in range(7)]
    for ox in range(3):
        for oy in range(3):
            for bx, by, r, c in blobs:
                x, y = bx + ox * w, by + oy * h
                nd.ellipse((x - r, y - r, x + r, y + r), fill=c)
    neb = neb.filter(ImageFilter.GaussianBlur(45)).crop((w, h, 2 * w, 2 * h))
    img = Image.blend(img, neb, 0.55)
    img = Image.eval(img, lambda v: min(255, v + 4))
    px = img.load()

    def add(x, y, c, a):
        x %= w
        y %= h
        r, g, b = px[x, y]
        px[x, y] = (min(255, int(r + c[0] * a)), min(255, int(g + c[1] * a)), min(255, int(b + c[2] * a)))

    for _ in range(900):  # dim single-pixel stars
        c = rnd.choice([(255, 255, 255), (200, 210, 255), (255, 235, 200)])
        add(rnd.randrange(w), rnd.randrange(h), c, rnd.uniform(0.15, 0.6))
    for _ in range(70):  # brighter stars with a small glow
        x, y = rnd.randrange(w), rnd.randrange(h)
        c = rnd.choice([(255, 255, 255), (190, 205, 255), (255, 225, 180)])
        add(x, y, c, 1.0)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            add(x + dx, y + dy, c, 0.35)
    for _ in range(8):  # a few sparkling stars with rays
        x, y = rnd.randrange(w), rnd.randrange(h)
        for d in range(1, 6):
            a = 0.7 / d
            for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
                add(x + dx, y + dy, (220, 230, 255), a)
        add(x, y, (255, 255, 255), 1.0)
    img.save(out("gamemedia", "FIELD.png"), optimize=True)


# ---------------------------------------------------------------- target circle, two blink phases

# JPEG has no transparency: the aim and the decorative objects sit on the star field's own dark blue.
AIM_BACK = (8, 12, 26)
OBJECT_BACK = (9, 11, 27)


def aim(bright, path):
    n = 64
    img, d = big(n, n, colour=AIM_BACK)
    c = n * SS / 2
    green = (60, 255, 90) if bright else (20, 140, 45)
    glow = (30, 120, 45) if bright else (12, 60, 22)
    # soft glow, then rings
    for r, col, wid in ((29, glow, 5), (28, green, 3), (19, green, 2) if bright else (19, glow, 2)):
        R = r * SS
        d.ellipse((c - R, c - R, c + R, c + R), outline=col, width=wid * SS)
    # cross hairs with a gap in the middle, and four notches on the outer ring
    for a in range(4):
        ang = a * math.pi / 2 + (0 if bright else math.pi / 4)
        x1, y1 = c + math.cos(ang) * 8 * SS, c + math.sin(ang) * 8 * SS
        x2, y2 = c + math.cos(ang) * 31 * SS, c + math.sin(ang) * 31 * SS
        d.line((x1, y1, x2, y2), fill=green, width=2 * SS)
    R = 2 * SS
    d.ellipse((c - R, c - R, c + R, c + R), fill=green)
    small(img, n, n).save(path, quality=92)


# ---------------------------------------------------------------- decorative spinning objects

def donut(frame, frames, w, h, path):
    """A glowing orange torus seen at a slant, with a bright spot running round it."""
    img, d = big(w, h, colour=OBJECT_BACK)
    cx, cy = w * SS / 2, h * SS / 2
    rx, ry = 6.5 * SS, 4.6 * SS
    tube = 2.3 * SS
    spot = 2 * math.pi * frame / frames
    steps = 72
    for i in range(steps):
        a = 2 * math.pi * i / steps
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        near = (math.cos(a - spot) + 1) / 2
        base = 0.45 + 0.55 * (math.sin(a) + 1) / 2  # the near half of the ring is lit more
        k = base * (0.55 + 0.45 * near ** 3)
        col = (int(255 * k), int(150 * k), int(40 * k + 80 * near ** 6))
        d.ellipse((x - tube, y - tube, x + tube, y + tube), fill=col)
    sx, sy = cx + rx * math.cos(spot), cy + ry * math.sin(spot)
    R = 1.6 * SS
    d.ellipse((sx - R, sy - R, sx + R, sy + R), fill=(255, 255, 210))
    small(img, w, h).save(path, quality=92)


def crystal(frame, frames, n, path):
    """A turning blue four-pointed crystal that loops after 40 frames."""
    img, d = big(n, n, colour=OBJECT_BACK)
    c = n * SS / 2
    turn = math.pi * frame / frames  # half a turn in 40 frames; the four-fold shape then looks as at frame 0
    pts = []
    for i in range(8):
        a = turn + i * math.pi / 4
        r = (7.6 if i % 2 == 0 else 2.6) * SS
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.polygon(pts, fill=(60, 150, 255))
    inner = [(c + (px - c) * 0.55, c + (py - c) * 0.55) for px, py in pts]
    d.polygon(inner, fill=(170, 225, 255))
    R = 1.4 * SS
    d.ellipse((c - R, c - R, c + R, c + R), fill=(255, 255, 255))
    small(img, n, n).save(path, quality=92)


# ---------------------------------------------------------------- explosion, ten frames with transparency

def explosion(frame, path):
    n = 100
    rnd = random.Random(4242)
    t = frame / 9.0
    img, d = big(n, n, "RGBA", (0, 0, 0, 0))
    c = n * SS / 2
    fade = 1.0 - 0.92 * t ** 1.6
    # fire ball: puffs round the centre, layered from dark red outside to a white core that cools away
    radius = (10 + 34 * math.sqrt(t)) * SS
    puffs = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.2, 0.75), rnd.uniform(0.35, 0.6)) for _ in range(14)]
    layers = [(1.0, (190, 35, 10)), (0.8, (255, 105, 20)), (0.58, (255, 185, 60)), (0.32, (255, 245, 205))]
    for k, (scale, col) in enumerate(layers):
        if k == 3 and t > 0.6:
            continue
        a = int(255 * fade * (0.55 + 0.15 * k))
        for ang, dist, size in puffs:
            px, py = c + math.cos(ang) * dist * radius * scale, c + math.sin(ang) * dist * radius * scale
            r = radius * scale * size * (1 - 0.4 * t * (k / 3))
            d.ellipse((px - r, py - r, px + r, py + r), fill=col + (a,))
        r = radius * scale * 0.6
        d.ellipse((c - r, c - r, c + r, c + r), fill=col + (a,))
    # shock ring
    rr = (14 + 36 * t) * SS
    d.ellipse((c - rr, c - rr, c + rr, c + rr), outline=(255, 220, 150, int(200 * fade)), width=int((3 - 2 * t) * SS) + 1)
    # sparks flying outwards (the same sparks in every frame, further out each time)
    for _ in range(22):
        ang = rnd.uniform(0, 2 * math.pi)
        speed = rnd.uniform(0.6, 1.0)
        r1 = (8 + 40 * t * speed) * SS
        r2 = r1 + (4 + 4 * (1 - t)) * SS
        col = (255, rnd.randint(180, 240), 80, int(255 * fade))
        d.line((c + r1 * math.cos(ang), c + r1 * math.sin(ang), c + r2 * math.cos(ang), c + r2 * math.sin(ang)),
               fill=col, width=2 * SS)
    img = img.filter(ImageFilter.GaussianBlur(SS * 0.8))
    small(img, n, n).save(path, optimize=True)


# ---------------------------------------------------------------- sounds

def write_wav(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def target_sound():
    """Two short rising beeps: the lock-on tone of the target circle."""
    out_s = []
    for start, f0, f1 in ((0.0, 880, 1320), (0.18, 1100, 1650)):
        n = int(0.14 * RATE)
        pad = int(start * RATE) - len(out_s)
        out_s.extend([0.0] * max(0, pad))
        ph = 0.0
        for i in range(n):
            t = i / n
            f = f0 + (f1 - f0) * t
            ph += 2 * math.pi * f / RATE
            env = min(1.0, i / (0.005 * RATE)) * (1 - t) ** 1.5
            out_s.append(0.45 * env * (math.sin(ph) + 0.25 * math.sin(2 * ph)))
    out_s.extend([0.0] * int(0.05 * RATE))
    write_wav(out("gamemedia", "greencircle.wav"), out_s)


def explosion_sound():
    """Filtered noise with a falling thump."""
    rnd = random.Random(2)
    n = int(0.9 * RATE)
    lp = 0.0
    ph = 0.0
    s = []
    for i in range(n):
        t = i / n
        cutoff = 0.35 * (1 - t) ** 2 + 0.02
        lp += cutoff * (rnd.uniform(-1, 1) - lp)
        ph += 2 * math.pi * (90 - 55 * t) / RATE
        env = min(1.0, i / (0.004 * RATE)) * math.exp(-4.5 * t)
        s.append(env * (1.6 * lp + 0.55 * math.sin(ph) * math.exp(-3 * t)))
    write_wav(out("gamemedia", "explosion2.wav"), s)


# A calm minor arpeggio over a drone; the same notes make the MIDI file and the rendered loop.
TEMPO_US = 500000  # a quarter note lasts 0.5 s
ARP = [57, 60, 64, 69, 64, 60, 55, 59, 62, 67, 62, 59, 53, 57, 60, 65, 60, 57, 52, 56, 59, 64, 59, 56]
EIGHTH = 240  # ticks, with 480 ticks a quarter


def midi_file():
    def vlq(v):
        b = [v & 0x7F]
        v >>= 7
        while v:
            b.insert(0, 0x80 | (v & 0x7F))
            v >>= 7
        return bytes(b)

    ev = bytearray()
    ev += vlq(0) + b"\xFF\x51\x03" + TEMPO_US.to_bytes(3, "big")
    ev += vlq(0) + b"\xC0\x58"  # program: pad
    ev += vlq(0) + b"\xC1\x5A"
    for bar in range(4):
        root = ARP[bar * 6] - 12
        ev += vlq(0) + bytes([0x91, root, 60])
        for k in range(6):
            note = ARP[bar * 6 + k]
            ev += vlq(0) + bytes([0x90, note, 80])
            ev += vlq(EIGHTH) + bytes([0x80, note, 0])
        ev += vlq(0) + bytes([0x81, root, 0])
    ev += vlq(0) + b"\xFF\x2F\x00"
    data = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(ev)) + bytes(ev)
    with open(out("gamemedia", "spacegamebackground.mid"), "wb") as f:
        f.write(data)


def music_loop():
    """Renders the arpeggio twice as a soft loop and encodes it as MP3 with lame."""
    step = 0.25  # seconds per eighth note
    total = int(len(ARP) * step * 2 * RATE)
    buf = [0.0] * total

    def tone(start, dur, midi, amp, bright):
        f = 440.0 * 2 ** ((midi - 69) / 12)
        a0 = int(start * RATE)
        n = int(dur * RATE)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / 0.02) * math.exp(-t * (1.2 if bright else 0.4))
            v = math.sin(2 * math.pi * f * t) + bright * 0.3 * math.sin(4 * math.pi * f * t)
            j = (a0 + i) % total  # the tail wraps round, so the loop is seamless
            buf[j] += amp * env * v

    for rep in range(2):
        for k, note in enumerate(ARP):
            tone((rep * len(ARP) + k) * step, 0.9, note, 0.16, 1.0)
        for bar in range(4):
            tone((rep * len(ARP) + bar * 6) * step, 6 * step + 0.6, ARP[bar * 6] - 12, 0.18, 0.0)
    peak = max(abs(v) for v in buf) or 1.0
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "loop.wav")
        write_wav(wav, [0.8 * v / peak for v in buf])
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", "--resample", "22.05", wav,
                        out("gamemedia", "spacegamebackground.mp3")], check=True)


def main():
    star_field()
    aim(True, out("greencircle", "aim_a.jpg"))
    aim(False, out("greencircle", "aim_b.jpg"))
    for f in range(40):
        donut(f, 36, 16, 15, out("donuts2", "donuts2_%d.jpeg" % f))
        crystal(f, 40, 16, out("donuts3", "donuts3_%d.jpeg" % f))
    for f in range(10):
        explosion(f, out("explosion2", "explo2_%d.png" % f))
    target_sound()
    explosion_sound()
    midi_file()
    music_loop()


if __name__ == "__main__":
    main()
