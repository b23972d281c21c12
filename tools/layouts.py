"""The two Arabic keyboard layouts of the translation files: the captions of the 48 letter keys, plain and
shifted, row by row, as a key of the on-screen keyboard shows them (row 1 is the digit row, row 4 the lower row;
columns count from the left as in the key names "R1_1" to "R4_11").

PC is the layout of ar_en_us.ts and ar_ar_ar.ts, MAC that of ar_ar_eg.ts. Used by every generator that needs
captions: keyboard_captions.py writes them into the files, lessoncontent.py and make_practice_texts.py look keys
up in them.
"""

PC = {
    1: [("ذ", "ّ"), ("1", "!"), ("2", "@"), ("3", "#"), ("4", "$"), ("5", "٪"), ("6", "^"), ("7", "&"),
        ("8", "*"), ("9", ")"), ("0", "("), ("-", "ـ"), ("=", "+")],
    2: [("ض", "َ"), ("ص", "ً"), ("ث", "ُ"), ("ق", "ٌ"), ("ف", "ل"), ("غ", "إ"), ("ع", "‘"), ("ه", "÷"),
        ("خ", "×"), ("ح", "؛"), ("ج", "<"), ("د", ">")],
    3: [("ش", "ِ"), ("س", "ٍ"), ("ي", "]"), ("ب", "["), ("ل", "ل"), ("ا", "أ"), ("ت", "ـ"), ("ن", "،"),
        ("م", "/"), ("ك", ":"), ("ط", '"'), ("\\", "|")],
    4: [("٫", "٬"), ("ئ", "~"), ("ء", "ْ"), ("ؤ", "}"), ("ر", "{"), ("لا", "لا"), ("ى", "آ"), ("ة", "’"),
        ("و", ","), ("ز", "."), ("ظ", "؟")],
}
MAC = {
    1: [("§", "±"), ("1", "!"), ("2", "@"), ("3", "#"), ("4", "$"), ("5", "٪"), ("6", "^"), ("7", "&"),
        ("8", "*"), ("9", ")"), ("0", "("), ("-", "ـ"), ("=", "+")],
    2: [("ض", "َ"), ("ص", "ً"), ("ث", "ِ"), ("ق", "ٍ"), ("ف", "ُ"), ("غ", "ٌ"), ("ع", "ْ"), ("ه", "ّ"),
        ("خ", "]"), ("ح", "["), ("ج", "}"), ("ة", "{")],
    3: [("ش", "«"), ("س", "»"), ("ي", "ى"), ("ب", " "), ("ل", " "), ("ا", "آ"), ("ت", " "), ("ن", "٫"),
        ("م", "٬"), ("ك", ":"), ("؛", '"'), ("\\", "|")],
    4: [("ـ", " "), ("ظ", "'"), ("ط", " "), ("ذ", "ئ"), ("د", "ء"), ("ز", "أ"), ("ر", "إ"), ("و", "ؤ"),
        ("،", ">"), (".", "<"), ("/", "؟")],
}

# The layout of each translation file.
FILES = {"ar_en_us.ts": PC, "ar_ar_ar.ts": PC, "ar_ar_eg.ts": MAC}


def plain_characters(layout):
    """Every character that a plain-layer key (or the space bar) of the layout types."""
    return set("".join(plain for row in layout.values() for plain, _ in row)) | {" "}
