#!/usr/bin/python3
"""Writes the "Lessons" context of the three translation files: the lesson window's interface texts, the key
lists of the lessons and the eighteen lesson texts of each file.

Run from the project root: /usr/bin/python3 tools/make_lessons.py
Only the <context> block named Lessons is replaced; every other block of the files stays byte for byte.
The lesson texts are composed from the lesson data below: the prose of each lesson (English and Arabic), the
characters it teaches, and the practice words. Which key types a character, its finger, hand and colour are
looked up in the layout of the file (PC or Macintosh), so every file teaches its own keys.
"""
import os

import tsfile
from lessoncontent import render_lesson
from make_practice_texts import texts_for
from tsfile import message

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, 'resources', 'tr', 'lang')

# Key lists of lessons 1 to 18 (key names, not captions). The Macintosh file differs where it has its own list.
KEY_LISTS_PC = {
    1: "R3_1 R3_2 R3_3 R3_4 R3_7 R3_8 R3_9 R3_10",
    2: "R2_3 R2_8 R3_3 R3_8",
    3: "R3_7 R4_7 R3_4 R2_5",
    4: "R2_4 R4_10 R3_9 R3_4",
    5: "R3_7 R4_8 R3_9 R2_9",
    6: "R3_10 R2_11 R3_6 R3_7",
    7: "R2_7 R4_4 R3_7 R3_3",
    8: "R3_5 R2_2 R3_4 R2_2 R3_2",
    9: "R2_10 R4_9 R4_5 R3_4 R3_8 R3_10",
    10: "R3_11 R2_12 R2_6 R3_10 R3_4 R3_7",
    11: "R2_1 R1_1 R4_11 R3_1 R3_10",
    12: "R4_3 R4_2 R4_5 R3_4 R3_2 R3_3",
    13: "Shift R2_1 R2_2 R3_1 R3_2",
    14: "Shift R2_3 R2_4 R3_3 R3_4",
    15: "Shift R3_1 R3_2",
    16: "Shift R4_3 R1_1 R3_3 R3_1",
    17: "Shift R3_7 R2_6 R3_4",
    18: "Shift R3_8 R4_9 R2_10 R4_11",
}
KEY_LISTS_MAC = dict(KEY_LISTS_PC)
KEY_LISTS_MAC.update({
    3: "Shift R3_7 R3_3 R3_4 R2_5",
    4: "R2_4 R4_6 R3_9 R3_4 R3_7",
    5: "R3_7 R2_12 R3_9 R2_9 R3_10",
    7: "Shift R2_7 R4_8 R3_7",
    9: "R2_10 R3_8 R3_10 R3_7 R4_8",
    10: "R3_3 R4_3 R3_7 R2_6 R3_4 R4_5",
    11: "R2_1 R3_1 R3_2 R4_2 R3_4 R4_4 R3_3",
    12: "Shift R3_4 R4_5 R4_4 R3_7 R4_7 R3_3",
})

# Interface texts of the lesson window: source text -> (PC Arabic, Macintosh Arabic). The English-interface
# file shows the source texts, except for the window title.
INTERFACE = [
    ("Form", "دروس تعلم الكتابة", "دروس تعلم الكتابة"),
    ("Arabic Windows Keyboard", "لوحة مفاتيح ويندوز العربية", "لوحة مفاتيح ماكنتوش العربية"),
    ("Lesson number", "الدرس رقم", "الدرس رقم"),
    ("Previous lesson", "الدرس السابق", "الدرس السابق"),
    ("Practise lesson", "تدرب على الدرس", "تدرب على الدرس"),
    ("Learn lesson", "تعلم الدرس", "تعلم الدرس"),
    ("Play typing game", "العب لعبة الكتابة", "العب لعبة الكتابة"),
    ("Play game", "العب", "العب"),
    ("Next lesson", "الدرس التالي", "الدرس التالي"),
    ("BACK", "حذف", "حذف"),
    ("TAB", "TAB", "TAB"),
    ("CAPS", "CAPS", "CAPS"),
    ("CTRL", "CTRL", "CTRL"),
    ("SHIFT", "SHIFT", "SHIFT"),
    ("Enter", "ادخال", "ادخال"),
]
ENGLISH_INTERFACE = {"Form": "Language training lessons"}

LESSON_COUNT = 33
LAST_WITH_CONTENT = 18


def lesson_text_source(n):
    return "add text of lesson %d here in the translation file" % n


def key_list_source(n):
    blanks = " " if n in (3, 4, 5, 10, 16) else "  "
    return "lesson %d key of interest. ex:%sR1_3 Shift Ctrl" % (n, blanks)


def lessons_block(flavour):
    """flavour: 'en' (English interface, PC layout), 'ar' (Arabic, PC layout), 'mac' (Arabic, Macintosh)."""
    out = []
    for source, ar, mac in INTERFACE:
        if flavour == 'en':
            out.append(message(source, ENGLISH_INTERFACE.get(source, '')))
        else:
            out.append(message(source, ar if flavour == 'ar' else mac))
    key_lists = KEY_LISTS_MAC if flavour == 'mac' else KEY_LISTS_PC
    # The practice texts of the same file: a lesson whose text is blank does not send the user to it.
    practice_texts = texts_for(flavour)
    for n in range(1, LESSON_COUNT + 1):
        if n <= LAST_WITH_CONTENT:
            text = render_lesson(n, flavour, key_lists[n], practice_texts[n] is not None)
        elif n == 19 or (n == 20 and flavour != 'en'):
            text = ' '
        else:
            text = None
        out.append(message(lesson_text_source(n), text))
        if n == 25:
            continue
        out.append(message(key_list_source(n), key_lists.get(n)))
    return ''.join(out)


def main():
    for name, flavour in (('ar_en_us.ts', 'en'), ('ar_ar_ar.ts', 'ar'), ('ar_ar_eg.ts', 'mac')):
        path = os.path.join(TS_DIR, name)
        tsfile.write(path, tsfile.replace_context(tsfile.read(path), 'Lessons', lessons_block(flavour)))


if __name__ == '__main__':
    main()
