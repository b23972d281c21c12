"""Content of the eighteen lessons and the HTML they are rendered to (used by make_lessons.py).

Every lesson has its prose in English and Arabic, the characters it teaches and practice words. Which key
types a character, with which finger of which hand, is looked up in the keyboard layout of the file, so the
PC files and the Macintosh file each teach their own keys with the captions that their keyboard shows.
"""
import re
from xml.sax.saxutils import escape

from layouts import MAC, PC

# Finger of every column, and the first column typed by the right hand.
FINGERS = {
    1: ([4, 4, 3, 2, 2, 1, 1, 1, 2, 3, 3, 4, 4], 7),
    2: ([4, 3, 2, 1, 1, 1, 1, 2, 3, 4, 4, 4], 7),
    3: ([4, 3, 2, 1, 1, 1, 1, 2, 3, 4, 4, 4], 6),
    4: ([4, 3, 2, 2, 1, 1, 1, 1, 2, 3, 4], 6),
}
# Left edge of every key on the on-screen keyboard: tells how far a finger reaches from its home key.
KEY_X = {
    1: [41, 75, 109, 143, 177, 211, 246, 280, 314, 348, 382, 416, 451],
    2: [84, 118, 152, 186, 220, 255, 289, 323, 357, 391, 425, 460],
    3: [94, 128, 162, 196, 230, 265, 299, 333, 367, 401, 435, 470],
    4: [86, 120, 154, 188, 222, 257, 291, 325, 359, 393, 427],
}
KEY_PITCH = 34
# Home-row column of each finger, left hand then right hand.
HOME = {(0, 4): 1, (0, 3): 2, (0, 2): 3, (0, 1): 4, (1, 1): 7, (1, 2): 8, (1, 3): 9, (1, 4): 10}

COLOURS = {1: "#859399", 2: "#f07598", 3: "#409ec9", 4: "#94ba6d", 5: "#FFF000", 6: "#00FF00"}
FINGER_EN = {0: "thumb", 1: "index finger", 2: "middle finger", 3: "ring finger", 4: "little finger"}
FINGER_AR = {0: "الإبهام", 1: "السبابة", 2: "الوسطى", 3: "البنصر", 4: "الخنصر"}
COLOUR_EN = {1: "grey", 2: "pink", 3: "blue", 4: "green", 5: "yellow", 6: "bright green"}
COLOUR_AR = {1: "الرمادي", 2: "الوردي", 3: "الأزرق", 4: "الأخضر", 5: "الأصفر", 6: "الأخضر الفاتح"}
HAND_EN = {0: "left", 1: "right"}
HAND_AR = {0: "اليسرى", 1: "اليمنى"}

MARKS = set("ًٌٍَُِّْ")
# Fonts that place a mark on a tatweel in any text direction; the first one installed is used.
MARK_FONTS = "'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma'"
MARK_NAMES_EN = {"َ": "fatha", "ً": "tanwin fath (double fatha)", "ُ": "damma", "ٌ": "tanwin damm (double damma)",
                 "ِ": "kasra", "ٍ": "tanwin kasr (double kasra)", "ْ": "sukun", "ّ": "shadda"}
MARK_NAMES_AR = {"َ": "الفتحة", "ً": "تنوين الفتح", "ُ": "الضمة", "ٌ": "تنوين الضم", "ِ": "الكسرة",
                 "ٍ": "تنوين الكسر", "ْ": "السكون", "ّ": "الشدة"}
PUNCT_NAMES_EN = {".": "full stop", "،": "Arabic comma", "؛": "Arabic semicolon", "؟": "Arabic question mark"}
PUNCT_NAMES_AR = {".": "النقطة", "،": "الفاصلة", "؛": "الفاصلة المنقوطة", "؟": "علامة الاستفهام"}


def layout_of(flavour):
    return MAC if flavour == 'mac' else PC


def finger_hand(row, col):
    fingers, right_from = FINGERS[row]
    return fingers[col - 1], (1 if col >= right_from else 0)


def find_key(char, layout):
    """(row, column, shifted) of the key that types char, plain layer first."""
    for layer in (0, 1):
        for row in (1, 2, 3, 4):
            for col, captions in enumerate(layout[row], 1):
                if captions[layer] == char:
                    return row, col, bool(layer)
    raise KeyError(char)


def shown(char, lang):
    """The character as HTML. A diacritic is shown on a tatweel so that it can be seen on its own. In the
    left-to-right English text it gets an Arabic font of its own: with the default font of some systems a mark
    there is drawn beside the tatweel, or outside a key chip, where white on white it cannot be seen at all."""
    if char not in MARKS:
        return escape(char)
    if lang != 'en':
        return escape("ـ" + char)
    return '<span style="font-family:%s;">%s</span>' % (MARK_FONTS, escape("ـ" + char))


def chip(html, finger=None):
    """A character (as HTML) drawn like a key of the on-screen keyboard, in the colour of its finger."""
    colour = COLOURS.get(finger, "#303030")
    fore = "#000000" if finger in (5, 6) else "#ffffff"
    return ('<span style="background-color:%s; color:%s; font-size:16pt; font-weight:bold;">&nbsp;%s&nbsp;</span>'
            % (colour, fore, html))


def finger_span(text, finger):
    return '<span style="color:%s; font-weight:bold;">%s</span>' % (COLOURS[finger], text)


def movement_en(row, col, finger, hand):
    home_col = HOME[(hand, finger)]
    dx = (KEY_X[row][col - 1] - KEY_X[3][home_col - 1]) / KEY_PITCH
    dr = row - 3
    if dr == 0 and abs(dx) < 0.45:
        return "it is this finger's own key on the home row, so the finger stays where it rests"
    vertical = {-2: "two rows up", -1: "one row up", 1: "one row down"}.get(dr, "")
    side = "right" if dx > 0 else "left"
    if abs(dx) < 0.45:
        horizontal = ""
    elif abs(dx) < 1.5:
        horizontal = "one key to the " + side if dr == 0 else "slightly to the " + side
    else:
        horizontal = "two keys to the " + side
    if dr == 0:
        way = horizontal + " along the home row"
    elif horizontal:
        way = vertical + " and " + horizontal
    else:
        way = vertical + ", straight " + ("up" if dr < 0 else "down")
    return "from its home key the finger reaches " + way + ", then returns"


def movement_ar(row, col, finger, hand):
    home_col = HOME[(hand, finger)]
    dx = (KEY_X[row][col - 1] - KEY_X[3][home_col - 1]) / KEY_PITCH
    dr = row - 3
    if dr == 0 and abs(dx) < 0.45:
        return "هذا هو مفتاح الإصبع نفسه في صف الارتكاز، فلا يتحرك الإصبع من مكانه"
    vertical = {-2: "صفين إلى الأعلى", -1: "صفًا واحدًا إلى الأعلى", 1: "صفًا واحدًا إلى الأسفل"}.get(dr, "")
    side = "اليمين" if dx > 0 else "اليسار"
    if abs(dx) < 0.45:
        horizontal = ""
    elif abs(dx) < 1.5:
        horizontal = ("مفتاحًا واحدًا إلى " + side) if dr == 0 else ("مائلًا قليلًا إلى " + side)
    else:
        horizontal = "مفتاحين إلى " + side
    if dr == 0:
        way = horizontal + " على الصف نفسه"
    elif horizontal.startswith("مائلًا"):
        way = vertical + " " + horizontal
    elif horizontal:
        way = vertical + " و" + horizontal
    else:
        way = vertical + " مباشرة"
    return "يمتد الإصبع من مفتاحه في صف الارتكاز " + way + " ثم يعود إلى مكانه"


# The lessons: title, prose (paragraphs and a tip) in both languages, the characters taught, practice words and,
# for the later lessons, sentences. Prose never names a key position: the tables rendered below do that from
# the layout of each file.
LESSONS = {
    1: dict(
        chars="ش س ي ب ت ن م ك".split(),
        title_en="Lesson 1: the home row, ش س ي ب and ت ن م ك",
        title_ar="الدرس الأول: صف الارتكاز، ش س ي ب، ت ن م ك",
        intro_en=[
            "Welcome to touch typing in Arabic. In this first lesson you learn where your fingers rest. This "
            "resting place is called the <b>home row</b>: the middle row of letters on the keyboard. From the home "
            "row every finger reaches its own keys, and after every key press it comes back to the same place. "
            "Touch typists do not look at the keyboard: they know where each letter is, because each finger always "
            "starts from the same key.",
            "Put your left little finger on ش, the ring finger on س, the middle finger on ي and the index finger "
            "on ب. Put your right index finger on ت, the middle finger on ن, the ring finger on م and the little "
            "finger on ك. Both thumbs rest lightly on the space bar. The keys ب and ت usually carry a small bump "
            "that you can feel, so that your index fingers find their place without looking.",
            "Every finger has a number and a colour. The on-screen keyboard above colours the keys of each lesson "
            "by the finger that types them, and this text uses the same colours:",
        ],
        intro_ar=[
            "مرحبًا بك في تعلم الكتابة باللمس على لوحة المفاتيح العربية. في هذا الدرس الأول تتعلم أين تستقر "
            "أصابعك. يسمى هذا المكان <b>صف الارتكاز</b>، وهو صف الحروف الأوسط في لوحة المفاتيح. من صف الارتكاز "
            "يصل كل إصبع إلى مفاتيحه، وبعد كل ضغطة يعود إلى المكان نفسه. من يكتب باللمس لا ينظر إلى لوحة "
            "المفاتيح، فهو يعرف مكان كل حرف لأن كل إصبع يبدأ دائمًا من المفتاح نفسه.",
            "ضع خنصر يدك اليسرى على ش، والبنصر على س، والوسطى على ي، والسبابة على ب. وضع سبابة يدك اليمنى على "
            "ت، والوسطى على ن، والبنصر على م، والخنصر على ك. ويستريح الإبهامان بخفة على مفتاح المسافة. يحمل "
            "المفتاحان ب و ت عادة نتوءًا صغيرًا تحسه بإصبعك، فتجد السبابتان مكانهما دون أن تنظر.",
            "لكل إصبع رقم ولون. تلون لوحة المفاتيح الظاهرة على الشاشة مفاتيح كل درس بلون الإصبع الذي يكتبها، "
            "ويستعمل هذا النص الألوان نفسها:",
        ],
        more_en=[
            "Keep your wrists relaxed and slightly raised and your fingers curved, and press each key with a short, "
            "light tap. After every letter the finger goes back to its key on the home row. Type the blank between "
            "words with the thumb on the space bar.",
        ],
        more_ar=[
            "أبقِ معصميك مسترخيين ومرفوعين قليلًا وأصابعك منحنية، واضغط كل مفتاح بنقرة قصيرة خفيفة. بعد كل حرف "
            "يعود الإصبع إلى مفتاحه في صف الارتكاز. واكتب المسافة بين الكلمات بالإبهام على مفتاح المسافة.",
        ],
        tip_en="Press a key of the on-screen keyboard with the mouse: the picture beside it shows the hand that "
               "types it, with a coloured dot on the finger. Release the key and the picture shows both hands "
               "resting on the home row again.",
        tip_ar="اضغط بالفأرة مفتاحًا من مفاتيح اللوحة الظاهرة على الشاشة: تعرض الصورة المجاورة لها اليد التي "
               "تكتبه، وعلى الإصبع نقطة ملونة. وعندما تترك المفتاح تعود الصورة إلى اليدين على صف الارتكاز.",
        words="بيت كتب سمك شمس بنت نسب سبت كبش مسك يكتب سكين بين تين ستين يمين مسكين كتبت نسيت بنيت سمين".split(),
    ),
    2: dict(
        chars="ث ه".split(),
        title_en="Lesson 2: ث and ه with the middle fingers",
        title_ar="الدرس الثاني: ث، ه بالإصبعين الأوسطين",
        intro_en=[
            "In this lesson the two middle fingers leave the home row for the first time. Each of them reaches "
            "one row up for its new letter: ث for the left middle finger and ه for the right one. They are "
            "practised together with ي and ن, the home keys of the middle fingers.",
            "Move only the finger that types: the other fingers stay on their home keys, and the middle finger "
            "comes back to its home key as soon as the letter is typed.",
        ],
        intro_ar=[
            "في هذا الدرس يغادر الإصبعان الأوسطان صف الارتكاز لأول مرة. يمتد كل منهما صفًا واحدًا إلى الأعلى "
            "ليكتب حرفه الجديد: ث لوسطى اليد اليسرى، و ه لوسطى اليد اليمنى. وتتدرب عليهما مع ي و ن، وهما "
            "مفتاحا الإصبعين الأوسطين في صف الارتكاز.",
            "حرك الإصبع الذي يكتب وحده، وأبقِ الأصابع الأخرى على مفاتيحها، ثم أعد الإصبع الأوسط إلى مكانه فور "
            "كتابة الحرف.",
        ],
        more_en=[
            "The letter ه takes many shapes in written Arabic (هـ at the start of a word, ـهـ in the middle, ـه at "
            "the end), but it is always the same key: the computer chooses the right shape for you.",
        ],
        more_ar=[
            "يأخذ حرف الهاء أشكالًا كثيرة في الكتابة (هـ في أول الكلمة، و ـهـ في وسطها، و ـه في آخرها)، لكنه مفتاح "
            "واحد دائمًا، والحاسوب يختار الشكل المناسب بنفسه.",
        ],
        tip_en="Say each letter quietly as you type it: it helps your fingers remember the way.",
        tip_ar="انطق كل حرف بصوت خافت وأنت تكتبه، فذلك يساعد أصابعك على حفظ الطريق.",
        words="ثمن ثبت مثبت كثيب ثمين بهت نهب سهم بيته كتبه منه نبهت ثم هي هم همس مهن بينهم منهم".split(),
    ),
    3: dict(
        chars="ت ى ف ب".split(),
        title_en="Lesson 3: ت ى ف ب",
        title_ar="الدرس الثالث: ت ى ف ب",
        intro_en=[
            "This lesson adds the letters ف and ى and practises them together with ت and ب, the home keys of the "
            "two index fingers. The index fingers are the strongest and most mobile fingers; each of them looks "
            "after its own column of keys and the column next to it, towards the middle of the keyboard.",
            "ى (alif maqsura) looks like ي without its two dots and is written only at the end of a word, as in "
            "فتى and مشى. Take care not to type ي where ى belongs: to the computer they are different letters.",
        ],
        intro_ar=[
            "يضيف هذا الدرس الحرفين ف و ى، وتتدرب عليهما مع ت و ب، وهما مفتاحا السبابتين في صف الارتكاز. السبابة "
            "أقوى الأصابع وأكثرها حركة، ولهذا تعتني كل سبابة بعمودها من المفاتيح وبالعمود المجاور له نحو وسط لوحة "
            "المفاتيح.",
            "الألف المقصورة ى تشبه الياء بلا نقطتين، ولا تأتي إلا في آخر الكلمة مثل فتى ومشى. انتبه ألا تكتب ي في "
            "موضع ى، فهما حرفان مختلفان عند الحاسوب.",
        ],
        tip_en="Type slowly and evenly at first. Speed comes by itself with practice, while a mistake that "
               "becomes a habit is hard to lose.",
        tip_ar="اكتب ببطء وانتظام في البداية؛ السرعة تأتي وحدها مع التمرين، أما الخطأ الذي يصير عادة فيصعب "
               "التخلص منه.",
        words="فتى نفى مشى بكى ينفي سفن كيف سيف نفس فيه فهم كشف نسف نفت يكفي منفى مستشفى مبنى".split(),
    ),
    4: dict(
        chars="ق ز م ب".split(),
        title_en="Lesson 4: ق ز م ب",
        title_ar="الدرس الرابع: ق ز م ب",
        intro_en=[
            "Two new letters: ق and ز. They are practised together with م and ب, which you know already. The "
            "table shows which finger types each of them on your keyboard; keep the other fingers resting on the "
            "home row while one finger reaches out.",
            "ق has two dots above it and ف only one: say the letter as you type it so that you do not mix them "
            "up. ز is the letter ر with a dot.",
        ],
        intro_ar=[
            "حرفان جديدان: ق و ز، وتتدرب عليهما مع م و ب اللذين تعرفهما. يبين الجدول الإصبع الذي يكتب كل حرف "
            "منهما على لوحة مفاتيحك، فأبقِ الأصابع الأخرى على صف الارتكاز بينما يمتد إصبع واحد.",
            "للقاف نقطتان فوقها وللفاء نقطة واحدة، فانطق الحرف وأنت تكتبه حتى لا تخلط بينهما. والزاي هي الراء "
            "بنقطة.",
        ],
        tip_en="When you miss a key, do not look at your hands. Look at the hand picture beside the keyboard, "
               "or press the key with the mouse to see the right finger.",
        tip_ar="إذا أخطأت مفتاحًا فلا تنظر إلى يديك، بل انظر إلى صورة اليد بجانب لوحة المفاتيح، أو اضغط المفتاح "
               "بالفأرة لترى الإصبع الصحيح.",
        words="قسم زيت قفز زمن سقف نزف زنبق بقي يقيس مقبس تقي زيتي قمقم قزم زبيب".split(),
    ),
    5: dict(
        chars="ت م خ ة".split(),
        title_en="Lesson 5: ت م خ ة",
        title_ar="الدرس الخامس: ت م خ ة",
        intro_en=[
            "This lesson teaches the letters خ and ة together with ت and م. خ is the letter ح with a dot above "
            "it. ة (taa marbuta) ends a great many Arabic words, such as بسمة, خيمة and سمكة.",
            "ة has a key of its own: it is not the letter ه with two dots added. Use its own key every time you "
            "write it.",
        ],
        intro_ar=[
            "يعلمك هذا الدرس الحرفين خ و ة مع ت و م. الخاء هي الحاء بنقطة فوقها. والتاء المربوطة ة تختم كلمات "
            "عربية كثيرة مثل بسمة وخيمة وسمكة.",
            "للتاء المربوطة مفتاح خاص بها، وليست هاءً أضيفت إليها نقطتان، فاستعمل مفتاحها كلما كتبتها.",
        ],
        tip_en="Keep a steady rhythm: even key presses are better than quick bursts followed by pauses.",
        tip_ar="حافظ على إيقاع ثابت: الضغطات المتساوية في الزمن أفضل من دفعات سريعة تتبعها وقفات.",
        words="خبز خيمة خمسة شيخ نسخة مخزن بخت خفيف ثقة بسمة قمة نخبة سمكة شبكة خزنة".split(),
    ),
    6: dict(
        chars="ك ج ت ا".split(),
        title_en="Lesson 6: ك ج ت ا",
        title_ar="الدرس السادس: ك ج ت ا",
        intro_en=[
            "ا (alif) is one of the most frequent letters of Arabic, so it pays to learn it well. With it comes "
            "ج, and both are practised together with ك and ت.",
            "ج lies in the upper row. Make sure that the finger comes back to the home row after typing it, "
            "before you type the next letter.",
        ],
        intro_ar=[
            "الألف ا من أكثر الحروف تكرارًا في العربية، فمن المفيد أن تتقنها. ومعها في هذا الدرس الجيم ج، "
            "وتتدرب عليهما مع ك و ت.",
            "الجيم في الصف العلوي، فاحرص على أن يعود الإصبع إلى صف الارتكاز بعد كتابتها، ثم اكتب الحرف التالي.",
        ],
        tip_en="Remember: do not look at the keyboard. If you cannot find a letter, press it with the mouse on "
               "the on-screen keyboard to see the finger that types it.",
        tip_ar="تذكر: لا تنظر إلى لوحة المفاتيح. إن لم تجد حرفًا فاضغطه بالفأرة على لوحة المفاتيح الظاهرة على "
               "الشاشة لترى الإصبع الذي يكتبه.",
        words="كتاب باب تاج جبن نجاة مكتبة سجن ثابت فاكهة قاسم مكان زجاج خاتم جاسم باقة نجمة".split(),
    ),
    7: dict(
        chars="ع ؤ".split(),
        title_en="Lesson 7: ع and ؤ",
        title_ar="الدرس السابع: ع، ؤ",
        intro_en=[
            "ع (ain) is a letter of Arabic that has no match in English, and it is frequent in everyday words "
            "such as عين, عمل and علم. ؤ is the hamza written on a waw, as in مؤمن and سؤال. Both are practised "
            "together with letters that you know already.",
            "Look in the table for the finger that types ؤ on your keyboard: the hamza on waw is a character of "
            "its own, not a waw followed by a hamza.",
        ],
        intro_ar=[
            "العين ع من الحروف الخاصة بالعربية، وهي كثيرة في الكلمات اليومية مثل عين وعمل وعلم. والهمزة على "
            "الواو ؤ تأتي في كلمات مثل مؤمن وسؤال. وتتدرب عليهما مع حروف تعرفها من قبل.",
            "ابحث في الجدول عن الإصبع الذي يكتب ؤ على لوحتك: الهمزة على الواو حرف قائم بذاته، وليست واوًا تتبعها "
            "همزة.",
        ],
        tip_en="When a finger reaches into another row, keep the hand where it is and move only the finger.",
        tip_ar="حين يمتد إصبع إلى صف آخر أبقِ اليد في مكانها، ولا تحرك إلا الإصبع.",
        words="عين عمق جمع معنى مؤمن عنب عجب تعب نعم شعب عشب عاش مؤسسة مؤقت مؤنث عجين ساعة تؤمن".split(),
    ),
    8: dict(
        chars="ص ل".split(),
        title_en="Lesson 8: ص and ل",
        title_ar="الدرس الثامن: ص، ل",
        intro_en=[
            "ص (sad) and ل (lam) are the new letters of this lesson; they are practised together with ب and س. "
            "ل is one of the most used letters of Arabic, because it is part of the article ال.",
            "When ل comes before ا, the two are shown joined as لا, but you type them as two letters: ل and "
            "then ا.",
        ],
        intro_ar=[
            "الصاد ص واللام ل حرفا هذا الدرس الجديدان، وتتدرب عليهما مع ب و س. واللام من أكثر حروف العربية "
            "استعمالًا لأنها في أداة التعريف «ال».",
            "حين تأتي اللام قبل الألف تظهران في الكتابة متصلتين بالشكل لا، لكنك تكتبهما حرفين متتاليين: ل ثم ا.",
        ],
        tip_en="Type the article ال with many words: الباب, الكتاب, الصيف. This alone trains your fingers on "
               "the most frequent letters of Arabic.",
        tip_ar="اكتب أداة التعريف «ال» مع كلمات كثيرة: الباب، الكتاب، الصيف. هذا التمرين وحده يدرب أصابعك على "
               "أكثر حروف العربية تكرارًا.",
        words="صيف لعب قلم سلام صلاة فصل نصل لص لصق ملعب قصص صنع لمس ليل كلام جميل خليل فلفل".split(),
    ),
    9: dict(
        chars="ح و ر".split(),
        title_en="Lesson 9: ح و ر",
        title_ar="الدرس التاسع: ح و ر",
        intro_en=[
            "Three new letters: ح, و and ر. ح has the same shape as خ and ج, without a dot. و and ر never join "
            "the letter that follows them.",
            "In this lesson some fingers reach into the upper row and others into the lower one. Follow in the "
            "table the way that each finger goes, and practise every letter on its own before the words.",
        ],
        intro_ar=[
            "ثلاثة حروف جديدة: الحاء ح والواو و والراء ر. للحاء شكل الخاء والجيم نفسه بلا نقطة، والواو والراء لا "
            "تتصلان بالحرف الذي بعدهما.",
            "في هذا الدرس يمتد بعض الأصابع إلى الصف العلوي وبعضها إلى الصف السفلي. تتبع في الجدول الطريق الذي "
            "يسلكه كل إصبع، وتمرن على كل حرف وحده قبل الكلمات.",
        ],
        tip_en="When your hands get tired, take a short break. A short practice every day does more than a long "
               "one once a week.",
        tip_ar="إذا تعبت يداك فاسترح قليلًا. التمرين القصير كل يوم أنفع من تمرين طويل مرة في الأسبوع.",
        words="حر حوت روح بحر نور حرير سور ورق حوار رحمة حروف سوق ورش وحش حليب رسول".split(),
    ),
    10: dict(
        chars="ط د غ".split(),
        title_en="Lesson 10: ط د غ",
        title_ar="الدرس العاشر: ط د غ",
        intro_en=[
            "The letters of this lesson are ط, د and غ. غ is ع with a dot above it, and د, like و and ر, never "
            "joins the letter that follows it.",
            "After this lesson your fingers know most letters of the Arabic alphabet. Try to type words of your "
            "own with the letters you have learnt.",
        ],
        intro_ar=[
            "حروف هذا الدرس الطاء ط والدال د والغين غ. الغين هي العين بنقطة فوقها، والدال مثل الواو والراء لا "
            "تتصل بالحرف الذي بعدها.",
            "بعد هذا الدرس تعرف أصابعك معظم حروف العربية. جرب أن تكتب كلمات من عندك بالحروف التي تعلمتها.",
        ],
        tip_en="Go back to earlier lessons now and then with the Previous lesson button: revision makes what "
               "you have learnt stick.",
        tip_ar="ارجع إلى الدروس السابقة من حين إلى آخر بزر «الدرس السابق»، فالمراجعة تثبت ما تعلمته.",
        words="طفل دار غرب غيمة دفتر طريق غابة مدرسة طيور دجاج غراب بطاطا دقيق غزال مطر".split(),
    ),
    11: dict(
        chars="ض ذ ظ".split(),
        title_en="Lesson 11: ض ذ ظ",
        title_ar="الدرس الحادي عشر: ض ذ ظ",
        intro_en=[
            "ض (dad) is so typical of Arabic that the language is called «the language of the dad». With it come "
            "ذ and ظ. These three letters lie far from the home row, so your fingers need a longer reach.",
            "Stretch only the finger towards the distant key and keep the hand above the home row; then bring "
            "the finger straight back. That way the other fingers do not lose their place.",
        ],
        intro_ar=[
            "الضاد ض حرف تنفرد به العربية حتى سميت «لغة الضاد». ومعها في هذا الدرس الذال ذ والظاء ظ. هذه الحروف "
            "الثلاثة بعيدة عن صف الارتكاز، فتحتاج أصابعك إلى مد أطول.",
            "مد الإصبع وحده إلى المفتاح البعيد وأبقِ اليد فوق صف الارتكاز، ثم أعد الإصبع فورًا. بهذا لا تفقد "
            "الأصابع الأخرى مكانها.",
        ],
        tip_en="Say the whole word before you type it, then type it without stopping between the letters.",
        tip_ar="انطق الكلمة كاملة قبل أن تكتبها، ثم اكتبها دون توقف بين الحروف.",
        words="ذهب ظل ضرب نظر ذكي ضيف حظ ظهر مريض ذراع ضابط نظيف ذيل عظيم بيض".split(),
    ),
    12: dict(
        chars="ء ئ ر".split(),
        title_en="Lesson 12: ء ئ ر",
        title_ar="الدرس الثاني عشر: ء ئ ر",
        intro_en=[
            "The hamza is written on the line (ء) or on a seat: on a yaa (ئ), on a waw (ؤ, lesson 7) or on an "
            "alif (lesson 17). This lesson teaches the hamza on the line and the hamza on yaa, together with ر.",
            "Every shape of the hamza has its own key, so choose the key by the place of the hamza in the word.",
        ],
        intro_ar=[
            "تكتب الهمزة على السطر ء أو على كرسي: على الياء ئ، أو على الواو ؤ (الدرس السابع)، أو على الألف "
            "(الدرس السابع عشر). يعلمك هذا الدرس الهمزة على السطر والهمزة على الياء مع الراء.",
            "لكل شكل من أشكال الهمزة مفتاحه، فاختر المفتاح حسب موضع الهمزة في الكلمة.",
        ],
        tip_en="Words such as ماء, سماء and شيء end in a hamza on the line; words such as بئر and رئيس carry a "
               "hamza on yaa.",
        tip_ar="كلمات مثل ماء وسماء وشيء تنتهي بالهمزة على السطر، وكلمات مثل بئر ورئيس فيها همزة على الياء.",
        words="ماء سماء بئر شيء رئيس جزء قائد سائل هدوء ضوء دفء طائر مساء بناء".split(),
    ),
    13: dict(
        chars="َ ً ِ ٍ".split(),
        title_en="Lesson 13: the diacritics (tashkil), fatha and kasra",
        title_ar="الدرس الثالث عشر: التشكيل، الفتحة والكسرة",
        intro_en=[
            "Arabic is usually written without short vowels, but children's books, poetry and texts for learners "
            "show them as small marks above or below the letters: the diacritics, or <i>tashkil</i>. On the "
            "keyboard every mark is a character of its own. You type it right after the letter that carries it, "
            "with the Shift key held down.",
            "This lesson teaches the fatha (a small stroke above the letter, a short a), the tanwin fath (two "
            "strokes above, -an), the kasra (a small stroke below, a short i) and the tanwin kasr (two strokes "
            "below, -in).",
        ],
        intro_ar=[
            "تكتب العربية عادة بلا حركات، لكن كتب الأطفال والشعر والنصوص التعليمية تظهرها علامات صغيرة فوق الحروف "
            "أو تحتها: هذا هو <i>التشكيل</i>. وعلى لوحة المفاتيح كل علامة حرف مستقل، تكتبه بعد الحرف الذي يحمله "
            "مباشرة مع الضغط على مفتاح Shift.",
            "يعلمك هذا الدرس الفتحة (خط صغير فوق الحرف)، وتنوين الفتح (خطان فوق الحرف)، والكسرة (خط صغير تحت "
            "الحرف)، وتنوين الكسر (خطان تحت الحرف).",
        ],
        tip_en="Hold the on-screen SHIFT key down with the mouse: the keys then show the characters that they "
               "type together with Shift.",
        tip_ar="اضغط مفتاح SHIFT في لوحة المفاتيح الظاهرة على الشاشة بالفأرة وأبقه مضغوطًا: تظهر على المفاتيح "
               "الحروف والعلامات التي تكتبها مع Shift.",
        words="كَتَبَ جَلَسَ فَتَحَ شَرِبَ سَمِعَ عَلِمَ كِتَابًا بَابًا قَمَرًا بِكِتَابٍ بِقَلَمٍ".split(),
        sentences=["شَرِبَ مَاءً بَارِدًا", "جَلَسَ عَلَى بَابِ بَيتٍ", "فَتَحَ بَابًا بِمِفتَاحٍ"],
    ),
    14: dict(
        chars="ُ ٌ".split(),
        title_en="Lesson 14: damma and the double damma",
        title_ar="الدرس الرابع عشر: الضمة وتنوين الضم",
        intro_en=[
            "The damma is a small waw above the letter and stands for a short u, as in كُتُب. The double damma, "
            "tanwin damm, is two dammas on the last letter of a word and is read -un, as in قَلَمٌ and بَابٌ.",
            "A mark is always typed after the letter that carries it, and the Shift key is pressed by the other "
            "hand: for a mark on a key of the left hand the right little finger holds Shift, and the other way "
            "round.",
        ],
        intro_ar=[
            "الضمة واو صغيرة فوق الحرف تدل على صوت الضم القصير، كما في كُتُب. وتنوين الضم ضمتان فوق آخر الكلمة، "
            "كما في قَلَمٌ وبَابٌ.",
            "تكتب العلامة دائمًا بعد الحرف الذي يحملها، ويضغط مفتاح Shift باليد الأخرى: إذا كانت العلامة على "
            "مفتاح من مفاتيح اليد اليسرى ضغط خنصر اليد اليمنى مفتاح Shift، والعكس بالعكس.",
        ],
        tip_en="Read the vowelled word aloud before typing it: the vowel you hear is the mark you type.",
        tip_ar="اقرأ الكلمة المشكولة بصوت عالٍ قبل كتابتها، فالحركة التي تسمعها هي العلامة التي تكتبها.",
        words="كُتُبٌ رُسُلٌ قَلَمٌ بَابٌ وَلَدٌ مُدُنٌ جَمَلٌ عُمَرُ نُورٌ سُوقٌ دُرُوسٌ".split(),
        sentences=["هَذَا قَلَمٌ جَمِيلٌ", "لِلوَلَدِ كُتُبٌ كَثِيرَةٌ", "عُمَرُ وَلَدٌ مُجتَهِدٌ"],
    ),
    15: dict(
        chars="ِ ٍ".split(),
        title_en="Lesson 15: kasra and the double kasra",
        title_ar="الدرس الخامس عشر: الكسرة وتنوين الكسر",
        intro_en=[
            "The kasra is a small stroke below the letter and stands for a short i, as in كِتَاب and بِنت. The "
            "double kasra, tanwin kasr, is two kasras below the last letter of a word and is read -in, as in "
            "كِتَابٍ and بَيتٍ.",
            "The kasra often follows the prepositions بِـ and لِـ. Practise words such as بِقَلَمٍ and لِلبَيتِ "
            "until your fingers join letters and marks without a pause.",
        ],
        intro_ar=[
            "الكسرة خط صغير تحت الحرف يدل على صوت الكسر القصير، كما في كِتَاب وبِنت. وتنوين الكسر كسرتان تحت آخر "
            "الكلمة، كما في كِتَابٍ وبَيتٍ.",
            "تأتي الكسرة كثيرًا بعد حرفي الجر بِـ و لِـ. تمرن على كلمات مثل بِقَلَمٍ ولِلبَيتِ حتى تجمع أصابعك بين "
            "الحروف والعلامات دون توقف.",
        ],
        tip_en="Let go of Shift right after the mark; otherwise the next letter is typed from the Shift layer "
               "as well.",
        tip_ar="ارفع إصبعك عن مفتاح Shift بعد العلامة مباشرة، وإلا كتبت الحرف التالي من طبقة Shift أيضًا.",
        words="كِتَابٍ بِلَادٍ رِجَالٍ جِبَالٍ مَدِينَةٍ سِبَاقٍ فِيلٍ عِنَبٍ بِقَلَمٍ لِلبَيتِ".split(),
        sentences=["مَشَى فِي مَدِينَةٍ كَبِيرَةٍ", "كَتَبَ بِقَلَمٍ جَدِيدٍ", "فِي البَيتِ كِتَابٌ"],
    ),
    16: dict(
        chars="ْ ّ".split(),
        title_en="Lesson 16: sukun and shadda",
        title_ar="الدرس السادس عشر: السكون والشدة",
        intro_en=[
            "The sukun is a small circle above a letter and shows that the letter carries no vowel, as the ك in "
            "مَكْتَب. The shadda is a small w-shaped mark and doubles its letter, as in سُكَّر.",
            "A letter can carry a shadda and a vowel together, like the ك of سُكَّر. Type the shadda first and "
            "then the vowel.",
        ],
        intro_ar=[
            "السكون دائرة صغيرة فوق الحرف تدل على أنه لا يحمل حركة، كما في الكاف في مَكْتَب. والشدة تدل على أن "
            "الحرف مكرر مرتين، كما في سُكَّر.",
            "قد يحمل الحرف شدة وحركة معًا، مثل الكاف في سُكَّر. اكتب الشدة أولًا ثم الحركة.",
        ],
        tip_en="Full vowelling slows you down at first. Practise it a little every day until it becomes a "
               "natural part of your typing.",
        tip_ar="التشكيل الكامل يبطئ الكتابة في البداية، فتمرن عليه قليلًا كل يوم حتى يصبح جزءًا طبيعيًا من "
               "كتابتك.",
        words="مِنْ عَنْ قُلْ مَكْتَبٌ مَدْرَسَةٌ بَحْرٌ شَمْسٌ سُكَّرٌ مُدَرِّسٌ قِطَّةٌ جَدَّةٌ".split(),
        sentences=["فِي المَدْرَسَةِ مُدَرِّسٌ", "شَرِبْتُ شَايًا بِسُكَّرٍ", "الشَّمْسُ فَوْقَ البَحْرِ"],
    ),
    17: dict(
        chars="أ إ".split(),
        title_en="Lesson 17: alif with hamza above and below, أ and إ",
        title_ar="الدرس السابع عشر: الهمزة على الألف (أ) وتحتها (إ)",
        intro_en=[
            "The alif with a hamza above it, أ, is found in many words such as أب, أم and سأل; the alif with a "
            "hamza below it, إ, begins words such as إلى and إنسان. Each of them has its own key, and both are "
            "typed with Shift.",
            "There is also the alif madda, آ, as in آمن and قرآن. Hold the on-screen SHIFT key down to find its "
            "key.",
        ],
        intro_ar=[
            "الألف مع الهمزة فوقها أ تأتي في كلمات كثيرة مثل أب وأم وسأل، والألف مع الهمزة تحتها إ تأتي في أول "
            "كلمات مثل إلى وإنسان. لكل منهما مفتاحه، وكلتاهما تكتب مع Shift.",
            "وهناك أيضًا الألف الممدودة آ كما في آمن وقرآن. اضغط مفتاح SHIFT في لوحة المفاتيح الظاهرة على الشاشة "
            "وأبقه مضغوطًا لتجد مفتاحها.",
        ],
        tip_en="At the start of a word the hamza sits on the alif (أ) when it is read with a or u, and under it "
               "(إ) when it is read with i.",
        tip_ar="في أول الكلمة تكتب الهمزة فوق الألف أ إذا كانت مفتوحة أو مضمومة، وتحتها إ إذا كانت مكسورة.",
        words="أب أم أخ أسد أرض أمل أكل سأل رأس بدأ قرأ إسلام إنسان إبرة إلى إخوة إذا".split(),
        sentences=["أكل أخي تفاحة", "ذهب الإنسان إلى العمل", "سأل أبي عن الأسد"],
    ),
    18: dict(
        chars=". ، ؛ ؟".split(),
        title_en="Lesson 18: punctuation, the full stop, the comma and the semicolon",
        title_ar="الدرس الثامن عشر: علامات الترقيم، النقطة والفاصلة والفاصلة المنقوطة",
        intro_en=[
            "Punctuation makes a text clear to its reader. The full stop ends a sentence, the comma separates "
            "the parts of a sentence, the semicolon separates two sentences that belong together, and the "
            "question mark ends a question.",
            # Left-to-right marks keep the three signs in the order of the English ones.
            "The Arabic comma, semicolon and question mark (،\u200e ؛\u200e ؟) are shaped differently from the "
            "English ones (, ; ?). Use the Arabic keys shown in the table.",
        ],
        intro_ar=[
            "علامات الترقيم تجعل النص واضحًا لقارئه. النقطة تنهي الجملة، والفاصلة تفصل بين أجزاء الجملة، "
            "والفاصلة المنقوطة تفصل بين جملتين بينهما صلة، وعلامة الاستفهام تنهي السؤال.",
            "للفاصلة والفاصلة المنقوطة وعلامة الاستفهام في العربية أشكال خاصة (، ؛ ؟) تختلف عن أشكالها في "
            "الإنجليزية (, ; ?)، فاستعمل المفاتيح العربية التي يبينها الجدول.",
        ],
        more_en=[
            "This is the last lesson. Your fingers now know the letters, the marks and the punctuation of "
            "Arabic. Keep practising with the practice texts and the games until your typing is fast and sure.",
        ],
        more_ar=[
            "هذا هو الدرس الأخير. تعرف أصابعك الآن حروف العربية وعلامات التشكيل والترقيم. تابع التمرين بنصوص "
            "التدريب والألعاب حتى تصبح كتابتك سريعة ودقيقة.",
        ],
        tip_en="Type no blank before a punctuation mark and one blank after it.",
        tip_ar="لا تضع مسافة قبل علامة الترقيم، وضع مسافة واحدة بعدها.",
        words=[],
        sentences=["ذهب الولد إلى المدرسة.", "كتبت الدرس، ثم قرأت الكتاب.", "هل فهمت الدرس؟",
                   "جاء الصيف؛ فخرجنا إلى البحر.", "أين الكتاب؟ هو على المكتب.",
                   "في السوق خبز، وجبن، وزيت، وفاكهة."],
    ),
}

HOME_ROW_LETTERS = "ب ت ن م س ي".split()

TEXTS = {
    'en': dict(
        keys="The new keys", reach="How each finger reaches its key", drill="Practice", words="Words",
        sentences="Sentences", character="Character", key="Key", finger="Finger", hand="Hand",
        number="Number", colour="Colour", legend_shift="the Shift key", legend_ctrl="the Ctrl key",
        layout_pc="The table shows the keys of the Arabic PC (Windows) keyboard layout.",
        layout_mac="The table shows the keys of the Arabic Macintosh keyboard layout.",
        typed="%(char)s is typed by the %(finger)s of the %(hand)s hand (finger %(number)d)%(shift)s: %(way)s.",
        shift_left=", while the left little finger holds down Shift",
        shift_right=", while the right little finger holds down Shift",
        drill_intro="Type every line at an even pace. Return each finger to the home row after every key.",
        words_intro="Now type these words. Let your eyes stay on the text, not on your hands.",
        tip="Tip",
        with_shift=" (with Shift: %s)",
        also_coloured="The keyboard above also colours %s: keys that you practise together with the new ones.",
        closing="When you have read the lesson to its end, press <b>Learn lesson</b> below to type the "
                "practice text of this lesson, or <b>Play game</b> to shoot the letters of this lesson in the "
                "space game. <b>Next lesson</b> takes you on to the next one.",
        closing_no_text="This lesson has no practice text of its own. When you have read it to its end, press "
                        "<b>Play game</b> below to shoot the letters of this lesson in the space game, or type the "
                        "practice texts of <b>Training</b> in the start menu. <b>Next lesson</b> takes you on to "
                        "the next one.",
    ),
    'ar': dict(
        keys="المفاتيح الجديدة", reach="كيف يصل كل إصبع إلى مفتاحه", drill="تمرين", words="كلمات",
        sentences="جمل", character="الحرف", key="المفتاح", finger="الإصبع", hand="اليد",
        number="الرقم", colour="اللون", legend_shift="مفتاح Shift", legend_ctrl="مفتاح Ctrl",
        layout_pc="يبين الجدول مفاتيح لوحة المفاتيح العربية في ويندوز.",
        layout_mac="يبين الجدول مفاتيح لوحة المفاتيح العربية في ماكنتوش.",
        typed="%(char)s يكتب بإصبع %(finger)s في اليد %(hand)s (الإصبع رقم %(number)d)%(shift)s: %(way)s.",
        shift_left=" مع الضغط على مفتاح Shift بخنصر اليد اليسرى",
        shift_right=" مع الضغط على مفتاح Shift بخنصر اليد اليمنى",
        drill_intro="اكتب كل سطر بإيقاع ثابت، وأعد كل إصبع إلى صف الارتكاز بعد كل مفتاح.",
        words_intro="اكتب الآن هذه الكلمات، وأبقِ عينيك على النص لا على يديك.",
        tip="نصيحة",
        with_shift=" (ومع Shift: %s)",
        also_coloured="وتلون لوحة المفاتيح في الأعلى أيضًا %s، وهي مفاتيح تتمرن عليها مع المفاتيح الجديدة.",
        closing="عندما تصل إلى نهاية الدرس اضغط زر <b>تعلم الدرس</b> في الأسفل لتكتب نص التمرين الخاص بهذا الدرس، "
                "أو زر <b>العب</b> لتصطاد حروف هذا الدرس في لعبة الفضاء. وزر <b>الدرس التالي</b> ينقلك إلى الدرس "
                "الذي يليه.",
        closing_no_text="ليس لهذا الدرس نص تمرين خاص به. عندما تصل إلى نهاية الدرس اضغط زر <b>العب</b> في الأسفل "
                        "لتصطاد حروف هذا الدرس في لعبة الفضاء، أو اكتب نصوص التمرين في <b>التدريب</b> من قائمة "
                        "البداية. وزر <b>الدرس التالي</b> ينقلك إلى الدرس الذي يليه.",
    ),
}


def key_cell(row, col, shifted, layout):
    finger, _ = finger_hand(row, col)
    plain = layout[row][col - 1][0]
    cell = chip(escape(plain), finger)
    if shifted:
        cell = chip("SHIFT", 5) + " + " + cell
    return cell


def finger_legend(lang):
    t = TEXTS[lang]
    names = FINGER_EN if lang == 'en' else FINGER_AR
    colours = COLOUR_EN if lang == 'en' else COLOUR_AR
    rows = ['<tr><th>%s</th><th>%s</th><th>%s</th></tr>' % (t['number'], t['finger'], t['colour'])]
    for finger in (1, 2, 3, 4):
        rows.append('<tr><td align="center">%d</td><td>%s</td><td bgcolor="%s" style="color:#ffffff;">%s</td></tr>'
                    % (finger, finger_span(names[finger], finger), COLOURS[finger], colours[finger]))
    rows.append('<tr><td align="center">0</td><td>%s</td><td>%s</td></tr>'
                % (names[0], "space bar" if lang == 'en' else "مفتاح المسافة"))
    for finger, label in ((5, t['legend_shift']), (6, t['legend_ctrl'])):
        rows.append('<tr><td></td><td>%s</td><td bgcolor="%s">%s</td></tr>' % (label, COLOURS[finger], colours[finger]))
    attributes = ' dir="rtl" align="right"' if lang == 'ar' else ''
    return '<table border="1" cellspacing="0" cellpadding="4"%s>%s</table>' % (attributes, ''.join(rows))


def drill_lines(chars):
    lines = []
    if all(c in MARKS for c in chars):
        for c in chars:
            lines.append(' '.join(base + c for base in HOME_ROW_LETTERS))
        lines.append(' '.join(HOME_ROW_LETTERS[i % 6] + chars[i % len(chars)] for i in range(12)))
    elif any(c in PUNCT_NAMES_EN for c in chars):
        words = "كتب قرأ فهم سمع".split()
        for c in chars:
            lines.append(' '.join(w + c for w in words))
    else:
        for c in chars:
            lines.append('  '.join([c * 3] * 4))
        lines.append('  '.join(c + h for c in chars for h in HOME_ROW_LETTERS[:3]))
        lines.append('  '.join(h + c + h for c in chars for h in HOME_ROW_LETTERS[3:5]))
    return lines


def practice_keys(chars, key_list, layout, lang):
    """Chips of the keys that the key list colours but that type none of the lesson's characters; in a lesson
    with Shift each with the character it gives with Shift."""
    taught = set()
    for char in chars:
        row, col, _ = find_key(char, layout)
        taught.add("R%d_%d" % (row, col))
    with_shift = "Shift" in key_list.split()
    chips = []
    seen = set()
    for name in key_list.split():
        if not name.startswith("R") or name in taught or name in seen:
            continue
        seen.add(name)
        row, col = int(name[1]), int(name[3:])
        finger, _ = finger_hand(row, col)
        plain, shifted = layout[row][col - 1]
        text = chip(escape(plain), finger)
        if with_shift and shifted.strip():
            text += TEXTS[lang]['with_shift'] % shown(shifted, lang)
        chips.append(text)
    return chips


def prose(text, lang):
    """A paragraph of the lesson's own prose. In English, a comma or full stop right after an Arabic word would
    join the Arabic words on both sides into one right-to-left run ("such as A, B" shown as "B ,A"); a
    left-to-right mark before the sign keeps the words in the order of the sentence."""
    if lang != 'en':
        return text
    return re.sub(r'([\u0600-\u06FF])([,.;:])', '\\1\u200e\\2', text)


def rtl_paragraph(text, size=16):
    return '<p dir="rtl" align="right" style="font-size:%dpt;">%s</p>' % (size, escape(text))


def render_lesson(n, flavour, key_list, has_practice_text=True):
    """The HTML text of lesson n for a file: 'en' English on the PC layout, 'ar' Arabic on the PC layout,
    'mac' Arabic on the Macintosh layout. key_list is the lesson's key list in that file: the keys that the
    on-screen keyboard colours; those that type no character of the lesson are named as practice keys. A lesson
    whose practice text in that file is blank says so at its end instead of sending the user to it."""
    lesson = LESSONS[n]
    lang = 'en' if flavour == 'en' else 'ar'
    t = TEXTS[lang]
    layout = layout_of(flavour)
    rtl = lang == 'ar'
    p_open = '<p dir="rtl" align="right">' if rtl else '<p>'
    h_attr = ' dir="rtl" align="right"' if rtl else ''
    names = FINGER_EN if lang == 'en' else FINGER_AR
    hands = HAND_EN if lang == 'en' else HAND_AR

    html = ['<html><head><meta name="qrichtext" content="1" /></head>',
            '<body%s style="font-size:12pt;">' % (' dir="rtl"' if rtl else '')]
    html.append('<h2%s>%s</h2>' % (h_attr, escape(lesson['title_' + lang])))
    for para in lesson['intro_' + lang]:
        html.append(p_open + prose(para, lang) + '</p>')
    if n == 1:
        html.append(finger_legend(lang))
    for para in lesson.get('more_' + lang, []):
        html.append(p_open + prose(para, lang) + '</p>')

    # The key table: every character of the lesson with its key, finger and hand on this layout.
    html.append('<h3%s>%s</h3>' % (h_attr, t['keys']))
    html.append(p_open + (t['layout_mac'] if flavour == 'mac' else t['layout_pc']) + '</p>')
    rows = ['<tr><th>%s</th><th>%s</th><th>%s</th><th>%s</th></tr>'
            % (t['character'], t['key'], t['finger'], t['hand'])]
    sentences = []
    for char in lesson['chars']:
        row, col, shifted = find_key(char, layout)
        finger, hand = finger_hand(row, col)
        rows.append('<tr><td align="center" style="font-size:20pt;">%s</td><td align="center">%s</td>'
                    '<td>%s</td><td>%s</td></tr>'
                    % (shown(char, lang), key_cell(row, col, shifted, layout),
                       finger_span(names[finger], finger), hands[hand]))
        shift = ''
        if shifted:
            shift = t['shift_left'] if hand == 1 else t['shift_right']
        way = (movement_en if lang == 'en' else movement_ar)(row, col, finger, hand)
        sentences.append(t['typed'] % dict(char=chip(shown(char, lang), finger), finger=finger_span(names[finger], finger),
                                           hand=hands[hand], number=finger, shift=shift, way=way))
    html.append('<table border="1" cellspacing="0" cellpadding="6"%s>%s</table>'
                % (' dir="rtl" align="right"' if rtl else '', ''.join(rows)))
    extras = practice_keys(lesson['chars'], key_list, layout, lang)
    if extras:
        html.append(p_open + t['also_coloured'] % (' '.join(extras)) + '</p>')

    if n != 1:
        html.append('<h3%s>%s</h3>' % (h_attr, t['reach']))
        html.append('<ul%s>%s</ul>' % (h_attr, ''.join('<li>%s</li>' % s for s in sentences)))

    html.append('<table width="100%%" cellpadding="8"><tr><td bgcolor="#fff6d5">%s<b>%s:</b> %s</p></td></tr></table>'
                % (p_open, t['tip'], prose(lesson['tip_' + lang], lang)))

    html.append('<h3%s>%s</h3>' % (h_attr, t['drill']))
    html.append(p_open + t['drill_intro'] + '</p>')
    for line in drill_lines(lesson['chars']):
        html.append(rtl_paragraph(line))
    if lesson['words']:
        html.append('<h3%s>%s</h3>' % (h_attr, t['words']))
        html.append(p_open + t['words_intro'] + '</p>')
        words = lesson['words']
        for start in range(0, len(words), 6):
            html.append(rtl_paragraph('   '.join(words[start:start + 6])))
    if lesson.get('sentences'):
        html.append('<h3%s>%s</h3>' % (h_attr, t['sentences']))
        for sentence in lesson['sentences']:
            html.append(rtl_paragraph(sentence))
    html.append('<hr />')
    html.append(p_open + t['closing' if has_practice_text else 'closing_no_text'] + '</p>')
    html.append('</body></html>')
    return '\n'.join(html)
