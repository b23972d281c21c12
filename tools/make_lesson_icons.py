#!/usr/bin/python3
"""Draws the two 64 x 64 icons of the lesson window's buttons:
resources/images/icons/learn1.PNG (practise the lesson: an open book above a row of keys) and
resources/images/icons/login-icon.png (play the typing game: a rocket among stars, aiming at a target).
Run from the project root: /usr/bin/python3 tools/make_lesson_icons.py
Drawn at four times the size and scaled down, for smooth edges.
"""
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICONS = os.path.join(ROOT, 'resources', 'images', 'icons')
SIZE = 64
SCALE = 4
S = SIZE * SCALE


def finish(image, name):
    image.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(ICONS, name), 'PNG')


def learn_icon():
    image = Image.new('RGBA', (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    # Book cover, then the two pages curving to the spine.
    d.rounded_rectangle((14, 22, S - 14, 160), radius=18, fill=(38, 84, 160, 255))
    d.polygon([(26, 30), (S // 2 - 4, 44), (S // 2 - 4, 150), (26, 138)], fill=(250, 250, 245, 255))
    d.polygon([(S - 26, 30), (S // 2 + 4, 44), (S // 2 + 4, 150), (S - 26, 138)], fill=(250, 250, 245, 255))
    d.line([(S // 2, 40), (S // 2, 154)], fill=(20, 50, 110, 255), width=6)
    # Lines of text on both pages.
    for i in range(5):
        y = 60 + i * 16
        d.line([(40, y - 4 + i), (S // 2 - 16, y + 2 + i)], fill=(120, 130, 150, 255), width=5)
        d.line([(S // 2 + 16, y + 2 + i), (S - 40, y - 4 + i)], fill=(120, 130, 150, 255), width=5)
    # A row of keys below, coloured like the fingers on the lesson keyboard.
    colours = [(148, 186, 109), (64, 158, 201), (240, 117, 152), (133, 147, 153)]
    key = 44
    gap = 10
    x = (S - (4 * key + 3 * gap)) // 2
    for colour in colours:
        d.rounded_rectangle((x, 180, x + key, 180 + key), radius=10, fill=colour + (255,),
                            outline=(40, 40, 40, 255), width=4)
        x += key + gap
    finish(image, 'learn1.PNG')


def game_icon():
    image = Image.new('RGBA', (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.ellipse((6, 6, S - 6, S - 6), fill=(16, 20, 56, 255), outline=(90, 110, 200, 255), width=8)
    for x, y, r in [(60, 70, 5), (190, 56, 6), (206, 150, 4), (74, 190, 4), (120, 40, 3), (160, 210, 5)]:
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 220, 255))
    # Green target circle at the upper right, as in the space game.
    d.ellipse((150, 40, 222, 112), outline=(40, 220, 80, 255), width=7)
    d.line([(186, 32), (186, 120)], fill=(40, 220, 80, 255), width=5)
    d.line([(142, 76), (230, 76)], fill=(40, 220, 80, 255), width=5)
    # Rocket flying up and to the right.
    body = Image.new('RGBA', (S, S), (0, 0, 0, 0))
    b = ImageDraw.Draw(body)
    cx = S // 2
    b.polygon([(cx, 40), (cx + 26, 90), (cx + 26, 170), (cx - 26, 170), (cx - 26, 90)], fill=(235, 235, 240, 255))
    b.ellipse((cx - 12, 92, cx + 12, 116), fill=(70, 160, 230, 255), outline=(40, 40, 60, 255), width=3)
    b.polygon([(cx - 26, 130), (cx - 50, 176), (cx - 26, 166)], fill=(220, 50, 50, 255))
    b.polygon([(cx + 26, 130), (cx + 50, 176), (cx + 26, 166)], fill=(220, 50, 50, 255))
    b.polygon([(cx - 16, 170), (cx, 214), (cx + 16, 170)], fill=(255, 170, 30, 255))
    b.polygon([(cx - 8, 170), (cx, 196), (cx + 8, 170)], fill=(255, 240, 120, 255))
    body = body.rotate(-40, resample=Image.BICUBIC, center=(cx, 128), translate=(-26, 30))
    image.alpha_composite(body)
    finish(image, 'login-icon.png')


if __name__ == '__main__':
    os.makedirs(ICONS, exist_ok=True)
    learn_icon()
    game_icon()
