#!/usr/bin/python3
"""Writes the practice texts and the practice window's interface texts into the three translation files.

Only the blocks of the contexts "practising" and "HandView" are replaced; every other context stays as it is.
Each practice text is an HTML document with one paragraph per line to type, marked with "<line>" and written
as four-digit decimal character references. Every letter is checked against the plain-layer captions of the
file's keyboard layout, since a letter on the shifted layer can never be typed in the practice window.

Run from the project root:  /usr/bin/python3 tools/make_practice_texts.py
"""
import os
import re
import sys

import tsfile
from layouts import MAC, PC, plain_characters
from tsfile import message

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANG_DIR = os.path.join(ROOT, "resources", "tr", "lang")

# What the plain-layer keys (and the space bar) of the PC and Macintosh Arabic layouts type.
PC_PLAIN = plain_characters(PC)
MAC_PLAIN = plain_characters(MAC)

TEXT_COUNT = 33

# ---------------------------------------------------------------------------------------------------------
# Texts 1 to 5: rows of letters, no blanks.

def rows(pairs, mixed):
    lines = [a * 8 + b * 8 + (a + b) * 2 for a, b in pairs]
    return lines + mixed

TEXT1 = rows([("ت", "ن"), ("ب", "ت"), ("ي", "م"), ("س", "ك"), ("ش", "ن")],
             ["تنتنبتبتيميمسكسكشنشن", "بيتبيتسمنسمنكتبكتبشي", "نمتنمتبيتبيتسكنسكنشك",
              "شمسشمسكتبكتبنبتنبتيس", "سمكسمكتينتينبنتبنتشم"])
TEXT2 = rows([("ث", "ه"), ("ه", "ت"), ("ث", "ن"), ("ه", "ي"), ("ث", "ب")],
             ["ثبتثبتهمسهمسكثيكثينه", "بثثبثهبهتنهتنهثمنثمن", "شهيشهيثميثميكهبكهبتث",
              "سهمسهمثبتثبتمنهمنهيث", "بيتهبيتهثمنثمنكهسكهس"])
# In the Macintosh layout ى sits on the shifted layer of the ي key; its rows train that key's plain letter ي, which
# the first Macintosh lesson teaches, instead.
TEXT3_PC = rows([("ف", "ى"), ("ف", "ت"), ("ى", "ن"), ("ف", "ي"), ("ى", "ث")],
                ["فىفىكفشىسفمىبفنىتفهى", "شفىشفىكفىكفىسفنسفنمى", "نفىنفىبهتبهتثفسثفسىك",
                 "فتىفتىنفىنفىشفيشفيمت", "كفىكفىسفهسفهتىمتىمبن"])
TEXT4_PC = rows([("ق", "ز"), ("ز", "ت"), ("ق", "ن"), ("ز", "ى"), ("ق", "ف")],
                ["قزقزبقتزسقمزنقكزيقشز", "قفزقفزكنزكنزمزقمزقتى", "نزفنزفقمىقمىسقزسقزبث",
                 "زيتزيتقسمقسمفىقفىقهز", "شقىشقىكزبكزبتقنتقنزم"])
TEXT5_PC = rows([("ة", "خ"), ("خ", "ت"), ("ة", "ن"), ("خ", "ى"), ("ة", "ز")],
                ["ختمختمخيمةخيمةقبةقبة", "نخهنخهةسخنسخنةفخةفخة", "شيخةشيخةزخةزخةبختبخت",
                 "مخزنةمخزنةثقةثقةكتبة", "سمكةسمكةفتىفتىخيمخيم"])


def mac_rows(lines):
    return [line.replace("ى", "ي") for line in lines]


# Text 3's fourth row would then repeat its first; on the Macintosh it pairs ف with ب, as lesson 3 does.
TEXT3_MAC = mac_rows(TEXT3_PC)
TEXT3_MAC[3] = rows([("ف", "ب")], [])[0]


# ---------------------------------------------------------------------------------------------------------
# Texts 6 and 7: words. Texts 8 to 11: sentences.

TEXT6 = ["كتاب ثوب حوت سمك", "شمس وجه تفاح قمح", "خبز زيتون جاموس مشمش", "ثعبان ثوم حمام عين",
         "ساعة مفتاح قاموس جامعة", "خيمة فنجان سفينة نجمة", "مستشفى", "فتى شجاع", "وحش بيت عنب تين",
         "هاتف كنز شباك ثقة"]
TEXT6_MAC = {"مستشفى": "مستشفيات", "فتى شجاع": "فتاة شجاعة"}

TEXT7 = ["كتاب مكتبة سفينة جامعة", "مؤمن مؤسسة مؤقت يؤمن", "شمس قمة سمك بيت", "خيمة نجمة فنجان شباك",
         "مستشفى مبنى معنى عيسى", "ساعة شجاعة سنة عين", "خبز زيت جبن عنب تين", "ياسمين فستان ميزان قفز",
         "هاتف شاي فتى كنز", "يكتب جاسم"]
# The Macintosh file has eight lines of words, every one of them marked.
TEXT7_MAC = ["كتاب مكتبة سفينة جامعة", "شمس قمة سمك بيت", "خيمة نجمة فنجان شباك", "ساعة شجاعة سنة عين",
             "خبز زيت جبن عنب تين", "ياسمين فستان ميزان قفز", "هاتف شاي كنز بنات", "يكتب جاسم"]

TEXT8 = ["ركب سمير السيارة مع زميله", "شرب الصبي الشاي ساخنا", "يجلس الرجال في المقهى ليلا",
         "تسكن ريم في بيت جميل قرب النهر", "يؤمن المسلم بالله ثم يعمل الخير", "نزل الثلج على الجبال",
         "تشرق الشمس في الصيف باكرا", "يكتب الصبي رسالة قصيرة", "اشترت سلمى ثلاث كتب جميلة"]
TEXT8_MAC = {"يجلس الرجال في المقهى ليلا": "يجلس الرجال في المقاهي كل ليلة",
             "يؤمن المسلم بالله ثم يعمل الخير": "يصبر المسلم ثم يعمل الخير",
             "نزل الثلج على الجبال": "نزل الثلج في الجبال",
             "اشترت سلمى ثلاث كتب جميلة": "اشترت سميرة ثلاث كتب جميلة"}

TEXT9 = ["يمشي الولد نحو المدرسة كل صباح", "تطبخ جدتي طعاما شهيا في المطبخ", "ضرب اللاعب الكرة بقوة",
         "غابت الشمس خلف الجبل", "سافر خالد بالقطار صباح الجمعة", "يحب سعيد القصص الطويلة",
         "المؤمن صادق في قوله وعمله", "زرعت فاطمة الورد في الحديقة", "نام الطفل مبكرا بعد الدرس",
         "يسبح السمك في البحر", "تغرد العصافير فوق الشجرة", "شرب محمد كوبا من الحليب",
         "ركض الحصان في الحقل الواسع", "يعمل والدي في مصنع كبير", "جلست مريم تكتب درسها",
         "الصبر مفتاح الفرج", "ضحك الصغار من القصة", "يسقط المطر في فصل الخريف",
         "قطف الفلاح ثمار البرتقال", "يجتهد الطالب ليحقق النجاح", "مشى زيد على الرصيف مسرعا"]
TEXT9_MAC = {"المؤمن صادق في قوله وعمله": "المسلم صادق في قوله وعمله",
             "مشى زيد على الرصيف مسرعا": "يمشي زيد فوق الرصيف مسرعا"}

# Two lines hold a run of three blanks; one line is a single letter.
TEXT10 = ["ذهب الولد مع صديقه للسباحة", "ض", "القمر منير في الليل", "يحرث الفلاح حقله   كل صباح",
          "تطير الطيور فوق البحر", "ثمرة الخوخ حلوة المذاق", "نشرب العصير   بعد الرياضة",
          "زار جدي صديقه القديم", "جرى الكلب خلف القطة", "كتب سمير درسه بخط جميل"]
TEXT10_MAC = {"جرى الكلب خلف القطة": "يجري الكلب خلف القطة"}

TEXT11 = ["السماء صافية في فصل الربيع", "حفظ التلميذ درسه جيدا", "غسل خالد يديه قبل الغداء",
          "شرب الولد كوبا من الماء", "ذهبت سلمى مع شقيقتها نحو البحر", "ثلاثة رجال جلسوا في المسجد",
          "يحب الناس الصدق والكرم", "الظلم ظلمات يوم القيامة"]
TEXT11_MAC = {"السماء صافية في فصل الربيع": "الجو صاف في فصل الربيع",
              "غسل خالد يديه قبل الغداء": "غسل خالد يديه بالصابون جيدا",
              "شرب الولد كوبا من الماء": "شرب الولد كوبا من الحليب",
              "ذهبت سلمى مع شقيقتها نحو البحر": "ذهبت مريم مع شقيقتها نحو البحر"}

# ---------------------------------------------------------------------------------------------------------
# Texts 13 to 33: eight sentences each on one subject, with the letters of text 11.

STORIES = {
    13: ["في بيتنا حديقة صغيرة فيها ورد كثير", "يعمل والدي مهندسا في شركة كبيرة", "والدتي تحب القراءة كثيرا",
         "لي شقيق واحد اسمه سامي", "شقيقتي الصغيرة تذهب للمدرسة كل يوم", "نجتمع كل مساء في غرفة الجلوس",
         "يحكي جدي قصصا جميلة كل ليلة", "نحب بيتنا ونشعر فيه بالسعادة"],
    14: ["مدرستي قريبة من بيتنا", "نمشي كل صباح نحو المدرسة", "في الفصل ثلاثون تلميذا وتلميذة",
         "معلمنا رجل كريم يحب عمله", "نتعلم القراءة والكتابة والحساب", "في الساحة نلعب الكرة مع رفاقنا",
         "المكتبة فيها كتب كثيرة ومفيدة", "نعود للبيت بعد الظهر"],
    15: ["ذهبت مع والدي نحو السوق", "السوق مكان واسع وجميل", "يبيع التجار الفواكه واللحم والسمك",
         "اشترى والدي كيسا من البرتقال", "ثم اشترينا عسلا وجبنا", "كان التاجر يبتسم للناس",
         "دفع والدي ثمن ما اشترينا", "عدنا للبيت سعداء"],
    16: ["السنة فيها فصول مختلفة", "فصل الصيف حار جدا", "في الخريف يصفر ورق الشجر",
         "فصل الشتاء بارد وكثير الغيوم", "في الربيع تتفتح الورود الجميلة", "تغرد العصافير فوق الشجر",
         "نخرج للحقول في الربيع كثيرا", "لكل فصل جمال خاص به"],
    17: ["الحيوانات كثيرة ومختلفة", "الفيل حيوان كبير وقوي", "يعيش السمك في الماء", "الجمل يصبر على الجوع",
         "الكلب حيوان وفي يحرس البيت", "يعيش الدب في الغابات الباردة", "الحصان سريع في الجري",
         "يجب الرفق بالحيوان"],
    18: ["الصحة نعمة كبيرة من الله", "يجب غسل اليدين قبل كل وجبة", "النوم المبكر مفيد للجسم",
         "نشرب الحليب كل صباح", "المشي كل يوم مفيد للقلب", "الفواكه مفيدة لصحة الجسم", "لا تكثر من الحلوى",
         "نظافة البيت من نظافة الجسد"],
    19: ["سافرنا في الصيف نحو البحر", "ركبنا السيارة في الصباح الباكر", "كان الجو جميلا والسماء صافية",
         "شاهدنا في الريف حقولا واسعة", "وصلنا بعد الظهر", "سبحنا في البحر ولعبنا على الرمل",
         "بقينا هناك ثلاث ليال", "ثم عدنا للبيت فرحين"],
    20: ["يعمل الفلاح في حقله من الصباح", "يحرث الحقل ويسقي الشجر", "يحصد القمح في الصيف",
         "يربي الفلاح البقر والغنم", "يبيع الفلاح الحليب والجبن في السوق", "الفلاح يحب عمله كثيرا",
         "عمل الفلاح شاق ومتعب", "من عمل الفلاح ننال القمح والثمر"],
    21: ["مدينتنا كبيرة وجميلة", "فيها شوارع واسعة ونظيفة", "في قلب المدينة مسجد قديم", "قرب المسجد سوق كبير",
         "في المدينة مستشفى ومدارس كثيرة", "يحب الناس الحديقة العامة", "يجلس فيها الكبار ويلعب الصغار",
         "نحب مدينتنا ونحافظ على نظافتها"],
    22: ["البحر واسع وعميق", "فيه سمك كثير وملون", "يخرج الصيادون للصيد في الفجر", "يرمون الشباك في الماء",
         "يعودون في المساء بالسمك", "نحب السباحة في البحر صيفا", "يلعب الصغار بالرمل قرب البحر",
         "منظر البحر عند الغروب جميل"],
    23: ["القراءة غذاء العقل", "الكتاب صديق لا يخون", "في المكتبة كتب من كل نوع",
         "اشتريت كتابا جديدا من المكتبة", "فيه قصص عن البحر والسفر", "كل ليلة يقص علي جدي حكاية",
         "الكتب تفتح العقل وتنير القلب", "نحب الكتب ونحافظ عليها"],
    24: ["المسجد بيت الله", "يذهب المسلمون للمسجد كل جمعة", "نصلي خمس صلوات في اليوم", "الصلاة نور للقلب",
         "نتلو كتاب الله كل صباح", "الصدق من صفات المسلم", "الكذب خلق قبيح", "نحب الخير للناس جميعا"],
    25: ["الصديق الوفي نعمة من الله", "لي صديق اسمه عمر", "نلعب معا كل يوم بعد الدرس",
         "يساعدني في حل الواجب", "ونحن نتعاون في كل شيء", "الصديق يفرح لفرحك", "لا نتخلى عن صديق في الشدة",
         "الصداقة شجرة جميلة"],
    26: ["نتناول في الصباح الحليب والعسل", "يحب شقيقي الجبن والعسل", "في الغداء نتناول السمك واللحم",
         "تعد والدتي شوربة العدس", "نشرب الشاي بعد الغداء", "الفواكه حلوة ومفيدة", "نحب التفاح والعنب والتمر",
         "نشكر الله على نعمه"],
    27: ["تجمعت الغيوم في السماء", "هبت ريح باردة", "فرح الفلاحون بالغيث", "ابتلت الشوارع والبيوت",
         "حمل الناس المظلات", "بعد ساعة صفا الجو", "ظهرت الشمس من جديد", "خرج الصغار للعب في الحديقة"],
    28: ["في الليل تظهر النجوم", "القمر ينير السماء", "نجلس في الحديقة ليلا", "نحاول عد النجوم فلا نقدر",
         "الليل ساكن وجميل", "ينام الناس بعد يوم من العمل", "في الصباح تشرق الشمس من جديد",
         "سبحان الله خالق الليل والنهار"],
    29: ["شعر شقيقي الصغير بالحمى", "حملته والدتي نحو المستشفى", "فحصه الدكتور بعناية", "كتب له علاجا مفيدا",
         "قال الدكتور يجب الراحة في السرير", "شرب شقيقي العلاج في موعده", "بعد ثلاث ليال شفي شقيقي",
         "الحمد لله على الشفاء"],
    30: ["العيد يوم فرح وسرور", "نلبس في العيد ثيابا جديدة", "نصلي صلاة العيد في المسجد",
         "نعايد الجيران والرفاق", "يمنح الكبار الصغار العيدية", "يلعب الصغار في الساحات",
         "تعد والدتي الكعك والحلوى", "كل عام ونحن بخير"],
    31: ["في حديقتنا شجرة كبيرة", "تحتها نجلس في الصيف", "ظلها بارد وجميل", "يسكن في الشجرة عصفور صغير",
         "يغني العصفور كل صباح", "يسقي والدي الشجرة كل يوم", "في الخريف نجمع ثمارها الحلوة",
         "نحب الشجر ونعتني به"],
    32: ["الوقت ثمين جدا", "اليوم فيه ليل ونهار", "نستيقظ مبكرا كل صباح", "نذهب للعمل في الموعد",
         "من يحسن استعمال وقته ينجح", "الساعة تعد الثواني", "كل دقيقة لها قيمة", "نستعمل الوقت فيما ينفعنا"],
    33: ["بلادي جميلة وغالية", "فيها جبال عالية وسهول واسعة", "يجري فيها نهر كبير", "شعبها كريم ويحب السلام",
         "نعمل جميعا لخير بلادنا", "نحب بلادنا ونفديها بالروح", "نحافظ على ثرواتها", "عاشت بلادي حرة"],
}

# Sentences that take, in the Macintosh file, the place of lines it cannot type (ء and ى are shifted there).
MAC_SPARE = ["الصبر مفتاح الفرج", "العلم نور والجهل ظلام", "من جد وجد", "العقل السليم في الجسم السليم",
             "يد الله مع الجماعة", "خير الكلام ما قل ودل", "الجار قبل الدار", "العلم في الصغر كالنقش في الحجر",
             "الوقت من ذهب", "لكل مجتهد نصيب", "يحب الله العبد الشكور", "تعلمت السباحة في فصل الصيف",
             "يلعب سامي مع رفاقه في الحديقة", "شرب خالد كوبا من العصير", "ذهبت سعاد للسوق مع والدتها",
             "رسم سمير بيتا وشجرة", "كتب عمر رسالة لصديقه", "فتح الحارس باب الحديقة", "تنمو الشجرة بالعناية",
             "نام الصغير مبكرا", "قرب بيتنا مسجد جميل", "في الحقل بقر وغنم كثير", "يصنع النجار الكراسي من الخشب",
             "يعمل الحداد في ورشة صغيرة", "يكتب الشاعر شعرا جميلا", "يرسم الفنان لوحة جميلة",
             "الكسل يقتل الهمة", "الصدق ينجي صاحبه"]

# The letters that each text of the English-interface file uses.
LETTERS = {
    1: "ب ت س ش ك م ن ي", 2: "ب ت ث س ش ك م ن ه ي", 3: "ب ت ث س ش ف ك م ن ه ى ي",
    4: "ب ت ث ز س ش ف ق ك م ن ه ى ي", 5: "ب ة ت ث خ ز س ش ف ق ك م ن ه ى ي",
    6: "ا ب ة ت ث ج ح خ ز س ش ع ف ق ك م ن ه و ى ي", 7: "ؤ ا ب ة ت ج خ ز س ش ع ف ق ك م ن ه ى ي",
    8: "ؤ ا ب ة ت ث ج خ ر ز س ش ص ع ف ق ك ل م ن ه ى ي",
    9: "ؤ ا ب ة ت ث ج ح خ د ر ز س ش ص ض ط ع غ ف ق ك ل م ن ه و ى ي",
    10: "ا ب ة ت ث ج ح خ د ذ ر ز س ش ص ض ط ع ف ق ك ل م ن ه و ى ي",
    11: "ء ا ب ة ت ث ج ح خ د ذ ر س ش ص ظ ع غ ف ق ك ل م ن ه و ى ي",
}
TYPE1_COUNT = {1: 10, 2: 10, 3: 10, 4: 10, 5: 10, 6: 2, 7: 1, 8: 0, 9: 0, 10: 1, 11: 0}


def letter_set(letters):
    return set(letters.split())


def mac_lines(lines, swaps):
    return [swaps.get(line, line) for line in lines]


def texts_for(file_kind):
    """The lines of texts 1 to 33 of one file: 'en', 'ar' (both PC layout) or 'mac'. None: no lines."""
    texts = {1: TEXT1, 2: TEXT2, 3: TEXT3_PC, 4: TEXT4_PC, 5: TEXT5_PC, 6: TEXT6, 7: TEXT7, 8: TEXT8,
             9: TEXT9, 10: TEXT10, 11: TEXT11}
    if file_kind == "mac":
        texts.update({3: TEXT3_MAC, 4: mac_rows(TEXT4_PC), 5: mac_rows(TEXT5_PC),
                      6: mac_lines(TEXT6, TEXT6_MAC), 7: TEXT7_MAC, 8: mac_lines(TEXT8, TEXT8_MAC),
                      9: mac_lines(TEXT9, TEXT9_MAC), 10: mac_lines(TEXT10, TEXT10_MAC),
                      11: mac_lines(TEXT11, TEXT11_MAC)})
    if file_kind == "ar":
        # The Arabic-interface file keeps the lines of texts 5 to 11 in another order.
        for n in range(5, 12):
            texts[n] = list(reversed(texts[n]))
    texts[12] = None
    spare = iter(MAC_SPARE)
    for n in range(13, TEXT_COUNT + 1):
        if file_kind == "en" or (file_kind == "mac" and n == 13):
            texts[n] = None
        elif file_kind == "mac":
            texts[n] = [line if set(line) <= MAC_PLAIN else next(spare) for line in STORIES[n]]
        else:
            texts[n] = STORIES[n]
    return texts


def encode(line):
    return "".join(c if c == " " else "&#%04d;" % ord(c) for c in line)


HEADER = ('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">\n'
          '<html><head><meta name="qrichtext" content="1" /><style type="text/css">\n'
          'p, li { white-space: pre-wrap; }\n'
          '</style></head><body>\n')
FOOTER = "</body></html>"


def paragraph(line, style):
    body = "<line>" + encode(line)
    if style == "font":
        return '<p align="right"><font size="5">' + body + "</font></p>"
    if style == "pt":
        return '<p align="right" style=" font-size:14.0pt;">' + body + "</p>"
    return '<p align="right">' + body + "</p>"


def style_for(file_kind, n):
    # Long spaced rows get the small style; a few texts of each file carry the font element.
    if n <= 7:
        return "pt"
    if (file_kind == "ar" and n % 2 == 0) or (file_kind != "ar" and n in (8, 11)):
        return "font"
    return "plain"


EMPTY_PARAGRAPH = '<p style="-qt-paragraph-type:empty;"><br /></p>'


def document(lines, file_kind, n):
    # An empty paragraph between two lines: the practice window moves its text cursor two blocks on at the end
    # of a line, so every line must sit two blocks after the one before, or the view runs ahead of the typing.
    # The highlighter does not count empty blocks as lines.
    parts = [paragraph(line, style_for(file_kind, n)) for line in lines]
    return HEADER + ("\n" + EMPTY_PARAGRAPH + "\n").join(parts) + FOOTER


def check(file_kind, texts):
    plain = MAC_PLAIN if file_kind == "mac" else PC_PLAIN
    problems = []
    for n, lines in texts.items():
        if lines is None:
            continue
        used = set("".join(lines)) - {" "}
        for bad in sorted(used - plain):
            problems.append("%s text %d: %s is not on the plain layer" % (file_kind, n, bad))
        type1 = sum(1 for line in lines if line.count(" ") < 2)
        if n in LETTERS:
            wanted = letter_set(LETTERS[n])
            if file_kind == "mac":
                wanted &= plain
            if file_kind in ("en", "ar") and used != wanted:
                problems.append("%s text %d letters: missing %s, extra %s"
                                % (file_kind, n, "".join(sorted(wanted - used)), "".join(sorted(used - wanted))))
            if file_kind == "mac" and not used <= letter_set(LETTERS[n]):
                problems.append("mac text %d: extra %s" % (n, "".join(sorted(used - letter_set(LETTERS[n])))))
            if type1 != TYPE1_COUNT[n]:
                problems.append("%s text %d: %d type-1 lines" % (file_kind, n, type1))
        else:
            if not used <= letter_set(LETTERS[11]):
                problems.append("%s text %d: letters beyond text 11: %s"
                                % (file_kind, n, "".join(sorted(used - letter_set(LETTERS[11])))))
            if type1 or len(lines) != 8:
                problems.append("%s text %d: %d lines, %d type 1" % (file_kind, n, len(lines), type1))
        if file_kind != "mac" or n != 7:
            expected_lines = {8: 9, 9: 21, 11: 8}.get(n, 10 if n <= 10 else 8)
            if len(lines) != expected_lines:
                problems.append("%s text %d: %d lines" % (file_kind, n, len(lines)))
        for line in lines:
            if "  " in line.replace("   ", "") or line != line.strip():
                problems.append("%s text %d: stray blanks in %r" % (file_kind, n, line))
            # Words end with ى, as the lessons teach it; only the rows of letters (texts 1 to 5) drill it anywhere.
            if n > 5 and re.search(r"ى\S", line):
                problems.append("%s text %d: ى inside a word in %r" % (file_kind, n, line))
    if file_kind == "mac" and len(texts[7]) != 8:
        problems.append("mac text 7 must have 8 lines")
    return problems


# Interface texts of the practice window: source, Arabic translation.
INTERFACE = [
    ("Dialog", "تدريب الكتابة"),
    ("Practise lesson number", "رقم درس التدريب"),
    ("1", "1"),
    ("Train previus lesson", "تدرب على الدرس السابق"),
    ("Previous", "السابق"),
    ("Stop training phase", "ايقاف التدريب"),
    ("Stop", "ايقاف"),
    ("Train next lesson", "تدرب على الدرس التالي"),
    ("Next ", "التالي"),
    ("Start training this lesson", "ابدا التدريب على هذا الدرس"),
    ("Start", "ابدا"),
    ("Typing speed", "سرعة الكتابة"),
    ("Speed", "السرعة"),
    ("Percentage correct writing", "نسبة الكتابة الصحيحة"),
    ("Correct %", "الصحيح %"),
    ("Stop watch", "ساعة الايقاف"),
    ("Timer", "المؤقت"),
    ("Practise Lesson number", "درس التدريب رقم"),
    ("Info", "معلومات"),
    ("Press start button to start training", "اضغط زر البدء لتبدا التدريب"),
    ("Practise lesson finished, do you want to retrain it?", "انتهى درس التدريب، هل تريد اعادة التدريب عليه؟"),
    ("This practice text has no letters to type.", "لا توجد في نص التدريب هذا حروف للكتابة."),
]

SOURCE = "add text of practise lesson %d here in the translation file"


def practising_block(file_kind, texts):
    out = []
    for source, arabic in INTERFACE:
        out.append(message(source, "" if file_kind == "en" else arabic))
    for n in range(1, TEXT_COUNT + 1):
        lines = texts[n]
        out.append(message(SOURCE % n, " " if lines is None else document(lines, file_kind, n)))
    return "".join(out)


def handview_block(file_kind):
    # The English-interface file has no message here, so the source text shows.
    if file_kind == "en":
        return ""
    return message("Finger for last mistake", "الاصبع الخاص باخر خطأ")


def main():
    files = {"en": "ar_en_us.ts", "ar": "ar_ar_ar.ts", "mac": "ar_ar_eg.ts"}
    problems = []
    outputs = {}
    for kind, name in files.items():
        texts = texts_for(kind)
        problems += check(kind, texts)
        path = os.path.join(LANG_DIR, name)
        content = tsfile.read(path)
        content = tsfile.replace_context(content, "practising", practising_block(kind, texts))
        content = tsfile.replace_context(content, "HandView", handview_block(kind))
        outputs[path] = content
    if problems:
        sys.exit("\n".join(problems))
    for path, content in outputs.items():
        tsfile.write(path, content)


if __name__ == "__main__":
    main()
